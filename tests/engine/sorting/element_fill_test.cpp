// The sorting window's fillings: the distinct words of a text with their counts, one row per
// word, and the letter detail. Expected figures come from a plain tokenizer of the test's own.

#include "sorting/element_fill.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// The test's own word splitter: runs of characters that are not a space, a line break, a digit
// or one of the signs the fixtures use.
std::vector<std::u16string> plainWords(std::u16string_view text) {
    std::vector<std::u16string> words;
    std::u16string word;
    for (const char16_t c : text) {
        const bool breaks = c == u' ' || c == u'\n' || (c >= u'0' && c <= u'9') || c == u'(' ||
                            c == u')' || c == u'.' || c == u'،';
        if (breaks) {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

struct Fill {
    CountingOptions counting;
    ScriptedPrompts prompts;
    ElementTable table;
    ElementMeasure measure() const { return {counting, {}}; }
};

TEST(ElementFill, SummaryListsDistinctWordsInOrderOfFirstAppearance) {
    Fill f;
    const std::u16string text = u"قال ربي قال، (3) ربي قال موسى\nقَالَ";
    ASSERT_TRUE(FillSummary(f.table, text, 0, f.measure(), f.prompts));
    // Expected: the plain splitter's words, counted in a map, ordered by first appearance.
    const auto words = plainWords(text);
    std::vector<std::u16string> order;
    std::map<std::u16string, std::int64_t> counts;
    for (const auto& w : words)
        if (counts[w]++ == 0)
            order.push_back(w);
    ASSERT_EQ(f.table.rows.size(), order.size());
    std::int64_t weighted = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const ElementRow& row = f.table.rows[i];
        EXPECT_EQ(row.element, order[i]);
        EXPECT_EQ(row.repetition, counts[order[i]]);
        EXPECT_EQ(row.orderKey, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(row.sequence, static_cast<std::int64_t>(i + 1));
        EXPECT_TRUE(row.carried.empty());
        weighted += row.measure * row.repetition;
    }
    // "قَالَ" with its marks is a word of its own; its measure is its three letters.
    EXPECT_EQ(f.table.rows.back().element, u"قَالَ");
    EXPECT_EQ(f.table.rows.back().measure, 3);
    EXPECT_EQ(f.table.rows[2].element, u"موسى");
    EXPECT_EQ(f.table.rows[2].measure, 4);
    EXPECT_EQ(f.table.infoBar, u"الكلمات 7    النوع 4    الحروف " + ElementNumberText(weighted));
    EXPECT_EQ(weighted, 3 * 3 + 3 * 2 + 4 + 3);
    EXPECT_TRUE(f.table.summarised);
    EXPECT_FALSE(f.table.unmerged);
    EXPECT_EQ(f.table.columnsShown, 5);
    EXPECT_EQ(f.table.adopted.size(), f.table.rows.size());
    EXPECT_TRUE(f.prompts.notices().empty());
}

TEST(ElementFill, TokensKeepTheTenMarksAndStartAtTheGivenPlace) {
    Fill f;
    // The dagger alef and the small yeh stay inside a word; a tatweel is a letter; a digit or
    // a Quranic stop sign outside the ten marks ends it.
    const std::u16string text = u"ذَٰلِكَ إِبْرَٰهِـۦمَ 12 فِيهِۦ هُدًۭى";
    ASSERT_TRUE(FillSummary(f.table, text, 0, f.measure(), f.prompts));
    std::vector<std::u16string> elements;
    for (const auto& r : f.table.rows)
        elements.push_back(r.element);
    // The small low meem U+06ED is a mark outside the ten: it splits its word.
    EXPECT_EQ(elements, (std::vector<std::u16string>{u"ذَٰلِكَ", u"إِبْرَٰهِـۦمَ", u"فِيهِۦ", u"هُدً", u"ى"}));
}

TEST(ElementFill, AStartPlaceSkipsTheTextBeforeIt) {
    Fill f;
    const std::u16string text = u"قال ربي قال";
    ASSERT_TRUE(FillSummary(f.table, text, 4, f.measure(), f.prompts));
    ASSERT_EQ(f.table.rows.size(), 2u);
    EXPECT_EQ(f.table.rows[0].element, u"ربي");
    EXPECT_EQ(f.table.rows[1].repetition, 1);
}

TEST(ElementFill, WordByWordGivesOneRowPerOccurrence) {
    Fill f;
    const std::u16string text = u"قال ربي قال";
    ASSERT_TRUE(FillWordByWord(f.table, text, 0, f.measure(), f.prompts));
    const auto words = plainWords(text);
    ASSERT_EQ(f.table.rows.size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(f.table.rows[i].element, words[i]);
        EXPECT_EQ(f.table.rows[i].orderKey, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(f.table.rows[i].repetition, 1);
    }
    EXPECT_TRUE(f.table.unmerged);
    EXPECT_FALSE(f.table.summarised);
    EXPECT_EQ(f.table.columnsShown, 4);
    EXPECT_EQ(f.table.infoBar, u"الكلمات 3    الحروف 9");
}

TEST(ElementFill, EmptyResultShowsTheNoticeAndKeepsTheTable) {
    Fill f;
    ASSERT_TRUE(FillSummary(f.table, u"قال ربي", 0, f.measure(), f.prompts));
    const auto before = f.table.rows.size();
    const std::u16string bar = f.table.infoBar;
    for (const std::u16string text : {u"", u"  12 (3)\n", u"قال"}) {
        const std::size_t start = text == u"قال" ? 3 : 0; // past the end: nothing to read
        EXPECT_FALSE(FillSummary(f.table, text, start, f.measure(), f.prompts));
        EXPECT_FALSE(FillWordByWord(f.table, text, start, f.measure(), f.prompts));
    }
    EXPECT_EQ(f.prompts.notices(), std::vector<std::u16string>(6, u"لا يوجد نتائج"));
    EXPECT_EQ(f.table.rows.size(), before);
    EXPECT_EQ(f.table.infoBar, bar);
}

TEST(ElementFill, LetterDetailOfQalGivesItsThreeLetters) {
    Fill f;
    ASSERT_TRUE(FillSummary(f.table, u"قال قال", 0, f.measure(), f.prompts));
    ASSERT_TRUE(LetterDetailAvailable(f.table));
    ASSERT_TRUE(FillLetterDetail(f.table, f.measure(), f.prompts));
    // One row per letter of each row, once whatever the row's repetition (2 here).
    ASSERT_EQ(f.table.rows.size(), 3u);
    const std::u16string expected[] = {u"ق", u"ا", u"ل"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(f.table.rows[i].element, expected[i]);
        EXPECT_EQ(f.table.rows[i].sequence, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(f.table.rows[i].measure, 1);
        EXPECT_EQ(f.table.rows[i].repetition, 1);
    }
    EXPECT_TRUE(f.table.lettersMode);
    EXPECT_TRUE(f.table.unmerged);
    EXPECT_EQ(f.table.columnsShown, 4);
    EXPECT_EQ(f.table.infoBar, u"عدد الحروف 3");
    EXPECT_EQ(f.table.elementHeader(), u"الحرف");
    // Not offered again while the table lists letters.
    EXPECT_FALSE(LetterDetailAvailable(f.table));
    EXPECT_FALSE(FillLetterDetail(f.table, f.measure(), f.prompts));
    EXPECT_EQ(f.table.rows.size(), 3u);
}

TEST(ElementFill, LetterDetailSkipsMarksAndTheSmallYehAndAddsDotsToTheBar) {
    Fill f;
    f.counting.columnMeasure = ColumnMeasureChoice::Dots;
    ASSERT_TRUE(FillSummary(f.table, u"فِيهِۦ بَيْت", 0, f.measure(), f.prompts));
    ASSERT_TRUE(FillLetterDetail(f.table, f.measure(), f.prompts));
    std::u16string letters;
    std::int64_t dots = 0;
    for (const auto& r : f.table.rows) {
        letters += r.element;
        dots += r.measure;
    }
    EXPECT_EQ(letters, u"فيهبيت");
    // ف 1, ي 2, ه 0, ب 1, ي 2, ت 2.
    EXPECT_EQ(dots, 8);
    EXPECT_EQ(f.table.infoBar, u"عدد الحروف 6    النقط 8");
}

TEST(ElementFill, RemeasureFollowsTheCountKindAndForgetsAMeasureSort) {
    Fill f;
    ASSERT_TRUE(FillSummary(f.table, u"بيت قال", 0, f.measure(), f.prompts));
    EXPECT_EQ(f.table.rows[0].measure, 3);
    f.table.sort = ElementSort::Measure;
    f.counting.columnMeasure = ColumnMeasureChoice::Dots;
    RemeasureElements(f.table, f.measure());
    EXPECT_EQ(f.table.rows[0].measure, 5);
    EXPECT_EQ(f.table.rows[1].measure, 2); // ق
    EXPECT_EQ(f.table.sort, ElementSort::None);
}

TEST(ElementFill, RemeasureThatChangesNoMeasureKeepsTheMeasureSort) {
    Fill f;
    ASSERT_TRUE(FillSummary(f.table, u"بيت قال", 0, f.measure(), f.prompts));
    f.table.sort = ElementSort::Measure;
    // The count kind is the one the table was filled under: no measure changes.
    EXPECT_FALSE(RemeasureElements(f.table, f.measure()));
    EXPECT_EQ(f.table.sort, ElementSort::Measure);
    EXPECT_EQ(f.table.rows[0].measure, 3);
}

// The dots of the letters the fixtures below use, counted by hand.
std::int64_t handDots(std::u16string_view word) {
    std::int64_t n = 0;
    for (const char16_t c : word)
        n += c == u'ب' ? 1 : c == u'ي' || c == u'ت' || c == u'ق' ? 2 : 0;
    return n;
}

TEST(ElementFill, RemeasureWritesTheNewCountKindsTotalsOnTheBar) {
    // "بيت" twice and "قال" once, filled under the letters, then counted in dots.
    const std::u16string text = u"بيت قال بيت";
    const std::int64_t dotsOfAll = 2 * handDots(u"بيت") + handDots(u"قال");
    struct Case {
        const char* name;
        bool (*fill)(ElementTable&, std::u16string_view, std::size_t, const ElementMeasure&,
                     Prompts&);
        std::u16string dotsBar;
    };
    const Case cases[] = {
        {"summary", FillSummary, u"الكلمات 3    النوع 2    النقط " + ElementNumberText(dotsOfAll)},
        {"each word", FillWordByWord, u"الكلمات 3    النقط " + ElementNumberText(dotsOfAll)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill f;
        ASSERT_TRUE(c.fill(f.table, text, 0, f.measure(), f.prompts));
        const std::u16string lettersBar = f.table.infoBar;
        f.counting.columnMeasure = ColumnMeasureChoice::Dots;
        RemeasureElements(f.table, f.measure());
        EXPECT_EQ(f.table.infoBar, c.dotsBar);
        // And back: the bar the filling wrote.
        f.counting.columnMeasure = ColumnMeasureChoice::Letters;
        RemeasureElements(f.table, f.measure());
        EXPECT_EQ(f.table.infoBar, lettersBar);
    }
}

TEST(ElementFill, RemeasureOfTheLetterDetailAddsOrDropsTheMeasureOnItsBar) {
    Fill f;
    ASSERT_TRUE(FillSummary(f.table, u"بيت قال", 0, f.measure(), f.prompts));
    ASSERT_TRUE(FillLetterDetail(f.table, f.measure(), f.prompts));
    EXPECT_EQ(f.table.infoBar, u"عدد الحروف 6");
    f.counting.columnMeasure = ColumnMeasureChoice::Dots;
    RemeasureElements(f.table, f.measure());
    EXPECT_EQ(f.table.infoBar, u"عدد الحروف 6    النقط " + ElementNumberText(handDots(u"بيتقال")));
    f.counting.columnMeasure = ColumnMeasureChoice::Letters;
    RemeasureElements(f.table, f.measure());
    EXPECT_EQ(f.table.infoBar, u"عدد الحروف 6");
}

TEST(ElementFill, RemeasureLeavesABarWithoutTheTableTotalsAsItWas) {
    Fill f;
    ASSERT_TRUE(FillSummary(f.table, u"بيت قال", 0, f.measure(), f.prompts));
    // A listing's own line, and a line whose last figure is not the table's total.
    for (const std::u16string& bar :
         {std::u16string(u"مفردات الأصل ( علم )"), std::u16string(u"الكلمات 2    الحروف 99")}) {
        f.table.infoBar = bar;
        f.counting.columnMeasure = f.counting.columnMeasure == ColumnMeasureChoice::Dots
                                       ? ColumnMeasureChoice::Letters
                                       : ColumnMeasureChoice::Dots;
        RemeasureElements(f.table, f.measure());
        EXPECT_EQ(f.table.infoBar, bar);
    }
}

} // namespace
} // namespace mizwar
