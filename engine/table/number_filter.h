#pragma once

// The number filters of the tables that list counts: keep the rows whose value lies between two
// numbers or outside them, is divisible by a number or not, or is prime. One reader asks the
// numbers and checks the answers, so every window refuses a bad answer with the same sentence.

#include "base/prompts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mizwar {

enum class NumberFilterKind {
    Range,        // «الحصر بين عددين»: low <= v <= high
    Outside,      // «استثناء حصر العددين»: v < low or v > high
    Divisible,    // «قابلية القسمة على»: v mod d = 0
    NotDivisible, // «لا يقبل القسمة على»: v mod d != 0
    Prime,        // «الأعداد الأولية»
};

// The submenu caption of a kind.
std::u16string_view numberFilterCaption(NumberFilterKind kind);

// The second question of a range or an exclusion.
inline constexpr std::u16string_view kUpperBoundPrompt = u"وأصغر من أو يساوي";
// The one question of the divisibility filters.
inline constexpr std::u16string_view kDivisorPrompt = u"قابلية القسمة على ";
// An answer that is not a whole number.
inline constexpr std::u16string_view kNotWholeNumber = u"أدخل عددا صحيحا";
// A divisor of zero or below.
inline constexpr std::u16string_view kNotPositiveDivisor = u"أدخل عددا طبيعيا أكبر من الصفر";

// One filter with its numbers: the bounds of a range or an exclusion (low <= high whichever order
// they were typed in), or the divisor (> 0).
struct NumberFilter {
    NumberFilterKind kind = NumberFilterKind::Range;
    std::int64_t low = 0;
    std::int64_t high = 0;
    std::int64_t divisor = 1;

    bool keeps(std::int64_t v) const;
};

// A whole number as typed: spaces around it, an optional sign, ASCII or Arabic-Indic digits.
// Nothing for anything else, or for a value outside the signed 64-bit range.
std::optional<std::int64_t> ParseWholeNumber(std::u16string_view text);

// Asks the numbers of a filter of `kind` on the field whose first question is `fieldPrompt`
// (e.g. «عدد الآيات أكبر من أو يساوي»; not asked for a divisibility or the prime filter). An empty
// answer ends it silently; an answer that is not a whole number, or a divisor <= 0, shows its
// sentence. Either way nothing is returned and the caller changes nothing.
std::optional<NumberFilter> AskNumberFilter(NumberFilterKind kind, std::u16string_view fieldPrompt,
                                            Prompts& prompts);

// The same with the answers given (the command line): nothing and the sentence in `refusal` for a
// bad answer.
std::optional<NumberFilter> MakeNumberFilter(NumberFilterKind kind, std::u16string_view first,
                                             std::u16string_view second, std::u16string& refusal);

} // namespace mizwar
