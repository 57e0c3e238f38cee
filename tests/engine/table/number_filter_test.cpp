/*
 * Tests ParseWholeNumber and the number filters built on it. ParseWholeNumber reads a signed
 * 64-bit value, trimming outer spaces and taking Arabic-Indic digits. AskNumberFilter asks for
 * what each kind needs: two bounds for Range and Outside, one divisor for the divisibility kinds
 * and nothing for Prime. It stops at the first cancel or refused answer, posting one notice for a
 * refusal and none for a cancel. NumberFilter::keeps then applies the filled filter to a single
 * value.
 */
#include "support/scripted_prompts.h"
#include "table/number_filter.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace mizwar {
namespace {

TEST(NumberFilterTest, WholeNumbersAreReadWithTheirSign) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    // Each text with the value it must read as, nullopt meaning refused; the int64 limits read
    // exactly, and one past either limit is refused rather than wrapped.
    const struct {
        std::u16string text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {u"42", 42},
        {u"  7 ", 7},
        {u"-15", -15},
        {u"+3", 3},
        {u"٤٢", 42},
        {u"9223372036854775807", kMax},
        {u"-9223372036854775808", kMin},
        {u"9223372036854775808", std::nullopt},
        {u"-9223372036854775809", std::nullopt},
        {u"", std::nullopt},
        {u"-", std::nullopt},
        {u"1.5", std::nullopt},
        {u"12a", std::nullopt},
        {u"1 2", std::nullopt},
        {u"ثلاثة", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseWholeNumber(c.text), c.value) << c.text.size();
}

TEST(NumberFilterTest, EachKindKeepsItsValues) {
    const std::vector<std::int64_t> values{-6, -1, 0, 1, 2, 3, 4, 6, 7, 9, 10, 97};
    auto kept = [&](const NumberFilter& f) {
        std::vector<std::int64_t> out;
        for (std::int64_t v : values)
            if (f.keeps(v))
                out.push_back(v);
        return out;
    };
    using K = NumberFilterKind;
    // The fields are kind, low, high and divisor; Range keeps both ends, 2 and 7.
    EXPECT_EQ(kept({K::Range, 2, 7, 1}), (std::vector<std::int64_t>{2, 3, 4, 6, 7}));
    // Outside keeps only values strictly below low or strictly above high.
    EXPECT_EQ(kept({K::Outside, 2, 7, 1}), (std::vector<std::int64_t>{-6, -1, 0, 1, 9, 10, 97}));
    // Zero and negative multiples of 3 count as divisible too: -6 and 0 are kept.
    EXPECT_EQ(kept({K::Divisible, 0, 0, 3}), (std::vector<std::int64_t>{-6, 0, 3, 6, 9}));
    EXPECT_EQ(kept({K::NotDivisible, 0, 0, 3}),
              (std::vector<std::int64_t>{-1, 1, 2, 4, 7, 10, 97}));
    // Only values above 1 with no smaller divisor pass, so 1, 0 and negatives are dropped.
    EXPECT_EQ(kept({K::Prime, 0, 0, 1}), (std::vector<std::int64_t>{2, 3, 7, 97}));
}

TEST(NumberFilterTest, BoundsAreTakenInEitherOrder) {
    ScriptedPrompts prompts;
    prompts.queueAnswer(u"30");
    prompts.queueAnswer(u"-4");
    // The bounds arrive as 30 then -4 and are stored sorted, low -4 and high 30.
    const auto f =
        AskNumberFilter(NumberFilterKind::Outside, u"عدد الآيات أكبر من أو يساوي", prompts);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->low, -4);
    EXPECT_EQ(f->high, 30);
    ASSERT_EQ(prompts.questions().size(), 2u);
    EXPECT_EQ(prompts.questions()[0].prompt, u"عدد الآيات أكبر من أو يساوي");
    // The first question uses the caller's prompt, the second the fixed upper-bound prompt.
    EXPECT_EQ(prompts.questions()[1].prompt, kUpperBoundPrompt);
    EXPECT_TRUE(prompts.notices().empty());
}

TEST(NumberFilterTest, BadAnswersAreRefusedWithTheirSentence) {
    using K = NumberFilterKind;
    const struct {
        K kind;
        std::vector<std::u16string> answers; // an empty text is the cancel button
        std::u16string notice;               // empty: ends silently
    } cases[] = {
        {K::Range, {u"ab"}, std::u16string(kNotWholeNumber)},
        {K::Range, {u"5", u"2.5"}, std::u16string(kNotWholeNumber)},
        {K::Outside, {u""}, {}},
        {K::Range, {u"5", u""}, {}},
        {K::Divisible, {u"0"}, std::u16string(kNotPositiveDivisor)},
        {K::NotDivisible, {u"-3"}, std::u16string(kNotPositiveDivisor)},
        {K::Divisible, {u"x"}, std::u16string(kNotWholeNumber)},
        {K::Divisible, {u""}, {}},
    };
    // A divisor of 0 or -3 reads as a whole number but is not positive, so it draws the divisor
    // notice rather than the writing one.
    for (const auto& c : cases) {
        ScriptedPrompts prompts;
        for (const auto& a : c.answers) {
            if (a.empty())
                prompts.queueCancel();
            else
                prompts.queueAnswer(a);
        }
        EXPECT_FALSE(AskNumberFilter(c.kind, u"التكرار أكبر من أو يساوي", prompts));
        // No answer is left over: asking stops at the first bad or cancelled answer, and each case
        // queues no more than that.
        EXPECT_EQ(prompts.unusedAnswers(), 0u);
        if (c.notice.empty())
            EXPECT_TRUE(prompts.notices().empty());
        else
            EXPECT_EQ(prompts.notices(), std::vector<std::u16string>{c.notice});
    }
}

TEST(NumberFilterTest, DivisibilityAsksOnceAndPrimesAskNothing) {
    ScriptedPrompts prompts;
    prompts.queueAnswer(u"7");
    const auto d = AskNumberFilter(NumberFilterKind::Divisible, u"unused", prompts);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->divisor, 7);
    ASSERT_EQ(prompts.questions().size(), 1u);
    // The divisibility kinds ignore the caller's prompt and ask with kDivisorPrompt.
    EXPECT_EQ(prompts.questions()[0].prompt, kDivisorPrompt);
    const auto p = AskNumberFilter(NumberFilterKind::Prime, u"unused", prompts);
    ASSERT_TRUE(p);
    // Prime asks nothing, so the count stays at one.
    EXPECT_EQ(prompts.questions().size(), 1u);
}

} // namespace
} // namespace mizwar
