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

// Which ratio the percentage column shows (menu `N288`, items by their Tag).
enum class PercentageKind {
    RepetitionToLetters = 1, // `N289`
    RepetitionToWords = 2,   // `N290`
    WordsToLetters = 3,      // `N291` (default)
};

// The word data that `ScopeText` and `TableText` may read instead of the text.
enum class WordData { None, Roots, Tags };

// Options of other windows and menus that the table reads when it works. The session keeps them
// in step with their menu items and check boxes.
struct TableOptions {
    bool numericDescending = true;                                  // `N179`
    PercentageKind percentageKind = PercentageKind::WordsToLetters; // `N289`..`N291`
    bool percentageShown = false;                                   // `N322`
    bool surahInDisplayBox = true;                                  // `N6`
    bool verseNumbersInDisplayBox = false;                          // `ar9am_ayat`
    bool searchInTable = false;                                     // `nataij`
    bool manualArchive = false;                                     // `arch_yadawi`
    bool rootSearchResult = false; // the rows come from a root search (root colours)
};

// What the table asks of the windows around it. Each hook may be left empty.
struct TableHooks {
    std::function<void(std::u16string_view text)> fillLetterBox; // the letter box (letters of t)
    std::function<void()> clearLetterBox;
    std::function<void()> clearStatement; // the statement list `LiBB`
    std::function<void()> rowShown;       // the row statement, if its panel is open
    std::function<void()> offerToArchive; // the search box text to the search archive
    std::function<void()> resetGauges;    // hide `Gauge1`, zero it and the other windows' gauges
    std::function<void(bool shown)> showGauge; // show or hide `Gauge1` for a long scope text
    std::function<void()> refreshChart;        // the chart of the table
    std::function<void()> focusTable;          // focus and repaint the grid
    std::function<void()> focusSearchBox;      // after a notice about a header click
    std::function<void()> modeChanged; // archive buttons, `ListBox1`/`ListBox2`, `ayat_souar`
    std::function<void()> refreshChoiceLists; // the go-to dialog's list, the saved-lists window
    // ColumnRepetition of a column (a header click while a key is held); whether the column is
    // the sort column and, if so, whether it is descending.
    std::function<void(int column, bool isSortColumn, bool descending)> columnRepetition;
    // The summary of several selected rows (top..bottom, 1-based) for the information label.
    std::function<std::u16string(int top, int bottom)> rowsSummary;
    // The code value of a text (the code measure of the letters column).
    std::function<std::int64_t(std::u16string_view)> codeValue;
};

// What the display box `RichEdit1` shows for the current row.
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
    bool showAllSurahsEnabled = true;  // `BitBtn2`
    bool showAllVersesEnabled = false; // `BitBtn3`
    bool goToEnabled = true;           // `BitBtn4`
    std::u16string goToCaption;        // `BitBtn4` caption (two lines)
    std::u16string goToHint;
    std::u16string tableHint;              // hint of `StringGrid1`
    std::u16string searchInTableHint;      // hint of `nataij`
    bool verseStatisticsEnabled = true;    // `N8`
    bool wordStatisticsEnabled = true;     // `N7`
    std::u16string verseStatisticsCaption; // caption of `N8`
    bool smallDisplayBoxShown = false;     // `RichEdit3`
};

// The verse table `StringGrid1`: its rows in both modes, the helpers every filling command uses,
// the commands of the table (show all verses and surahs, go to a line, sort by a column, reverse)
// and the texts it gives to other commands. Rows are numbered from 1 as in the grid (row 0 is
// the header); the row vector is indexed from 0, so grid row r is rows()[r - 1].
//
// Fill protocol: write rows 1..n with `Celula` or `Celulb` (then their repetition and hit list);
// if n > 0, `addd` when a count was written and `dell` otherwise, then `zee`(n, true); if n = 0,
// `nigatif`; in both cases `bit`(n, archive) last.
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
    // The text of the information label `Label2`.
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
    void Celula(int r, int verseNo, std::u16string text);
    // Write a surah row (as Celula for the cells after column 6).
    void Celulb(int r, int surahNo);
    void setRepetition(int r, std::int64_t count);
    void setHitList(int r, std::u16string hits);
    void setCell(int r, int column, std::u16string text);
    void setHeader(int column, std::u16string text);

    // Show the repetition column.
    void addd();
    // Show or hide the small display box `RichEdit3` beside the display box (a root search
    // shows it for a query of fewer than sixteen items).
    void setSmallDisplayBoxShown(bool shown) { controls_.smallDisplayBoxShown = shown; }
    // Hide the repetition column, the small display box and every hit list.
    void dell();
    // n rows, row 1 current; the information line (also kept as RowInfoLine) is returned.
    std::u16string zee(int n, bool resetSort);
    // The empty result.
    void nigatif();
    // Finish a fill.
    void bit(int n, bool archive);

    // ---- Commands ---------------------------------------------------------------------------
    void ShowAllVerses(); // `BitBtn3`, F3
    void ShowAllSurahs(); // `BitBtn2`, F4
    // Re-read the rows' texts after a change of the corpus options.
    void RefreshTexts();
    // Make row r current and show it in the display box and its dependants.
    void ShowRow(int r);
    // Make row r current without the display box (a selection change inside a range).
    void setCurrentRow(int r);

    // The go-to-line box on this table (a double click, Shift+numeric-pad minus).
    void GoToLine(Prompts& prompts, bool reverseCounting);
    // `N266`: the row of the VerseNo (AA) or SurahNo (AS) stored at the previous exit.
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
    // `N322`: show or hide the percentage column.
    void setPercentageShown(bool shown);
    // `nataij` changed.
    void setSearchInTable(bool on);
    // `N6` or `ar9am_ayat` changed: the surah is shown again.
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
