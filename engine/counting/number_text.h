#pragma once

// How the program writes its numbers: prime factorisations, counted-noun phrases, Arabic-Indic
// verse numbers and percentages.

#include "base/long_integer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mizwar {

// The prime factors of n in ascending order joined by full stops: 12 gives "2.2.3", 7 gives "7".
// n = 1 gives "1"; n <= 0 gives "0".
std::u16string PrimeFactorString(std::int64_t n);

// The largest whole number the program factors without being asked: 10^15 takes at most about
// 10^7 trial divisions, a moment.
inline constexpr std::int64_t kFactorLimit = 1'000'000'000'000'000;

// PrimeFactorString of a number of any size, when it lies within kFactorLimit; nothing above it.
std::optional<std::u16string> PrimeFactorStringWithinLimit(const LongInteger& n);

// The noun a CountPhrase counts.
enum class CountedNoun { Verse, Surah, Word };

// The Arabic counted-noun phrase of n: "لا يوجد أي آية" for 0, " آية واحدة" for 1,
// " آيتين اثنتين" for 2, n + " آيات" for 3..10 and n + " آية" from 11 (likewise for surahs and
// words). The phrases of 1 and 2 start with a space and hold no number: a caller that shows the
// number writes it before them. Above 6,236 verses or 114 surahs, and for a negative n, the
// phrase is `unchanged` (what the caller had).
std::u16string CountPhrase(std::int64_t n, CountedNoun noun, std::u16string_view unchanged = {});

// The ASCII digits of `text` in order, each written as the Arabic-Indic digit of the same value
// (U+0660..U+0669); every other character is dropped.
std::u16string ArabicIndicDigits(std::u16string_view text);

// The ASCII digits 0-9 of `text` read as one decimal number ("آية 12 من 3" gives 123), 0 when
// there are none. A digit run beyond the 64-bit range gives INT64_MAX.
std::int64_t DigitsToInt(std::u16string_view text);

// A whole number as typed in the number input box: spaces around it, an optional sign, then
// decimal digits (ASCII, Arabic-Indic or Eastern Arabic-Indic). Nothing when the text is not such
// a number. A number beyond the 64-bit range reads as INT64_MAX (or its negative), so it is out of
// every bound.
std::optional<std::int64_t> ReadWholeNumber(std::u16string_view text);

// A percentage as the program writes it: "% " then the value with at least two integer digits
// and exactly seven decimals (12.5 gives "% 12.5000000", 100 gives "% 100.0000000"). A value
// that is not a number gives the text of 0.
std::u16string PercentageText(double value);
// The percentage that `part` is of `whole`; a whole of 0 gives the text of 0.
std::u16string PercentageText(std::int64_t part, std::int64_t whole);

// n in decimal ASCII digits, as UTF-16.
std::u16string DecimalText(std::int64_t n);

} // namespace mizwar
