// Column sums, percentages, the measure column and the information line of the verse table.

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

// When the measure column already counts letters, its signed value is used directly; otherwise the
// letters of the row text are counted with the current counting options.
std::int64_t VerseTable::lettersOfRow(const ResultRow& row) const {
    if (corpus_.countingOptions().columnMeasure == ColumnMeasureChoice::Letters)
        return signedCellValue(row[col::Measure]);
    return CountLetters(rowText(row), corpus_.countingOptions());
}

std::u16string VerseTable::measureOf(std::u16string_view text) const {
    return dec(ColumnMeasure(text, corpus_.countingOptions(), hooks_.codeValue));
}

// Measure cells are read as signed values and every other column through DigitsToInt; a column out
// of range sums to 0. Summing the words column also recomputes the percentages, so each
// information line refreshes them.
std::u16string VerseTable::ColumnSum(int column) {
    std::int64_t sum = 0;
    if (column >= 0 && column < kTableColumns)
        for (const ResultRow& r : rows_)
            sum += column == col::Measure ? signedCellValue(r[column]) : DigitsToInt(r[column]);
    if (column == col::Words)
        recomputePercentages();
    return dec(sum);
}

void VerseTable::recomputePercentages() {
    const PercentageKind kind = options_.percentageKind;
    for (ResultRow& r : rows_) {
        // Rows with an empty number cell are left untouched.
        if (r[numberColumn(mode_)].empty())
            continue;
        double value = 0;
        // Unless the kind is words to letters, a percentage needs the repetition column, so it is
        // 0 while repetitions are hidden. Example: 5 words against 20 letters gives 5 × 100 / 20 =
        // 25; a whole of 0 gives 0.
        if (kind == PercentageKind::WordsToLetters || repetitionShown_) {
            const auto words = DigitsToInt(r[col::Words]);
            const auto repetition = DigitsToInt(r[col::Repetition]);
            std::int64_t part = kind == PercentageKind::WordsToLetters ? words : repetition;
            std::int64_t whole =
                kind == PercentageKind::RepetitionToWords ? words : lettersOfRow(r);
            value = whole > 0 ? static_cast<double>(part) * 100.0 / static_cast<double>(whole) : 0;
        }
        r[col::Percentage] = percentageCell(value);
    }
    // A width of 0 hides the percentage column.
    widths_[col::Percentage] = options_.percentageShown ? 110 : 0;
}

// In verse mode the line gives the row count, distinct surahs and summed words. In surah mode it
// gives the row count, the verses as the sum of the text column read as digits, and the summed
// words. The measure's label and sum follow, and when repetitions are shown their total is put in
// front.
std::u16string VerseTable::TableInfoLine() {
    const std::u16string label(MeasureLabel(corpus_.countingOptions().columnMeasure));
    std::u16string line;
    if (mode_ == TableMode::Verses) {
        line =
            u"الآيات " + dec(rowCount()) + u"    السور " + dec(distinctSurahs()) + u"    الكلمات ";
        line += ColumnSum(col::Words);
    } else {
        line =
            u"السور " + dec(rowCount()) + u"    الآيات " + ColumnSum(col::Text) + u"    الكلمات ";
        line += ColumnSum(col::Words);
    }
    line += label + ColumnSum(col::Measure);
    if (repetitionShown_)
        line = u"النتائج " + ColumnSum(col::Repetition) + u"    " + line;
    return line;
}

void VerseTable::MeasureChange() {
    headers_[col::Measure] =
        std::u16string(measureCaptions(corpus_.countingOptions().columnMeasure).shortCaption);
    // An empty table only clears the measure cell of its first row. Otherwise every measure is
    // recomputed from the row text and the information line is rebuilt.
    if (isEmpty()) {
        if (!rows_.empty())
            rows_[0][col::Measure].clear();
    } else {
        for (ResultRow& r : rows_)
            r[col::Measure] = measureOf(rowText(r));
        rowInfoLine_ = TableInfoLine();
        infoLabel_ = rowInfoLine_;
    }
    // The measure values changed, so a sort by that column no longer describes the row order.
    if (sort_.column == col::Measure)
        sort_.column = kNoSort;
}

void VerseTable::PercentageKindChange(PercentageKind kind) {
    if (kind == options_.percentageKind)
        return;
    options_.percentageKind = kind;
    if (!isEmpty()) {
        // Every row is recomputed with the new kind, using the same part and whole choice as
        // recomputePercentages.
        for (ResultRow& r : rows_) {
            const auto words = DigitsToInt(r[col::Words]);
            const auto repetition = DigitsToInt(r[col::Repetition]);
            const std::int64_t part = kind == PercentageKind::WordsToLetters ? words : repetition;
            const std::int64_t whole =
                kind == PercentageKind::RepetitionToWords ? words : lettersOfRow(r);
            r[col::Percentage] = percentageCell(
                whole > 0 ? static_cast<double>(part) * 100.0 / static_cast<double>(whole) : 0);
        }
    }
    if (sort_.column == col::Percentage)
        sort_.column = kNoSort;
}

void VerseTable::setPercentageShown(bool shown) {
    options_.percentageShown = shown;
    widths_[col::Percentage] = shown ? 110 : 0;
}

void VerseTable::setSearchInTable(bool on) {
    options_.searchInTable = on;
    updateSearchInTableMenus();
}

} // namespace mizwar
