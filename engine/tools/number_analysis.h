#pragma once

// The rules of the natural-number window, shared by the window and the command line: the two
// modes with their texts and input limits, the reading of a typed number and the sentence that
// lists the divisors.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mizwar {

// What the window does with the number: factorise it into primes, or list all its divisors.
enum class NumberAnalysisMode { Factors = 1, Divisors = 2 };

// The texts and the input limit of one mode.
struct NumberAnalysisModeTexts {
    std::u16string_view tabName;      // the object name of the mode's tab page
    std::u16string_view tabCaption;   // its caption
    std::u16string_view instruction;  // the line above the number box
    std::u16string_view baseTitle;    // the window caption without the digit count
    std::u16string_view limitMessage; // shown when the typed number is beyond the limit
    std::size_t maxCharacters;        // the longest number the mode takes
};

const NumberAnalysisModeTexts& ModeTexts(NumberAnalysisMode mode);

// The window caption while a number is typed: the base title, "  عدد الأرقام " and the number of
// digits written with at least two digits ("05", "12").
std::u16string DigitCountTitle(std::u16string_view baseTitle, std::size_t digits);

// The typed text with its Arabic-Indic digits (U+0660..U+0669, U+06F0..U+06F9) written as ASCII
// digits; nothing when it holds any other character.
std::optional<std::u16string> TypedDigits(std::u16string_view text);

// The value of a text of ASCII digits when it is under the mode's limit: fewer characters than
// the limit allows (checked before any conversion, leading zeros included) and, for the
// factorisation, at most 9,223,372,036,854,775,807. Nothing when it is beyond the limit or holds
// anything but ASCII digits.
std::optional<std::int64_t> NumberUnderLimit(std::u16string_view digits, NumberAnalysisMode mode);

// A number given as a whole (an argument of the command line) and what the window answers it.
struct NumberReading {
    std::u16string digits;             // the ASCII digits without leading zeros ("0" for zero)
    std::optional<std::int64_t> value; // the number, when the mode takes it
    std::u16string_view refusal;       // otherwise the window's sentence that refuses it
};

// Reads `typed` as the mode reads a number: digits only (ASCII or Arabic-Indic; anything else,
// a sign included, gives kNotDigits), within the mode's limit counted without leading zeros
// ("000000000012" is 12; beyond it, the mode's limit message). The factorisation refuses 0 and
// 1 with kBelowTwo, the divisors refuse 0 with kDivisorsOfZero, as the window does.
NumberReading ReadNumber(std::u16string_view typed, NumberAnalysisMode mode);

// The divisors of n >= 1 as the window writes them: "عدد قواسم العدد " + the typed text + " هو "
// + the count + " وهي على الترتيب :", a line break, then the divisors in ascending order.
std::u16string DivisorsSentence(std::u16string_view typed, std::int64_t n);

// Fixed sentences of the window.
inline constexpr std::u16string_view kNumberWait = u"...انتظر من فضلك";
inline constexpr std::u16string_view kBelowTwo = u"لا يمكن ذلك";
inline constexpr std::u16string_view kDivisorsOfZero = u"كل الأعداد الطبيعية عدا الصفر";
inline constexpr std::u16string_view kNotDigits = u"الكتابة غير صحيحة للأرقام";

} // namespace mizwar
