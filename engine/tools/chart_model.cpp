/*
 * Turns the verse table, or a letter box's counts, into chart points. ChartCellValue reads a
 * cell's text as a number. ChartModel keeps the chosen column and title: chooseColumn or
 * chooseLetterBox sets them, letterBoxData numbers the letter counts, and tableData first adapts
 * the column to the table's mode and then gives one point per row. With allRows on the repetition
 * column, tableData instead gives one point per verse or surah.
 */
#include "tools/chart_model.h"

#include "corpus/corpus_types.h"
#include "counting/number_text.h"
#include "table/verse_table.h"

#include <vector>

namespace mizwar {

namespace {

bool isDigit(char16_t c) {
    // Only ASCII digits count.
    return c >= u'0' && c <= u'9';
}

} // namespace

// The sign comes only from a '-' at the first non-space character, so "002-البقرة" is 2 while
// "-15" is −15. Every ASCII digit before the first point that follows a digit builds the whole
// part, and every later digit is a decimal. Other characters and any later points are skipped, so
// "1.2.3" gives 1.23, and an empty cell gives 0.
double ChartCellValue(std::u16string_view cell) {
    const auto first = cell.find_first_not_of(u' ');
    const bool negative = first != std::u16string_view::npos && cell[first] == u'-';
    // Whole digits as DigitsToInt reads them; the digits after the first full stop that follows
    // a digit are decimals.
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    bool inFraction = false;
    bool sawDigit = false;
    for (char16_t c : cell) {
        if (isDigit(c)) {
            sawDigit = true;
            if (inFraction)
                fraction += (scale /= 10) * (c - u'0');
            else
                whole = whole * 10 + (c - u'0');
        } else if (c == u'.' && sawDigit && !inFraction) {
            inFraction = true;
        }
    }
    const double value = whole + fraction;
    return negative ? -value : value;
}

void ChartModel::chooseColumn(int column, std::u16string caption) {
    column_ = column;
    title_ = std::move(caption);
}

void ChartModel::chooseLetterBox() {
    column_ = chart_column::LetterBox;
    title_ = std::u16string(kLetterBoxTitle);
}

// Entries keep their order, at x = 1..N, with their counts as y and their letters as labels.
ChartData ChartModel::letterBoxData(std::span<const ChartEntry> entries) {
    ChartData data;
    data.labelSeparation = kLetterSeparation;
    data.points.reserve(entries.size());
    std::int64_t x = 0;
    for (const ChartEntry& e : entries)
        data.points.push_back({++x, static_cast<double>(e.count), e.label});
    return data;
}

ChartData ChartModel::tableData(const VerseTable& table, std::u16string_view measureCaption) {
    ChartData data;
    data.labelSeparation = kRowSeparation;
    if (letterBoxChosen())
        return data;
    const bool verses = table.mode() == TableMode::Verses;
    // The remapping is stored in column_, so the choice stays adapted for the next call. In verse
    // mode column 1 becomes the surah-number item (the label column), and in surah mode the
    // surah-number item becomes column 1. A verse count chosen for surahs becomes the verse
    // number, with its caption.
    if (verses && column_ == 1)
        column_ = chart_column::SurahNumber;
    else if (!verses && column_ == chart_column::SurahNumber)
        column_ = 1;
    if (verses && column_ == chart_column::VerseCount) {
        column_ = chart_column::VerseNumber;
        title_ = std::u16string(kVerseNumberCaption);
    }
    if (column_ == chart_column::Measure)
        title_ = std::u16string(measureCaption);
    // The column and title are adapted before this test, so they change even when no points are
    // given.
    if (table.isEmpty() || table.rowCount() < 2)
        return data;

    // One slot per verse or surah, indexed from 1; slots not in the table stay 0. Rows whose
    // number falls outside 1..total are ignored, and for a number repeated in the table the later
    // row wins.
    if (allRows_ && column_ == chart_column::Repetition) {
        // Every verse (surah) in its order; the table's rows give the repetitions they hold.
        const int total = verses ? kVerseTotal : kSurahTotal;
        std::vector<double> repetition(static_cast<std::size_t>(total) + 1, 0.0);
        const int idColumn = numberColumn(table.mode());
        for (const ResultRow& row : table.rows()) {
            const std::int64_t id = DigitsToInt(row[idColumn]);
            if (id >= 1 && id <= total)
                repetition[static_cast<std::size_t>(id)] =
                    ChartCellValue(row[chart_column::Repetition]);
        }
        data.points.reserve(static_cast<std::size_t>(total));
        for (int id = 1; id <= total; ++id)
            data.points.push_back({id, repetition[static_cast<std::size_t>(id)], {}});
        return data;
    }
    // Otherwise x is the row's place in the table's current order, and y is the chosen cell read
    // by ChartCellValue.
    data.points.reserve(table.rows().size());
    std::int64_t x = 0;
    for (const ResultRow& row : table.rows())
        data.points.push_back({++x, ChartCellValue(row[column_]), {}});
    return data;
}

} // namespace mizwar
