#pragma once

// The letters-sum box «جمع الحروف» (LettersSum): the sum of the counts that the letter box
// gives the typed letters (or marks), or the prime factors of a typed number.

#include "counting/counting_options.h"
#include "letterbox/letter_box_lines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mizwar {

// The largest number of digits the box factorises.
inline constexpr std::size_t kMaxFactorisedDigits = 14;

struct LettersSumResult {
    enum class Kind {
        Factorisation, // the box holds only digits
        Sum,           // the box holds a letter (a mark in marks mode)
        Nothing,       // nothing to sum: the row's information line stays
        Refused, // a number beyond the limit: the label is the sentence that refuses it, no total
    };
    Kind kind = Kind::Nothing;
    // What the information label shows (empty for Nothing).
    std::u16string label;
    std::int64_t total = 0;
};

// The sum of the box's text `chosen` read back from the letter box `lines`:
// - only digits (ASCII or Arabic-Indic): PrimeFactorString of the number + " = " + the text, or
//   beyond 14 digits a refusal (Kind::Refused) whose label is "لا يمكنك تجاوز 14 رقما";
// - otherwise, for each letter of the text (its marks in the text's order, marksInStoredOrder) in
//   order (each mark of Marks10 in marks mode), once
//   with `chosenLettersOnce`: its count from the first line of the box from index 2 on whose name
//   is the letter's LetterKey (the mark's name); a letter without such a line adds nothing. The
//   label is the letters, ": ", the counts joined by "+" and " = " when there are two or more, the
//   total, " = " and its prime factors; with `resultOnly` («إظهار النتيجة فقط») the prime factors,
//   " = " and the total. "ال" with ل 4 times and ا 3 times gives "ا ل : 3+4 = 7 = 7".
LettersSumResult LettersSum(std::u16string_view chosen, const LetterBoxLines& lines,
                            const CountingOptions& options, bool resultOnly);

} // namespace mizwar
