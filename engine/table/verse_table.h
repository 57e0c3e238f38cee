#pragma once

#include "base/prompts.h"
#include "table/result_row.h"
#include "table/table_sorting.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

class CorpusStore;

// Which ratio the percentage column shows (the table menu's submenu «اختيار نوع النسبة المئوية»,
// items by their Tag).
enum class PercentageKind {
    RepetitionToLetters = 1, // «نسبة التكرار إلى الحروف»
    RepetitionToWords = 2,   // «نسبة التكرار إلى الكلمات»
    WordsToLetters = 3,      // «نسبة الكلمات إلى الحروف» (default)
};

// The word data that `ScopeText` and `TableText` may read instead of the text.
enum class WordData { None, Roots, Tags };

// Options of other windows and menus that the table reads when it works. The session keeps them
// in step with their menu items and check boxes.
struct TableOptions {
    // «ترتيب تنـازلـي للأعمدة التي بها أرقام فقط»: numeric columns sort descending.
    bool numericDescending = true;
    PercentageKind percentageKind = PercentageKind::WordsToLetters; // the percentage kind items
    bool percentageShown = false; // «إظهار عمود النسبة المئوية»
    bool surahInDisplayBox = true; // «السماح بعرض السُورة المحددة في مربع العرض»
    bool verseNumbersInDisplayBox = false; // «عرض أرقام الآيات في مربع العرض (خاص بالسور)»
    bool searchInTable = false;    // the search option «البحث في الجدول»
    bool manualArchive = false;    // the search archive is added to by hand only
    bool rootSearchResult = false; // the rows come from a root search (root colours)
};

// What the table asks of the windows around it. Each hook may be left empty.
struct TableHooks {
    std::function<void(std::u16string_view text)> fillLetterBox; // the letter box (letters of t)
    std::function<void()> clearLetterBox;
    std::function<void()> clearStatement; // the statement panel's list
    std::function<void()> rowShown;       // the row statement, if its panel is open
    std::function<void()> offerToArchive; // the search box text to the search archive
    std::function<void()> resetGauges; // hide the progress bar, zero it and the other windows' bars
    std::function<void(bool shown)>
        showGauge;                        // show or hide the progress bar for a long scope text
    std::function<void()> refreshChart;   // the chart of the table
    std::function<void()> focusTable;     // focus and repaint the grid
    std::function<void()> focusSearchBox; // after a notice about a header click
    // The table changed between verses and surahs: the archive buttons, the verse or surah
    // archive list and the element-list window's scope caption «آيات»/«سُور» follow.
    std::function<void()> modeChanged;
    std::function<void()> refreshChoiceLists; // the go-to dialog's list, the saved-lists window
    // ColumnRepetition of a column (a header click while a key is held); whether the column is
    // the sort column and, if so, whether it is descending.
    std::function<void(int column, bool isSortColumn, bool descending)> columnRepetition;
    // The summary of several selected rows (top..bottom, 1-based) for the information label.
    std::function<std::u16string(int top, int bottom)> rowsSummary;
    // The code value of a text (the code measure of the letters column).
    std::function<std::int64_t(std::u16string_view)> codeValue;
};

// What the display box shows for the current row.
struct DisplayBoxState {
    std::u16string text;
    // The hit list of the row (pairs "length.offset."), or of a root search ("index letter"…).
    std::u16string hits;
    bool rootColours = false;
    // A range to select (0-based start, length), e.g. a verse number found by the go-to box.
    std::size_t selectionStart = 0;
    std::size_t selectionLength = 0;
};

// The enabled state, captions and hints of the controls that follow the table.
struct TableControls {
    bool showAllSurahsEnabled = true;  // the all-surahs button (F4)
    bool showAllVersesEnabled = false; // the all-verses button (F3)
    bool goToEnabled = true;           // the go-to button (F5)
    std::u16string goToCaption;        // its caption (two lines)
    std::u16string goToHint;
    std::u16string tableHint;           // hint of the verse table
    std::u16string searchInTableHint;   // hint of the «البحث في الجدول» box
    bool verseStatisticsEnabled = true; // the main menu «إحصاء الآيات»
    bool wordStatisticsEnabled = true; // the main menu «إحصاء الكلمات والحروف»
    std::u16string verseStatisticsCaption; // caption of «إحصاء الآيات»
    bool smallDisplayBoxShown = false;     // the small display box beside the display box
};

// The verse table of the main window: its rows in both modes, the helpers every filling command
// uses, the commands of the table (show all verses and surahs, go to a line, sort by a column,
// reverse) and the texts it gives to other commands. Rows are numbered from 1 as in the grid (row 0
// is the header); the row vector is indexed from 0, so grid row r is rows()[r - 1].
//
// Fill protocol: write rows 1..n with `setVerseRow` or `setSurahRow` (then their repetition and
// hit list); if n > 0, `showRepetitionColumn` when a count was written and `hideRepetitionColumn`
// otherwise, then `keepRows(n, true)`; if n = 0, `showNoResult`; in both cases
// `finishFill(n, archive)` last.
class VerseTable {
public:
    VerseTable(const CorpusStore& corpus, TableHooks hooks = {});

    TableOptions& options() { return options_; }
    const TableOptions& options() const { return options_; }
    TableHooks& hooks() { return hooks_; }

    // ---- State --------------------------------------------------------------------------
    TableMode mode() const { return mode_; }
    // Data rows of the grid (an empty result keeps one empty row).
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // No result: row 1 holds no text (verse mode) or no surah (surah mode).
    bool isEmpty() const;
    const ResultRow& row(int r) const { return rows_[static_cast<std::size_t>(r - 1)]; }
    const std::vector<ResultRow>& rows() const { return rows_; }
    const std::u16string& cell(int r, int column) const { return row(r)[column]; }
    // The header row (row 0).
    const std::u16string& header(int column) const {
        return headers_[static_cast<std::size_t>(column)];
    }
    int currentRow() const { return currentRow_; }
    bool repetitionShown() const { return repetitionShown_; }
    // Columns the grid shows: 8, or 9 with the repetition column.
    int visibleColumns() const { return repetitionShown_ ? 9 : 8; }
    // Leading columns that do not scroll: 2 in verse mode, 1 in surah mode.
    int fixedColumns() const { return mode_ == TableMode::Verses ? 2 : 1; }
    int columnWidth(int column) const { return widths_[static_cast<std::size_t>(column)]; }
    // The user resized a column (the verse-text width is kept for verse mode).
    void setColumnWidth(int column, int width);
    // The width of the verse-text column in verse mode (settings key Cw4).
    int verseTextColumnWidth() const;
    void setVerseTextColumnWidth(int width);

    const SortState& sortState() const { return sort_; }
    std::u16string_view sortLabel() const;
    const std::u16string& rowInfoLine() const { return rowInfoLine_; }
    // The text of the information label under the table.
    const std::u16string& infoLabel() const { return infoLabel_; }
    void setInfoLabel(std::u16string text) { infoLabel_ = std::move(text); }
    const DisplayBoxState& display() const { return display_; }
    const TableControls& controls() const { return controls_; }

    // The selected rows (1-based, top <= bottom); a click selects one row.
    void setSelection(int top, int bottom);
    int selectionTop() const { return selectionTop_; }
    int selectionBottom() const { return selectionBottom_; }
    // The information label for the selection: RowInfoLine for one row, the rows summary for
    // several. Also written to the label.
    const std::u16string& selectionInfoLine();

    // The number that settings keys AA (verse mode) or AS (surah mode) keep: the current row's
    // VerseNo or SurahNo, nothing when the table is empty.
    std::optional<int> currentRowNumber() const;
    // The numbers remembered by the last show-all command (for AA and AS).
    int rememberedVerse() const { return rememberedVerse_; }
    int rememberedSurah() const { return rememberedSurah_; }
    // At start: the numbers the previous run left (AA, AS), until a show-all command replaces them.
    void setRememberedRows(int verse, int surah) {
        rememberedVerse_ = verse;
        rememberedSurah_ = surah;
    }

    // ---- Row helpers ------------------------------------------------------------------------
    // Write a verse row (a new row beyond the end is created with its position cell). The
    // repetition becomes "0" and the percentage, spare, word-data and hit cells are cleared, so
    // write the count and the hit list after it.
    void setVerseRow(int r, int verseNo, std::u16string text);
    // Write a surah row (as setVerseRow for the cells after column 6).
    void setSurahRow(int r, int surahNo);
    void setRepetition(int r, std::int64_t count);
    void setHitList(int r, std::u16string hits);
    void setCell(int r, int column, std::u16string text);
    void setHeader(int column, std::u16string text);

    // Show the repetition column.
    void showRepetitionColumn();
    // Show or hide the small display box beside the display box (a root search
    // shows it for a query of fewer than sixteen items).
    void setSmallDisplayBoxShown(bool shown) { controls_.smallDisplayBoxShown = shown; }
    // Hide the repetition column, the small display box and every hit list.
    void hideRepetitionColumn();
    // Keeps rows 1..n with row 1 current (n <= 0: showNoResult); the information line (also kept as
    // RowInfoLine) is returned.
    std::u16string keepRows(int n, bool resetSort);
    // Rows were added after the sorted ones: the table no longer follows a sort column.
    void markUnsorted() { sort_.column = kNoSort; }
    // The empty result.
    void showNoResult();
    // Finish a fill.
    void finishFill(int n, bool archive);

    // ---- Commands ---------------------------------------------------------------------------
    void ShowAllVerses(); // the all-verses button, F3
    void ShowAllSurahs(); // the all-surahs button, F4
    // Re-read the rows' texts after a change of the corpus options.
    void RefreshTexts();
    // Make row r current and show it in the display box and its dependants.
    void ShowRow(int r);
    // Make row r current without the display box (a selection change inside a range).
    void setCurrentRow(int r);

    // The go-to-line box on this table (a double click, Shift+numeric-pad minus).
    void GoToLine(Prompts& prompts, bool reverseCounting);
    // The table menu's «عرض آخر ...» item: the row of the VerseNo (AA) or SurahNo (AS) stored at
    // the previous exit.
    void showLastRowOfPreviousRun(Prompts& prompts, std::u16string_view storedVerse,
                                  std::u16string_view storedSurah);

    // The message of a move past the first or last row ("لا يوجد سطر بعده" / "... قبله"), or
    // nothing when the move stays inside the table.
    std::optional<std::u16string> edgeMessage(int fromRow, bool forward) const;

    // ---- Sorting, sums, the information line -------------------------------------------------
    // A header click; `statisticsRequest` when a key was held down.
    void HeaderClick(int column, bool statisticsRequest, Prompts& prompts);
    void SortTable(int column);
    void ReverseTable();
    // The sum of a column as decimal text; summing column 5 rewrites the percentage column.
    std::u16string ColumnSum(int column);
    std::u16string TableInfoLine();
    // A measure item or a counting option changed.
    void MeasureChange();
    void PercentageKindChange(PercentageKind kind);
    // «إظهار عمود النسبة المئوية»: show or hide the percentage column.
    void setPercentageShown(bool shown);
    // The «البحث في الجدول» option changed.
    void setSearchInTable(bool on);
    // The display box menu's surah items («السماح بعرض السُورة المحددة في مربع العرض», «عرض
    // أرقام الآيات في مربع العرض») changed: the surah is shown again.
    void setSurahDisplay(bool surahInDisplayBox, bool verseNumbers);

    // ---- Texts for other commands ------------------------------------------------------------
    std::u16string TableText(bool wordData);
    std::vector<std::u16string> ScopeText(WordData wordData, bool showGauge);
    // Column 10 := the active per-verse root lines (roots) or tag lines of the rows.
    void FillWordDataColumn(bool roots);

    // Number of distinct surahs among the rows (verse mode).
    int distinctSurahs() const;

private:
    void ensureRows(int r);
    void resetModeState();
    void setVerseModeLayout();
    void setSurahModeLayout();
    void updateSearchInTableMenus();
    void recomputePercentages();
    std::int64_t lettersOfRow(const ResultRow& row) const;
    std::u16string rowText(const ResultRow& row) const; // the verse text or the surah text
    std::u16string measureOf(std::u16string_view text) const;
    void updateDisplay(int r);
    void applyOrder(const std::vector<std::size_t>& order);
    void afterReorder();
    void call(const std::function<void()>& f) const {
        if (f)
            f();
    }

    const CorpusStore& corpus_;
    TableHooks hooks_;
    TableOptions options_;

    TableMode mode_ = TableMode::Verses;
    std::vector<ResultRow> rows_;
    std::array<std::u16string, kTableColumns> headers_;
    std::array<int, kTableColumns> widths_{};
    int savedVerseTextWidth_ = 300;
    bool repetitionShown_ = false;
    int currentRow_ = 1;
    int selectionTop_ = 1;
    int selectionBottom_ = 1;
    SortState sort_;
    // A header click on column 4 with a key held sorts by verse endings first, then reverses,
    // until a plain header click.
    bool endingsClickPending_ = false;
    std::u16string rowInfoLine_;
    std::u16string infoLabel_;
    DisplayBoxState display_;
    TableControls controls_;
    int rememberedVerse_ = 1;
    int rememberedSurah_ = 1;
};

} // namespace mizwar
