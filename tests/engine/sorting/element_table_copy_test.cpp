// What the sorting window copies of a small table built by hand: the whole table as text, one
// column, and the workbook.

#include "sorting/element_sort.h"
#include "sorting/element_table_copy.h"
#include "sorting/element_table_sheet.h"
#include "sorting/sorting_window_model.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// Builds a three-row table by hand and checks the three things the sorting window copies from it:
// the table as text lines, one column chosen by its number, and a one-sheet workbook model.
// smallWindow gives each test a fresh state. It fills the rows with sequence, element, measure and
// repetition, and can switch the table to the four-column unmerged form. It then sets the info bar
// and shows the table under a caption through ShowFilledTable, as the window would after a fill.
SortingWindowState smallWindow(bool fourColumns) {
    SortingWindowState w;
    w.table.rows = {ElementRow::filled(1, u"قال", 3, 2), ElementRow::filled(2, u"موسى", 4, 5),
                    ElementRow::filled(3, u"رب", 2, 1)};
    if (fourColumns) {
        w.table.columnsShown = 4;
        w.table.unmerged = true;
    }
    w.table.infoBar = u"الكلمات 8";
    ShowFilledTable(w, u"فرز كلمات");
    return w;
}

TEST(ElementTableCopy, TheTableAsTextWithItsSortAndRules) {
    SortingWindowState w = smallWindow(false);
    // Sorting by repetition puts the rows in the order 5, 2, 1 and numbers them 1..3 again. The
    // copy then gains the sort line after the bar.
    ASSERT_TRUE(SortElements(w.table, ElementSort::Repetition));
    // The rule is 43 dashes and a space. It comes after the sort line, after the header and after
    // the last row.
    const std::u16string rule = std::u16string(43, u'-') + u" ";
    EXPECT_EQ(
        TableCopyLines(w, ColumnMeasureChoice::Letters),
        (std::vector<std::u16string>{u"فرز كلمات", u"الكلمات 8", u"فرز حسب التكرار", rule,
                                     u"التسلسل\tالكلمة\tالحروف\tالتكرار", rule, u"1\tموسى\t4\t5",
                                     u"2\tقال\t3\t2", u"3\tرب\t2\t1", rule}));

    // Four columns, as filled: no sort line, the shorter rule, no repetition.
    const SortingWindowState each = smallWindow(true);
    // The four-column form uses a rule of 34 dashes and has no repetition column.
    const std::u16string shortRule = std::u16string(34, u'-') + u" ";
    // With the dots choice only the header of the third column changes. Its values are still the
    // rows' own measures 3, 4 and 2, in fill order, since nothing was sorted.
    EXPECT_EQ(TableCopyLines(each, ColumnMeasureChoice::Dots),
              (std::vector<std::u16string>{u"فرز كلمات", u"الكلمات 8", shortRule,
                                           u"التسلسل\tالكلمة\tالنقط", shortRule, u"1\tقال\t3",
                                           u"2\tموسى\t4", u"3\tرب\t2", shortRule}));
}

TEST(ElementTableCopy, OneColumnAskedByItsNumber) {
    const SortingWindowState w = smallWindow(false);
    const SortingWindowState each = smallWindow(true);
    // Each case pairs a window with one scripted answer, the lines expected (nullopt when nothing
    // is copied) and whether the refusal notice must appear.
    struct Case {
        const SortingWindowState& w;
        std::u16string answer; // empty: cancel
        std::optional<std::vector<std::u16string>> lines;
        bool refused;
    };
    // Column 4 works for the repetition column of the three-data-column table but is refused for
    // the four-column window, whose copy has no repetition. Zero and a letter are refused too,
    // while a cancel gives nothing and no notice.
    const Case cases[] = {
        {w, u"2", std::vector<std::u16string>{u"الكلمة", u"قال", u"موسى", u"رب"}, false},
        {w, u"4", std::vector<std::u16string>{u"التكرار", u"2", u"5", u"1"}, false},
        {each, u"4", std::nullopt, true},
        {w, u"0", std::nullopt, true},
        {w, u"ب", std::nullopt, true},
        {w, u"", std::nullopt, false},
    };
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        // An empty answer in the table stands for a cancel, never for an empty text.
        c.answer.empty() ? prompts.queueCancel() : prompts.queueAnswer(c.answer);
        EXPECT_EQ(AskColumnCopyLines(c.w, ColumnMeasureChoice::Letters, prompts), c.lines);
        // The question is asked in every case, the cancelled one included.
        EXPECT_EQ(prompts.questions().at(0).prompt, u"أدخل رقم العمود");
        EXPECT_EQ(prompts.notices(), c.refused
                                         ? std::vector<std::u16string>{u"الرقم الذي كتبته غير صحيح"}
                                         : std::vector<std::u16string>{});
    }
}

// Index 0 of the rows holds the bar and index 2 the headers, so the data starts at index 3. Index
// 4 is the second row as filled (موسى), whose repetition 5 is stored as a number cell, not as
// text.
TEST(ElementTableCopy, TheWorkbookHasTheBarInA1AndTheColumnsFromRow3) {
    const SortingWindowState w = smallWindow(false);
    const SheetModel model = TableSheet(w, ColumnMeasureChoice::Letters);
    ASSERT_EQ(model.sheets.size(), 1u);
    const Sheet& s = model.sheets[0];
    EXPECT_EQ(s.rows.at(0).at(0).text, u"الكلمات 8");
    EXPECT_EQ(s.rows.at(2).at(1).text, u"الكلمة");
    EXPECT_EQ(s.rows.at(2).at(3).text, u"التكرار");
    EXPECT_EQ(s.rows.at(4).at(1).text, u"موسى");
    EXPECT_EQ(s.rows.at(4).at(3).kind, SheetCell::Kind::Number);
    EXPECT_EQ(s.rows.at(4).at(3).number, 5);
    EXPECT_EQ(model.dataRows, 3);
}

} // namespace
} // namespace mizwar
