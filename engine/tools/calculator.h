#pragma once

#include <string>
#include <string_view>

namespace mizwar {

// What the calculator says when it cannot give a result.
inline constexpr std::u16string_view kCalculationInvalid = u"هذه العملية الحسابية غير صحيحة";
inline constexpr std::u16string_view kDivisionByZero = u"لا يمكن القسمة على الصفر";
inline constexpr std::u16string_view kResultOutOfRange = u"الناتج أكبر من أن يحسب";

// The result of a calculation: its decimal text, or the sentence that says why there is none.
struct CalculationResult {
    std::u16string text;
    std::u16string failure; // empty when there is a result

    bool ok() const { return failure.empty(); }
};

// Evaluates an arithmetic expression as typed into the calculator: numbers (ASCII, Arabic-Indic
// or Eastern Arabic-Indic digits, with "." or "٫" before a decimal part), the operators + − × ÷
// (also written - * /), parentheses and a sign before a number or a parenthesis; spaces are
// skipped. × and ÷ bind before + and −, operators of one rank go from left to right.
//
// Whole numbers stay exact at any size ("123456789012345678901234567890 * 10" gives all 32
// digits); a division that does not come out whole, or a number with a decimal part, makes the
// result a decimal number given to 15 significant digits.
CalculationResult evaluateCalculation(std::u16string_view expression);

} // namespace mizwar
