// The compiler of attribute conditions and the evaluator on small items of the test's own. The
// quantities are counted here by plain scans of the item texts.

#include "conditions/attribute_conditions.h"
#include "corpus/corpus_store.h"
#include "engine/search/search_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mizwar {
namespace {

using test::show;

// The digits are ASCII, so widening each char gives the exact UTF-16 text.
std::u16string num(std::int64_t n) {
    const std::string a = std::to_string(n);
    return {a.begin(), a.end()};
}

// Built on the first call and shared by every test in the file.
const CorpusStore& realCorpus() {
    static const CorpusStore corpus = CorpusStore::fromEmbeddedData();
    return corpus;
}

// A full stop splits only when a key follows it. "20..30" stays one range, "2.5" stays a decimal,
// and a trailing stop or space is dropped.
TEST(SplitConditions, SplitsAtFullStopsBeforeKeysAndKeepsDecimalsAndRanges) {
    struct Case {
        std::u16string_view text;
        std::vector<std::u16string> parts;
    };
    const Case cases[] = {
        {u"ح>20.ك<5", {u"ح>20", u"ك<5"}},
        {u"ح20..30", {u"ح20..30"}},
        {u"ح20..30.", {u"ح20..30"}},
        {u"ئ>2.5.ك=3", {u"ئ>2.5", u"ك=3"}},
        {u"ح>1.:<3.|=2", {u"ح>1", u":<3", u"|=2"}},
        {u"ح=3 ", {u"ح=3"}},
        {u"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitConditions(c.text), c.parts) << show(c.text);
}

// '!' negates and may stand before or after the other signs. The order of '<', '=' and '!' is
// free, so "!<=" means not-less-or-equal, which is Greater. Each form is compiled as ح, the
// operator, then 7.
TEST(CompileConditions, EveryWrittenFormOfEachOperator) {
    struct Case {
        std::u16string_view written;
        ConditionOp op;
    };
    const Case cases[] = {
        {u"", ConditionOp::Equal},          {u"=", ConditionOp::Equal},
        {u"!", ConditionOp::NotEqual},      {u"!=", ConditionOp::NotEqual},
        {u"=!", ConditionOp::NotEqual},     {u">", ConditionOp::Greater},
        {u"!<=", ConditionOp::Greater},     {u"<=!", ConditionOp::Greater},
        {u"!=<", ConditionOp::Greater},     {u"=<!", ConditionOp::Greater},
        {u">=", ConditionOp::GreaterEqual}, {u"=>", ConditionOp::GreaterEqual},
        {u"!<", ConditionOp::GreaterEqual}, {u"<!", ConditionOp::GreaterEqual},
        {u"<", ConditionOp::Less},          {u"!>=", ConditionOp::Less},
        {u">=!", ConditionOp::Less},        {u"!=>", ConditionOp::Less},
        {u"=>!", ConditionOp::Less},        {u"<=", ConditionOp::LessEqual},
        {u"=<", ConditionOp::LessEqual},    {u"!>", ConditionOp::LessEqual},
        {u">!", ConditionOp::LessEqual},    {u"÷", ConditionOp::Divisible},
        {u"!÷", ConditionOp::NotDivisible}, {u"÷!", ConditionOp::NotDivisible},
        {u"×", ConditionOp::Prime},         {u"!×", ConditionOp::NotPrime},
        {u"×!", ConditionOp::NotPrime},
    };
    for (const Case& c : cases) {
        const std::u16string text = u"ح" + std::u16string(c.written) + u"7";
        const auto list = CompileConditions(text, ConditionScope::Rows);
        ASSERT_TRUE(list) << show(text);
        ASSERT_EQ(list->conditions.size(), 1u);
        EXPECT_EQ(list->conditions[0].op, c.op) << show(text);
        EXPECT_DOUBLE_EQ(list->conditions[0].value.value, 7) << show(text);
    }
    // The operator may stand after the value.
    const auto after = CompileConditions(u"ح7>", ConditionScope::Rows);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->conditions[0].op, ConditionOp::Greater);
}

// مكي and مدني become keys م and د. ة and غ become ':' and '|'. A value may be another key. The
// list form takes ranges and single values separated by و or spaces, so "1..7و9 12" gives three
// ranges.
TEST(CompileConditions, KeysValuesAndListForms) {
    const auto meccan = CompileConditions(u"مكي", ConditionScope::Rows);
    ASSERT_TRUE(meccan);
    EXPECT_EQ(meccan->conditions[0].key, u'م');
    EXPECT_DOUBLE_EQ(meccan->conditions[0].value.value, 1); // an empty value means 1
    const auto medinan = CompileConditions(u"مدني.ك>30", ConditionScope::Rows);
    ASSERT_TRUE(medinan);
    ASSERT_EQ(medinan->conditions.size(), 2u);
    EXPECT_EQ(medinan->conditions[0].key, u'د');
    EXPECT_EQ(medinan->conditions[1].key, u'ك');

    const auto named = CompileConditions(u"ة>3.غ<2", ConditionScope::Rows);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->conditions[0].key, u':');
    EXPECT_EQ(named->conditions[1].key, u'|');

    const auto keyValue = CompileConditions(u"ح=ك", ConditionScope::Rows);
    ASSERT_TRUE(keyValue);
    EXPECT_EQ(keyValue->conditions[0].valueKey, u'ك');

    const auto list = CompileConditions(u"ص!1..7و9 12", ConditionScope::Rows);
    ASSERT_TRUE(list);
    const Condition& c = list->conditions[0];
    EXPECT_TRUE(c.listForm);
    EXPECT_TRUE(c.excluded);
    ASSERT_EQ(c.ranges.size(), 3u);
    EXPECT_DOUBLE_EQ(c.ranges[0].first.value, 1);
    EXPECT_DOUBLE_EQ(c.ranges[0].second.value, 7);
    EXPECT_DOUBLE_EQ(c.ranges[2].first.value, 12);

    // Word conditions without "ع" get "ع÷1" in front; with it they do not.
    const auto words = CompileConditions(u"ح=3", ConditionScope::Words);
    ASSERT_TRUE(words);
    ASSERT_EQ(words->conditions.size(), 2u);
    EXPECT_EQ(words->conditions[0].key, u'ع');
    EXPECT_EQ(words->conditions[0].op, ConditionOp::Divisible);
    const auto last = CompileConditions(u"ع=-1.ح>5", ConditionScope::Words);
    ASSERT_TRUE(last);
    ASSERT_EQ(last->conditions.size(), 2u);
    EXPECT_EQ(last->conditions[0].value.fromEnd, 1);
    EXPECT_EQ(last->conditions[0].base, RelativeBase::Row);
    const auto text = CompileConditions(u"آ=-1", ConditionScope::Letters);
    ASSERT_TRUE(text);
    // In Letters scope a condition stands before the written one, so آ is at index 1. A value of
    // -1 counts from the end of the text rather than the row.
    EXPECT_EQ(text->conditions[1].base, RelativeBase::Text);
    EXPECT_TRUE(CompileConditions(u"ت>3", ConditionScope::Rows)->usesRepetition);
}

// "ح÷" is checked apart because an empty value reads as 1. A divisor of 0 is refused in Words
// scope too.
TEST(CompileConditions, RefusesWhatCannotBeRead) {
    const std::u16string_view bad[] = {
        u"ص=1..7", // an operator in the list form
        u"ح÷0",    // a divisor of 0
        u"ح÷",     // the empty value is 1, so this one is fine: checked below
        u"ح>x",    u"خ>3", u"ح<>3", u"ح==3", u"ح>1.2.3", u"", u".",
    };
    for (std::u16string_view text : bad) {
        if (text == u"ح÷") {
            EXPECT_TRUE(CompileConditions(text, ConditionScope::Rows));
            continue;
        }
        ConditionError error;
        EXPECT_FALSE(CompileConditions(text, ConditionScope::Rows, &error)) << show(text);
    }
    EXPECT_FALSE(CompileConditions(u"ح÷0", ConditionScope::Words));
}

// The plain letters of a text: Arabic letters U+0621..U+064A and the alef wasla.
std::int64_t plainLetters(std::u16string_view text) {
    std::int64_t n = 0;
    for (char16_t c : text)
        if ((c >= u'\u0621' && c <= u'\u064A') || c == u'\u0671')
            ++n;
    return n;
}

// Trial division up to the square root. 0 and 1 are not prime.
bool plainPrime(std::int64_t n) {
    if (n < 2)
        return false;
    for (std::int64_t d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

// Tests change context fields between calls to holds. holds compiles in the context's current
// scope and returns false on a compile failure, which also fails an expectation.
struct EvaluatorFixture : ::testing::Test {
    CountingOptions counting;
    ConditionContext context{realCorpus(), counting, {}};

    bool holds(std::u16string_view conditions, const ConditionItem& item) {
        const auto list = CompileConditions(conditions, context.scope);
        EXPECT_TRUE(list) << show(conditions);
        return list && EvaluateConditions(*list, context, item);
    }
};

// Each expectation is derived from plainLetters. "الله الصمد" has 9, so ح>5 and ح÷3 hold and ح×
// does not. A reversed range such as 8..3 acts like 3..8.
TEST_F(EvaluatorFixture, OperatorsAgainstPlainCounts) {
    const std::u16string_view texts[] = {u"قل هو الله أحد", u"الله الصمد",
                                         u"بسم الله الرحمن الرحيم", u"ن"};
    for (std::u16string_view t : texts) {
        ConditionItem item;
        item.text = t;
        item.number = 1;
        const std::int64_t n = plainLetters(t);
        EXPECT_TRUE(holds(u"ح=" + num(n), item)) << show(t);
        EXPECT_FALSE(holds(u"ح!" + num(n), item)) << show(t);
        EXPECT_EQ(holds(u"ح>5", item), n > 5) << show(t);
        EXPECT_EQ(holds(u"ح=<5", item), n <= 5) << show(t);
        EXPECT_EQ(holds(u"ح÷3", item), n % 3 == 0) << show(t);
        EXPECT_EQ(holds(u"ح!÷3", item), n % 3 != 0) << show(t);
        EXPECT_EQ(holds(u"ح×", item), plainPrime(n)) << show(t);
        EXPECT_EQ(holds(u"ح!×", item), !plainPrime(n)) << show(t);
        EXPECT_EQ(holds(u"ح3..8", item), n >= 3 && n <= 8) << show(t);
        EXPECT_EQ(holds(u"ح8..3", item), n >= 3 && n <= 8) << show(t);
        EXPECT_EQ(holds(u"ح!3..8و1", item), !(n >= 3 && n <= 8) && n != 1) << show(t);
    }
}

// By default every condition must hold, so ح=9 true with ك=3 false gives false. With allMustHold
// false, any one is enough.
TEST_F(EvaluatorFixture, AllOrAnyAndTheKeysThatEndTheEvaluation) {
    ConditionItem item;
    item.text = u"الله الصمد"; // 9 letters, 2 words
    item.number = 1;
    EXPECT_FALSE(holds(u"ح=9.ك=3", item));
    context.allMustHold = false;
    EXPECT_TRUE(holds(u"ح=9.ك=3", item));
    EXPECT_FALSE(holds(u"ح=8.ك=3", item));
    // "ز" in verse mode and "ت" without a repetition column end it with false, before any other.
    EXPECT_FALSE(holds(u"ز=1.ح=9", item));
    EXPECT_FALSE(holds(u"ت=0.ح=9", item));
    context.repetitionShown = true;
    item.repetition = 4;
    EXPECT_TRUE(holds(u"ت=4", item));
    context.surahMode = true;
    item.number = 96; // the first surah revealed
    EXPECT_TRUE(holds(u"ز=1", item));
}

TEST_F(EvaluatorFixture, PositionKeysAndRelativePositions) {
    context.scope = ConditionScope::Words;
    ConditionItem item;
    item.text = u"الله";
    item.number = 2; // the second verse of the text, the first surah
    item.position = 4;
    item.totals = {4, 29, 77000};
    // -1 names the last position counted from the row's end. Position 4 matches it, and -2..-1
    // covers positions 3 and 4.
    EXPECT_TRUE(holds(u"ع=-1", item));
    EXPECT_FALSE(holds(u"ع=-2", item));
    EXPECT_TRUE(holds(u"ع-2..-1", item));
    // "ا": the words of the surah before the verse (verse 1 has 4 words), then the position.
    // The first verse, split at its spaces.
    const std::u16string& first = realCorpus().ActiveLine(1);
    // Starts at 1 and adds one per space, giving the word count of verse 1 when its words are
    // separated by single spaces.
    std::int64_t before = 1;
    for (char16_t c : first)
        before += c == u' ' ? 1 : 0;
    EXPECT_TRUE(holds(u"ا=" + num(before + 4), item));
    EXPECT_TRUE(holds(u"آ=" + num(before + 4), item));
    item.totals.surah = before + 4;
    // With the surah total equal to the word's surah position, the word is the surah's last, so -1
    // matches.
    EXPECT_TRUE(holds(u"ا=-1", item)); // the last word of the surah
    // Meccan and Medinan by the verse.
    EXPECT_TRUE(holds(u"مكي", item));
    EXPECT_FALSE(holds(u"مدني", item));
    // Four keys joined by full stops must all hold under the default allMustHold.
    EXPECT_TRUE(holds(u"م.ي=2.س=1.ص=2", item));
}

} // namespace
} // namespace mizwar
