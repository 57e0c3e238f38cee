// The fill protocol of the verse table: the rows a search or a show-all command writes, and the
// steps that end a fill (the repetition column, the row count, the archive).

#include "corpus/corpus_store.h"
#include "counting/counting_options.h"
#include "counting/counting_primitives.h"
#include "counting/number_text.h"
#include "table/go_to_line.h"
#include "table/table_cells.h"
#include "table/verse_table.h"

#include <algorithm>
#include <bitset>

namespace mizwar {

using namespace cells;

// Appends rows up to r, each with its position cell set to the new count. For example, with 3 rows
// and r = 5, rows 4 and 5 get "4" and "5".
void VerseTable::ensureRows(int r) {
    const int pos = positionColumn(mode_);
    while (rowCount() < r) {
        rows_.emplace_back();
        rows_.back()[pos] = dec(rowCount());
    }
}

void VerseTable::setVerseRow(int r, int verseNo, std::u16string text) {
    if (r < 1)
        return;
    ensureRows(r);
    ResultRow& row = rows_[static_cast<std::size_t>(r - 1)];
    const auto& counts = corpus_.CorpusCounts().verses;
    row[col::VerseNo] = dec(verseNo);
    // A verse inside CorpusCounts uses its precomputed label, verse-in-surah and word count. Any
    // other number falls back to CorpusTables and to counting the words of the given text.
    if (verseNo >= 1 && static_cast<std::size_t>(verseNo) <= counts.size()) {
        const auto& c = counts[static_cast<std::size_t>(verseNo - 1)];
        row[col::Label] = c.surahLabel;
        row[col::VerseInSurah] = dec(c.verseInSurah);
        row[col::Words] = dec(c.words);
    } else {
        row[col::Label] = CorpusTables::SurahLabel(verseNo);
        row[col::VerseInSurah] = dec(CorpusTables::VerseInSurah(verseNo));
        row[col::Words] = dec(CountWords(text));
    }
    // The letters of an active line are already counted in CorpusCounts, under the same options.
    if (corpus_.countingOptions().columnMeasure == ColumnMeasureChoice::Letters && verseNo >= 1 &&
        static_cast<std::size_t>(verseNo) <= counts.size() && text == corpus_.ActiveLine(verseNo))
        row[col::Measure] = dec(counts[static_cast<std::size_t>(verseNo - 1)].letters);
    else
        row[col::Measure] = measureOf(text);
    // The text is moved in only after the measure comparison and computation have used it.
    row[col::Text] = std::move(text);
    // The trailing cells are reset so a reused row keeps nothing from an earlier fill.
    row[col::Percentage].clear();
    row[col::Repetition] = kZero;
    row[col::Spare].clear();
    row[col::WordData].clear();
    row[col::Hits].clear();
}

void VerseTable::setSurahRow(int r, int surahNo) {
    if (r < 1)
        return;
    ensureRows(r);
    ResultRow& row = rows_[static_cast<std::size_t>(r - 1)];
    row[col::SurahNo] = dec(surahNo);
    row[col::Label] = std::u16string(CorpusTables::surahName(surahNo));
    row[col::VerseInSurah] = dec(CorpusTables::RevelationOrder(surahNo));
    row[col::Text] = dec(CorpusTables::VerseCount(surahNo));
    const auto& counts = corpus_.CorpusCounts().surahs;
    const auto& texts = corpus_.SurahTexts();
    // A surah is known only when it lies within both the counts and the texts. Otherwise its words
    // and measure are "0".
    const bool known = surahNo >= 1 && static_cast<std::size_t>(surahNo) <= counts.size() &&
                       static_cast<std::size_t>(surahNo) <= texts.size();
    row[col::Words] = known ? dec(counts[static_cast<std::size_t>(surahNo - 1)].words) : kZero;
    if (!known)
        row[col::Measure] = kZero;
    else if (corpus_.countingOptions().columnMeasure == ColumnMeasureChoice::Letters)
        row[col::Measure] = dec(counts[static_cast<std::size_t>(surahNo - 1)].letters);
    else
        row[col::Measure] = measureOf(texts[static_cast<std::size_t>(surahNo - 1)]);
    row[col::Percentage].clear();
    row[col::Repetition] = kZero;
    row[col::Spare].clear();
    row[col::WordData].clear();
    row[col::Hits].clear();
}

void VerseTable::setRepetition(int r, std::int64_t count) {
    setCell(r, col::Repetition, dec(count));
}

void VerseTable::setHitList(int r, std::u16string hits) {
    setCell(r, col::Hits, std::move(hits));
}

void VerseTable::setCell(int r, int column, std::u16string text) {
    // Writing past the end grows the table through ensureRows before the write.
    if (r < 1 || column < 0 || column >= kTableColumns)
        return;
    ensureRows(r);
    // The position cell belongs to the grid row, not to the content.
    if (column == positionColumn(mode_))
        return;
    rows_[static_cast<std::size_t>(r - 1)][column] = std::move(text);
}

void VerseTable::setHeader(int column, std::u16string text) {
    if (column >= 0 && column < kTableColumns)
        headers_[static_cast<std::size_t>(column)] = std::move(text);
}

void VerseTable::showRepetitionColumn() {
    repetitionShown_ = true;
}

void VerseTable::hideRepetitionColumn() {
    repetitionShown_ = false;
    controls_.smallDisplayBoxShown = false;
    // Row 1's repetition cell is set to kZero, and every row's hit list and the display's hits are
    // cleared.
    if (!rows_.empty())
        rows_[0][col::Repetition] = kZero;
    for (ResultRow& r : rows_)
        r[col::Hits].clear();
    display_.hits.clear();
}

std::u16string VerseTable::keepRows(int n, bool resetSort) {
    if (n <= 0) {
        showNoResult();
        return rowInfoLine_;
    }
    // ensureRows runs before the resize, so an n past the current count adds rows, while a smaller
    // n drops the extra rows.
    ensureRows(n);
    rows_.resize(static_cast<std::size_t>(n));
    currentRow_ = 1;
    selectionTop_ = selectionBottom_ = 1;
    if (resetSort) {
        sort_ = SortState::mushafOrder(mode_);
        endingsClickPending_ = false;
    }
    // The info line is computed before ShowRow and stored in rowInfoLine_ after it.
    std::u16string line = TableInfoLine();
    ShowRow(1);
    rowInfoLine_ = line;
    return line;
}

void VerseTable::showNoResult() {
    // The table is left with exactly one blank row, apart from its position "1", so isEmpty
    // reports true.
    rows_.resize(1);
    rows_[0] = ResultRow{};
    rows_[0][positionColumn(mode_)] = u"1";
    display_ = {};
    controls_.smallDisplayBoxShown = false;
    call(hooks_.clearLetterBox);
    call(hooks_.clearStatement);
    rowInfoLine_ = std::u16string(kNoResults);
    currentRow_ = 1;
    selectionTop_ = selectionBottom_ = 1;
}

void VerseTable::finishFill(int n, bool archive) {
    // The archive is offered only when the caller asks, rows were found, and manual archiving is
    // off.
    if (archive && n > 0 && !options_.manualArchive)
        call(hooks_.offerToArchive);
    call(hooks_.resetGauges);
    infoLabel_ = rowInfoLine_;
    updateSearchInTableMenus();
    // The all-surahs button is disabled only when surah mode already shows kSurahTotal rows.
    controls_.showAllSurahsEnabled = mode_ == TableMode::Verses || rowCount() != kSurahTotal;
    controls_.goToEnabled = n > 0;
    controls_.showAllVersesEnabled = true;
    call(hooks_.focusTable);
    call(hooks_.refreshChart);
}

void VerseTable::updateSearchInTableMenus() {
    // The statistics menus are disabled only while search-in-table is on and the table is empty.
    const bool enabled = !(options_.searchInTable && isEmpty());
    controls_.verseStatisticsEnabled = enabled;
    controls_.wordStatisticsEnabled = enabled;
}

} // namespace mizwar
