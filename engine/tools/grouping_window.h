#pragma once

// The grouping window «تجميع جدول الآيات على شكل …»: the rows of the verse table gathered into
// one row per surah, part, hizb or page, with the verses of the table in each, their words, their
// measure and their repetition; sorted, filtered, cut down and sent back to the verse table. This
// is the window's state and commands; the desktop view shows them and the command line prints
// them.

#include "base/prompts.h"
#include "corpus/corpus_types.h"
#include "counting/counting_options.h"
#include "counting/counting_primitives.h"
#include "table/number_filter.h"
#include "table/text_units.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

class CorpusStore;
class VerseTable;
class SearchOptions;

// The unit of a grouping, by the Tag of its menu item.
using GroupingUnit = TextUnit;

// The columns of the window's grid.
namespace groupcol {
inline constexpr int Sequence = 0; // the row's place 1..n
inline constexpr int Number = 1;   // the unit's number (shown for surahs only)
inline constexpr int Name = 2; // the surah name, or «الجزء-01», «الحزب-07», «الصفحة-003»
inline constexpr int Verses = 3;     // verses of the table in the unit
inline constexpr int Words = 4;      // their words
inline constexpr int Measure = 5;    // their measure under the count kind
inline constexpr int Repetition = 6; // their repetition (7 columns only)
} // namespace groupcol

// The fixed texts of a unit.
struct GroupingUnitTexts {
    std::u16string_view caption;    // the window caption
    std::u16string_view nameHeader; // header of column 2
    std::u16string_view plural;     // «السُور»
    std::u16string_view singular;   // «سُورة»
    std::u16string_view menuItem;   // the item of the verse table's grouping submenu
};
GroupingUnitTexts groupingUnitTexts(GroupingUnit unit);
// The name of unit `number` (column 2).
std::u16string groupingUnitName(GroupingUnit unit, int number);

// The caption of the verse table's submenu.
inline constexpr std::u16string_view kGroupingMenuCaption = u"تجميع جدول الآيات على شكل";
// A Ctrl-click on the names column.
inline constexpr std::u16string_view kNotNumericColumn = u"هذا العمود غير مناسب للإحصاء الرقمي";
// Find: nothing found.
inline constexpr std::u16string_view kNothingFound = u"لا يوجد ما تبحث عنه في هذا الجدول";
// Copy a column: a column number out of range.
inline constexpr std::u16string_view kWrongColumnNumber = u"الرقم الذي كتبته غير صحيح";

// One row of the grid as numbers.
struct GroupRow {
    int number = 0;
    std::int64_t verses = 0;
    std::int64_t words = 0;
    std::int64_t measure = 0;
    std::int64_t repetition = 0;
};

// What a header click did.
enum class GroupingHeaderResult { Sorted, Reversed, Ignored, Refused };

// The popup menu of the grid: what is shown and the captions that follow the unit.
struct GroupingMenu {
    bool findShown = false;
    std::u16string findCaption;
    bool copyColumnShown = false;
    bool excludeShown = false;
    std::u16string excludeCaption;
    bool keepShown = false;
    std::u16string keepCaption;
    bool allSurahsShown = false;
    bool missingShown = false;
    std::u16string missingCaption;
    bool toTableShown = false;
    std::u16string toTableCaption;
    bool toChooserShown = false;
    bool filtersShown = false;
    // The field items of each filter submenu: caption and grid column.
    struct Field {
        std::u16string caption;
        int column = 0;
    };
    std::vector<Field> filterFields;
};

class GroupingWindow {
public:
    static constexpr std::u16string_view kAllSurahsCaption = u"عرض كل سُور القرآن الكريم";
    static constexpr std::u16string_view kToChooserCaption =
        u"نقل ما في الجدول إلى نافذة الاختيارات ...";
    static constexpr std::u16string_view kCopyColumnCaption = u"نسخ العمود رقم ...";
    static constexpr std::u16string_view kCopyCaption = u"نسخ";
    static constexpr std::u16string_view kCopyTableHint = u"نسخ الجدول إلى ملف وورد أو ملف نصي";
    static constexpr std::u16string_view kSpreadsheetCaption = u"نسخ إلى إكسل";

    // `codeValue` measures a text under the code table (the code measure of whole surahs).
    GroupingWindow(const CorpusStore& corpus, Prompts& prompts, CodeValueFunction codeValue = {});

    // Whether the verse table can be grouped: verse mode, at least two rows, and a measure other
    // than the distinct letters (which do not add up over verses).
    static bool Offered(const VerseTable& table, ColumnMeasureChoice measure);

    // ---- What the view shows ---------------------------------------------------------------
    GroupingUnit unit() const { return unit_; }
    const GroupingUnitTexts& texts() const { return texts_; }
    std::u16string caption() const { return std::u16string(texts_.caption); }
    // 7 while the repetition column is shown, 6 otherwise.
    int columnCount() const { return repetitionShown_ ? 7 : 6; }
    std::u16string header(int column) const;
    // The unit number column is shown for surahs only.
    bool numberColumnShown() const { return unit_ == GroupingUnit::Surahs; }
    // Data rows; an emptied grid has none (the view shows one blank row).
    int rowCount() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    const GroupRow& row(int r) const { return rows_[static_cast<std::size_t>(r)]; } // 0-based
    const std::vector<GroupRow>& rows() const { return rows_; }
    // The text of a cell (row 0-based).
    std::u16string cell(int r, int column) const;
    // The value of a numeric column (every column but the names); 0 for a repetition of 6 columns.
    std::int64_t value(int r, int column) const;
    // The sort column and whether its header shows the descending mark.
    int sortColumn() const { return sortColumn_; }
    bool descending() const { return descending_; }
    // The information bar (its saved text, or the summary of a multi-row selection).
    const std::u16string& infoBar() const { return infoBar_; }
    // The current row, 0-based.
    int currentRow() const { return currentRow_; }
    // The copy button and the spreadsheet button.
    bool copyEnabled() const { return !rows_.empty(); }
    GroupingMenu menu() const;
    // The text the last find looked for (the sorting window's F3 looks for it again).
    const std::u16string& lastFindText() const { return lastFindText_; }

    // ---- Commands --------------------------------------------------------------------------
    // The submenu's items: the verse table grouped by `unit`, pages in `numbering`, sorted by unit
    // number.
    void Group(const VerseTable& table, GroupingUnit unit, PageNumbering numbering);
    // A click on a column header; `ctrl` asks for the repetition window of a numeric column;
    // `numericDescending` is the verse table's option «ترتيب تنـازلـي للأعمدة التي بها أرقام فقط».
    GroupingHeaderResult HeaderClick(int column, bool ctrl, bool numericDescending);
    // Sorts by `column` as a first click on it does.
    void SortBy(int column, bool numericDescending);
    // Rows top..bottom (0-based, either order) selected: the bar summarises several, one row
    // restores the saved text.
    void Select(int top, int bottom);
    // Removes rows top..bottom (Del) / keeps only them (Ctrl+Del).
    void ExcludeRows(int top, int bottom);
    void KeepRows(int top, int bottom);
    // Every surah with its whole counts (surahs only).
    void ShowAllSurahs();
    // The units that are not in the grid, with their whole counts (zeros beyond surahs).
    void ShowMissingUnits();
    // Every verse of the grid's units, in the grid's order, to `table`; the grid is then sorted by
    // unit number. True when the table was filled (the view then closes the window).
    bool SendUnitsToTable(VerseTable& table);
    // Find a unit by name (surahs, under `options`) or number; `masculine` chooses «عنه».
    void Find(const SearchOptions& options, bool masculine);
    // The text of one column (asked for by number), nothing after a refusal or a cancel.
    std::optional<std::u16string> CopyColumn();
    // The whole table as text: the bar, the sort, the headers and the rows.
    std::u16string TableText() const;
    // The shown columns as rows of cells, the headers first (the spreadsheet «نسخ إلى إكسل»).
    std::vector<std::vector<std::u16string>> shownRows() const;
    // A number filter on `column`, its numbers asked.
    void Filter(NumberFilterKind kind, int column);
    // The same with the numbers given.
    void ApplyFilter(const NumberFilter& filter, int column);
    // The first question of a range on `column`.
    std::u16string fieldPrompt(int column) const;
    // The message of an arrow key leaving the grid from row `r`, or nothing.
    std::optional<std::u16string> edgeMessage(int r, bool forward) const;
    void setCurrentRow(int r);

private:
    std::u16string barOf(std::size_t first, std::size_t last) const;
    void sortRows(int column);
    void refreshBar();
    void wholeUnitRows(const std::vector<int>& numbers);

    const CorpusStore& corpus_;
    Prompts& prompts_;
    CodeValueFunction codeValue_;
    GroupingUnit unit_ = GroupingUnit::Surahs;
    GroupingUnitTexts texts_;
    PageNumbering numbering_ = PageNumbering::Modern;
    ColumnMeasureChoice measure_ = ColumnMeasureChoice::Letters;
    bool repetitionShown_ = false;
    std::vector<GroupRow> rows_;
    int sortColumn_ = groupcol::Sequence;
    bool descending_ = false;
    std::u16string savedBar_;
    std::u16string infoBar_;
    int currentRow_ = 0;
    std::u16string lastFindText_;
};

} // namespace mizwar
