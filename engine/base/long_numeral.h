#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mizwar {

// Arithmetic on decimal numerals of any length, held as text.
//
// A numeral is a non-empty run of the ASCII digits "0" to "9", most significant digit first,
// without sign or separators; leading zeros are accepted on input. Results never carry leading
// zeros, and zero is written "0". Some code values are formed by writing numbers side by side,
// so these numerals easily grow far beyond what a 64-bit integer holds.

// True for a non-empty text made only of ASCII digits.
bool isNumeral(std::string_view text);

// The numeral without its leading zeros ("0" when nothing else is left).
// The text must be a numeral.
std::string withoutLeadingZeros(std::string_view numeral);

struct NumeralDivision {
    std::string quotient;  // without leading zeros
    std::string remainder; // decimal text, "0" to divisor - 1
};

// Schoolbook long division of a numeral by a one-byte divisor (2 to 255), digit by digit.
// Gives nothing when the text is not a numeral or the divisor is out of range.
std::optional<NumeralDivision> divideNumeral(std::string_view numeral, int divisor);

// The exact binary form of a numeral: "0" and "1" digits, most significant first, no leading
// zeros ("0" for zero). Gives nothing when the text is not a numeral.
//
// The numeral is read nineteen decimal digits at a time into 64-bit words, so a numeral of tens
// of thousands of digits converts in milliseconds rather than by halving it once per bit.
std::optional<std::string> numeralToBinary(std::string_view numeral);

// The number of ones in the binary form of a numeral, without building the binary text.
// Gives nothing when the text is not a numeral.
std::optional<std::uint64_t> binaryOnesOfNumeral(std::string_view numeral);

// The sum of two numerals, without leading zeros. Both texts must be numerals.
std::string addNumerals(std::string_view a, std::string_view b);

// Compares two numerals by value: negative, zero or positive. Both texts must be numerals.
int compareNumerals(std::string_view a, std::string_view b);

} // namespace mizwar
