#include "tools/calculator.h"

#include <gtest/gtest.h>
#include <string>

namespace mizwar {
namespace {

std::string narrow(const std::u16string& s) {
    return std::string(s.begin(), s.end());
}

TEST(Calculator, Results) {
    const struct {
        std::u16string_view expression;
        const char* result;
    } cases[] = {
        {u"1 + 2 * 3", "7"},    // × before +
        {u"(1 + 2) * 3", "9"},  // parentheses first
        {u"10 - 4 - 3", "3"},   // left to right
        {u"100 / 10 / 5", "2"}, // left to right
        {u"7 − 10", "-3"},      // the minus sign U+2212
        {u"6 × 7", "42"},       // × and ÷ as typed
        {u"84 ÷ 2", "42"},
        {u"-(2 + 3) * -2", "10"},        // signs before a parenthesis and a number
        {u"٣ + ۴", "7"},                 // Arabic-Indic and Eastern Arabic-Indic digits
        {u"١٢٫٥ * 2", "25"},             // the Arabic decimal separator
        {u"1 / 3", "0.333333333333333"}, // 15 significant digits
        {u"2 / 3", "0.666666666666667"}, // rounded
        {u"2.5 + 0.25", "2.75"},
        {u"0.1 * 0", "0"},
        // Thirty-digit whole numbers stay exact: (10^15 + 1)(10^15 − 1) = 10^30 − 1.
        {u"(1000000000000000 + 1) * (1000000000000000 - 1)", "999999999999999999999999999999"},
        {u"999999999999999999999999999999 + 1", "1000000000000000000000000000000"},
        {u"123456789012345678901234567890 - 123456789012345678901234567889", "1"},
        {u"1000000000000000000000000000000 / 1000000000000000", "1000000000000000"},
    };
    for (const auto& c : cases) {
        const CalculationResult r = evaluateCalculation(c.expression);
        SCOPED_TRACE(narrow(std::u16string(c.expression)));
        EXPECT_TRUE(r.ok()) << narrow(r.failure);
        EXPECT_EQ(narrow(r.text), c.result);
    }
}

TEST(Calculator, RefusalsSayWhy) {
    const struct {
        std::u16string_view expression;
        std::u16string_view failure;
    } cases[] = {
        {u"5 / 0", kDivisionByZero},      {u"5 / (3 - 3)", kDivisionByZero},
        {u"1 / 0.0", kDivisionByZero},    {u"", kCalculationInvalid},
        {u"2 +", kCalculationInvalid},    {u"(2 + 3", kCalculationInvalid},
        {u"2 + 3)", kCalculationInvalid}, {u"2 ^ 3", kCalculationInvalid},
        {u"1.2.3", kCalculationInvalid},  {u"abc", kCalculationInvalid},
    };
    for (const auto& c : cases) {
        const CalculationResult r = evaluateCalculation(c.expression);
        SCOPED_TRACE(narrow(std::u16string(c.expression)));
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.failure, c.failure);
        EXPECT_TRUE(r.text.empty());
    }
}

// A nesting deeper than anyone types is refused, not allowed to exhaust the stack.
TEST(Calculator, DeepNestingIsRefused) {
    const std::u16string deep = std::u16string(100000, u'(') + u"1" + std::u16string(100000, u')');
    EXPECT_EQ(evaluateCalculation(deep).failure, kCalculationInvalid);
    const std::u16string signs = std::u16string(100000, u'-') + u"1";
    EXPECT_EQ(evaluateCalculation(signs).failure, kCalculationInvalid);
    EXPECT_EQ(narrow(evaluateCalculation(u"((((1))))").text), "1");
}

} // namespace
} // namespace mizwar
