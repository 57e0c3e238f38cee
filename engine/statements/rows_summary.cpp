/*
 * Builds the information line and the joined text for a block of rows of the verse table. Both
 * entry points first pass the requested bounds through clampRange, which orders them and clips
 * them to the table, and then walk the rows from top to bottom. The summary adds up the numbering
 * cells of each row. RowsText joins the verse texts directly or, in surah mode, looks each surah's
 * text up in the corpus by its number.
 */
#include "statements/rows_summary.h"

#include "corpus/corpus_store.h"
#include "counting/counting_options.h"
#include "counting/number_text.h"
#include "table/verse_table.h"

#include <algorithm>
#include <bitset>

namespace mizwar {

namespace {

// The rows top..bottom inside the table, top first; false when none.
bool clampRange(const VerseTable& table, int& top, int& bottom) {
    // An empty table gives false before rowCount is read, so both callers return an empty string.
    if (table.isEmpty())
        return false;
    // Swapping first lets a range dragged upward work: 9..4 becomes 4..9.
    if (top > bottom)
        std::swap(top, bottom);
    top = std::max(top, 1);
    // Clipping can leave top above bottom: 12..15 in a 10-row table gives 12..10, which returns
    // false.
    bottom = std::min(bottom, table.rowCount());
    return top <= bottom;
}

// The measure cell may carry a minus sign. The sign is taken from the first non-space character of
// the cell and applied to the magnitude DigitsToInt returns, so " -7" gives -7.
std::int64_t signedNumber(const std::u16string& cell) {
    const std::int64_t magnitude = DigitsToInt(cell);
    const auto first = cell.find_first_not_of(u' ');
    return first != std::u16string::npos && cell[first] == u'-' ? -magnitude : magnitude;
}

} // namespace

std::u16string RowsSummaryLine(const StatementContext& ctx, int top, int bottom) {
    const VerseTable& table = ctx.table;
    if (!clampRange(table, top, bottom))
        return {};
    const bool verses = table.mode() == TableMode::Verses;
    std::int64_t verseCount = 0, words = 0, measure = 0, repetition = 0;
    // One bit per surah number, so a surah reached by many selected verses counts once in the
    // surahs total.
    std::bitset<kSurahTotal + 1> surahs;
    for (int r = top; r <= bottom; ++r) {
        const ResultRow& row = table.row(r);
        words += DigitsToInt(row[col::Words]);
        measure += signedNumber(row[col::Measure]);
        repetition += DigitsToInt(row[col::Repetition]);
        if (verses) {
            // The first three characters of a verse label are read as its surah number; numbers
            // outside 1..kSurahTotal are skipped.
            const auto s = DigitsToInt(std::u16string_view(row[col::Label]).substr(0, 3));
            if (s >= 1 && s <= kSurahTotal)
                surahs.set(static_cast<std::size_t>(s));
        } else {
            // In surah mode the number in the text column is summed as the verse count.
            verseCount += DigitsToInt(row[col::Text]);
        }
    }
    std::u16string line =
        (verses ? u"الآيات المحددة " : u"السُور المحددة ") + DecimalText(bottom - top + 1);
    if (!verses)
        line += u"     الآيات " + DecimalText(verseCount);
    line += u"     الكلمات " + DecimalText(words);
    line += std::u16string(MeasureLabel(ctx.corpus.countingOptions().columnMeasure)) +
            DecimalText(measure);
    // The repetition sum is always accumulated but only appended while its column is shown.
    if (table.repetitionShown())
        line += u"     التكرار " + DecimalText(repetition);
    if (verses)
        line += u"    السور " + DecimalText(static_cast<std::int64_t>(surahs.count()));
    return line;
}

std::u16string RowsText(const StatementContext& ctx, int top, int bottom) {
    const VerseTable& table = ctx.table;
    if (!clampRange(table, top, bottom))
        return {};
    const bool verses = table.mode() == TableMode::Verses;
    const auto& surahTexts = ctx.corpus.SurahTexts();
    std::u16string text;
    for (int r = top; r <= bottom; ++r) {
        if (r > top)
            text += u' ';
        const ResultRow& row = table.row(r);
        if (verses) {
            text += row[col::Text];
        } else {
            // A surah number outside the corpus texts adds no text, but the separating space
            // before it is still added.
            const auto s = DigitsToInt(row[col::SurahNo]);
            if (s >= 1 && static_cast<std::size_t>(s) <= surahTexts.size())
                text += surahTexts[static_cast<std::size_t>(s - 1)];
        }
    }
    return text;
}

} // namespace mizwar
