// The sorting window's behaviour over a table built by hand: the selection summary, the display
// box, the header clicks and their mark image, the arrow keys at both ends, and what showing a
// filled table enables.

#include "sorting/sorting_window_model.h"

#include <gtest/gtest.h>
#include <string>

namespace mizwar {
namespace {

std::u16string dec(std::int64_t n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

struct Given {
    const char16_t* element;
    std::int64_t measure;
    std::int64_t repetition;
};

// A window filled with `rows` in this order, as a summary of words.
SortingWindowState windowOf(std::initializer_list<Given> rows, bool rootMode = false,
                            bool tagKind = false) {
    SortingWindowState w;
    std::int64_t n = 0;
    for (const Given& g : rows) {
        ElementRow r;
        r.orderKey = r.sequence = ++n;
        r.element = g.element;
        r.measure = g.measure;
        r.repetition = g.repetition;
        w.table.rows.push_back(r);
    }
    w.table.rootMode = rootMode;
    w.table.tagKind = tagKind;
    w.table.summarised = true;
    w.table.infoBar = u"الكلمات 10";
    ShowFilledTable(w, u"فرز");
    return w;
}

TEST(SortingWindowModel, SeveralSelectedRowsSumTheirMeasuresOnTheBar) {
    SortingWindowState w =
        windowOf({{u"قال", 3, 4}, {u"الله", 4, 2}, {u"من", 2, 7}, {u"في", 2, 1}});
    // Rows 2..4 (0-based 1..3), selected from the bottom up.
    SummariseSelection(w, 3, 1, ColumnMeasureChoice::Letters);
    const std::int64_t measures = 4 + 2 + 2, weighted = 4 * 2 + 2 * 7 + 2 * 1, reps = 2 + 7 + 1;
    EXPECT_EQ(w.table.infoBar, u"الأسطر 3    الحروف " + dec(measures) + u"   مجموع الحروف الكلي " +
                                   dec(weighted) + u"   مجموع التكرار " + dec(reps));
    EXPECT_EQ(w.selectionTop, 1);
    EXPECT_EQ(w.selectionBottom, 3);
    EXPECT_EQ(w.selectedText, u"الله من في");
    EXPECT_FALSE(w.controls.searchElementEnabled);
    EXPECT_TRUE(w.controls.searchSelectedEnabled);

    // One row leaves the bar as it was and offers the search for that element.
    SummariseSelection(w, 0, 0, ColumnMeasureChoice::Letters);
    EXPECT_EQ(w.table.infoBar, u"الأسطر 3    الحروف " + dec(measures) + u"   مجموع الحروف الكلي " +
                                   dec(weighted) + u"   مجموع التكرار " + dec(reps));
    EXPECT_TRUE(w.controls.searchElementEnabled);
    EXPECT_EQ(w.selectedText, u"قال");
}

TEST(SortingWindowModel, WithoutTheRepetitionColumnTheBarHoldsOnlyTheMeasure) {
    SortingWindowState w = windowOf({{u"ق", 1, 1}, {u"ا", 1, 1}, {u"ل", 1, 1}});
    w.table.columnsShown = 4;
    SummariseSelection(w, 0, 2, ColumnMeasureChoice::Dots);
    EXPECT_EQ(w.table.infoBar, u"الأسطر 3    النقط 3");
}

TEST(SortingWindowModel, ArrowKeysAtEitherEndGiveTheirMessage) {
    SortingWindowState w = windowOf({{u"قال", 3, 1}, {u"الله", 4, 1}, {u"من", 2, 1}});
    const std::u16string after = u"لا يوجد سطر بعده", before = u"لا يوجد سطر قبله";
    struct Case {
        int row;
        ArrowKey key;
        std::optional<std::u16string> message;
    };
    const Case cases[] = {
        {0, ArrowKey::Up, before},         {0, ArrowKey::Right, before},
        {0, ArrowKey::Down, std::nullopt}, {0, ArrowKey::Left, std::nullopt},
        {1, ArrowKey::Up, std::nullopt},   {1, ArrowKey::Down, std::nullopt},
        {2, ArrowKey::Down, after},        {2, ArrowKey::Left, after},
        {2, ArrowKey::Up, std::nullopt},   {2, ArrowKey::Right, std::nullopt},
    };
    for (const Case& c : cases) {
        SelectElementRow(w, c.row);
        EXPECT_EQ(ArrowEdgeMessage(w, c.key), c.message) << c.row;
    }
    // A table of one row is both ends at once.
    SortingWindowState one = windowOf({{u"قال", 3, 1}});
    EXPECT_EQ(ArrowEdgeMessage(one, ArrowKey::Down), after);
    EXPECT_EQ(ArrowEdgeMessage(one, ArrowKey::Up), before);
}

TEST(SortingWindowModel, HeaderClickMakesTheFirstRowCurrentAndPicksTheMarkImage) {
    SortingWindowState w = windowOf({{u"قال", 3, 1}, {u"الله", 4, 9}, {u"من", 2, 5}});
    SelectElementRow(w, 2);
    ASSERT_EQ(ClickSortingHeader(w, 4, false, true), HeaderClick::Sorted);
    EXPECT_EQ(w.currentRow, 0);
    EXPECT_EQ(w.displayText, u"الله");
    EXPECT_EQ(w.controls.headerMarkImage, 2);
    // The order changed, so the table may be adopted.
    EXPECT_TRUE(w.controls.adoptEnabled);
    ASSERT_EQ(ClickSortingHeader(w, 4, false, false), HeaderClick::Reversed);
    EXPECT_EQ(w.displayText, u"قال");
    EXPECT_EQ(w.controls.headerMarkImage, 1);
    // The text sorts always carry the first image.
    ASSERT_EQ(ClickSortingHeader(w, 2, false, true), HeaderClick::Sorted);
    EXPECT_EQ(w.controls.headerMarkImage, 1);
    // Back in text order the elements are the adopted ones again.
    ASSERT_EQ(ClickSortingHeader(w, 1, false, true), HeaderClick::Sorted);
    EXPECT_FALSE(w.controls.adoptEnabled);

    SortingWindowState one = windowOf({{u"قال", 3, 1}});
    EXPECT_EQ(ClickSortingHeader(one, 4, false, true), HeaderClick::Refused);
}

TEST(SortingWindowModel, ShowingATableOfRootsTurnsIndependentMatchingOff) {
    SortingWindowState words = windowOf({{u"قال", 3, 1}});
    EXPECT_TRUE(words.controls.independentMatchEnabled);
    EXPECT_TRUE(words.controls.independentMatchChecked);
    SortingWindowState roots = windowOf({{u"قول", 3, 1}}, true);
    EXPECT_FALSE(roots.controls.independentMatchEnabled);
    EXPECT_FALSE(roots.controls.independentMatchChecked);
    EXPECT_TRUE(roots.controls.searchAllEnabled);
    // Phrases in the root state cannot be searched all at once.
    SortingWindowState phrases = windowOf({{u"قال الله", 7, 1}}, true);
    EXPECT_FALSE(phrases.controls.searchAllEnabled);
    EXPECT_FALSE(phrases.controls.searchSelectedEnabled);
    // Every filling hides the element-search button.
    words.controls.elementSearchButtonShown = true;
    ResetForFilling(words);
    EXPECT_FALSE(words.controls.elementSearchButtonShown);
    EXPECT_TRUE(words.table.empty());
}

TEST(SortingWindowModel, CodesAreShownWithTheirDescription) {
    SortingWindowState w = windowOf({{u"ب18", 3, 2}, {u"رحم", 3, 1}}, true, true);
    EXPECT_EQ(w.displayText, u"الإعراب: مفعول به");
    SelectElementRow(w, 1);
    EXPECT_EQ(w.displayText, u"رحم");

    // With «شرح رموز الجدول» the grid holds the descriptions and the display box the code.
    SortingWindowState explained;
    explained.controls.explainCodes = true;
    ElementRow r;
    r.orderKey = r.sequence = 1;
    r.element = u"ب18";
    explained.table.rows.push_back(r);
    explained.table.rootMode = explained.table.tagKind = true;
    ShowFilledTable(explained, u"فرز");
    EXPECT_EQ(explained.table.rows[0].element, u"الإعراب: مفعول به");
    EXPECT_EQ(explained.displayText, u"ب18");
    // Words are never looked up as codes.
    SortingWindowState word = windowOf({{u"ب18", 3, 1}});
    EXPECT_EQ(word.displayText, u"ب18");
}

// The test's own measures: the dots of the letters the fixtures use, and the Arabic letters of a
// text (digits, spaces and signs are not letters).
std::int64_t dotsOf(std::u16string_view word) {
    std::int64_t dots = 0;
    for (const char16_t c : word)
        dots += c == u'ب' ? 1 : c == u'ت' || c == u'ي' || c == u'ق' ? 2 : 0;
    return dots;
}
std::int64_t arabicLetters(std::u16string_view text) {
    std::int64_t n = 0;
    for (const char16_t c : text)
        n += c >= u'\u0621' && c <= u'\u064A' && c != u'\u0640' ? 1 : 0;
    return n;
}

TEST(SortingWindowModel, ACountKindChangeMeasuresAgainAndTheMeasureSortFollows) {
    // Filled under the letters: both words measure 3; sorted by the measure (a tie: the later
    // first appearance first).
    SortingWindowState w = windowOf({{u"بيت", 3, 1}, {u"قال", 3, 1}});
    ASSERT_EQ(ClickSortingHeader(w, 3, false, false), HeaderClick::Sorted);
    ASSERT_EQ(w.table.rows[0].element, u"قال");
    CountingOptions counting;
    counting.columnMeasure = ColumnMeasureChoice::Dots;
    const ElementMeasure measure{counting, {}};
    ASSERT_EQ(dotsOf(u"بيت"), 5);
    ASSERT_EQ(dotsOf(u"قال"), 2);

    // Under the dots the click sorts by the new measures rather than reversing the old order.
    EXPECT_TRUE(RemeasureSortingWindow(w, measure));
    for (const ElementRow& row : w.table.rows)
        EXPECT_EQ(row.measure, dotsOf(row.element));
    ASSERT_EQ(ClickSortingHeader(w, 3, false, false), HeaderClick::Sorted);
    EXPECT_EQ(w.table.rows[0].element, u"بيت");
    EXPECT_EQ(w.displayText, u"بيت");
    // A count option that leaves every measure as it was keeps the sort: the click reverses.
    EXPECT_FALSE(RemeasureSortingWindow(w, measure));
    ASSERT_EQ(ClickSortingHeader(w, 3, false, false), HeaderClick::Reversed);
    EXPECT_EQ(w.table.rows[0].element, u"قال");
}

TEST(SortingWindowModel, ACodeShownByItsDescriptionIsMeasuredAsTheCode) {
    SortingWindowState w;
    w.controls.explainCodes = true;
    for (const char16_t* code : {u"ب18", u"رحم"}) {
        ElementRow r;
        r.orderKey = r.sequence = static_cast<std::int64_t>(w.table.rows.size()) + 1;
        r.element = code;
        r.measure = 0;
        r.repetition = 1;
        w.table.rows.push_back(r);
    }
    w.table.rootMode = w.table.tagKind = true;
    ShowFilledTable(w, u"فرز");
    ASSERT_EQ(w.table.rows[0].element, u"الإعراب: مفعول به");
    CountingOptions counting;
    EXPECT_TRUE(RemeasureSortingWindow(w, ElementMeasure{counting, {}}));
    EXPECT_EQ(w.table.rows[0].measure, arabicLetters(u"ب18"));
    EXPECT_EQ(w.table.rows[1].measure, arabicLetters(u"رحم"));
    // Without the descriptions the codes stand in the grid and are measured as they are.
    SortingWindowState plain = windowOf({{u"ب18", 0, 1}}, true, true);
    EXPECT_TRUE(RemeasureSortingWindow(plain, ElementMeasure{counting, {}}));
    EXPECT_EQ(plain.table.rows[0].measure, arabicLetters(u"ب18"));
}

TEST(SortingWindowModel, ANewCountKindSumsTheSelectedRowsAgain) {
    SortingWindowState w = windowOf({{u"بيت", 3, 2}, {u"قال", 3, 1}, {u"من", 2, 1}});
    SummariseSelection(w, 0, 1, ColumnMeasureChoice::Letters);
    CountingOptions counting;
    counting.columnMeasure = ColumnMeasureChoice::Dots;
    RemeasureSortingWindow(w, ElementMeasure{counting, {}});
    // Dots by hand: بيت 1 + 2 + 2, قال 2.
    const std::int64_t measures = 5 + 2, weighted = 5 * 2 + 2 * 1;
    EXPECT_EQ(w.table.rows[0].measure, 5);
    EXPECT_EQ(w.table.infoBar, u"الأسطر 2    النقط " + dec(measures) + u"   مجموع النقط الكلي " +
                                   dec(weighted) + u"   مجموع التكرار 3");
}

} // namespace
} // namespace mizwar
