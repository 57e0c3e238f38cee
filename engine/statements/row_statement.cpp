/*
 * Builds the statement lines shown for a single table row or for a range of rows. RowStatement
 * picks a verse or surah layout from the table's mode; each layout gives the row's place in the
 * mushaf and in the table with the counts before and after it and its reverse order, its word and
 * letter counts through addTextCounts, and the surah's revelation place. RowsStatement sums
 * columns over a clamped range and joins the rows' texts (the corpus surah texts in surah mode)
 * with spaces so that letters are counted over the whole selection.
 */
#include "statements/row_statement.h"

#include "corpus/corpus_store.h"
#include "counting/counting_primitives.h"
#include "counting/number_text.h"
#include "table/verse_table.h"

#include <algorithm>
#include <bitset>
#include <vector>

namespace mizwar {

namespace {

std::int64_t number(const ResultRow& row, int column) {
    return DigitsToInt(row[column]);
}

// The SurahNo of a row: the first three characters of the surah cell in verse mode, column 1 in
// surah mode.
int surahOfRow(const ResultRow& row, TableMode mode) {
    if (mode == TableMode::Verses)
        return static_cast<int>(DigitsToInt(std::u16string_view(row[col::Label]).substr(0, 3)));
    return static_cast<int>(DigitsToInt(row[col::SurahNo]));
}

// The number of distinct surahs met walking the rows from `from` to `to` (either direction), and
// the place of `surah` in the order in which they were first met (0 when it was not met).
struct SurahWalk {
    int distinct = 0;
    int placeOf = 0;
};
// Walks inclusively in either direction; only surah numbers in 1..kSurahTotal count, and placeOf
// is fixed when the surah is first met. Example: rows of surahs 2, 2, 3, 5 with the walk ending at
// row 3 (surah 3) gives distinct 2 and placeOf 2 walking down from row 1, and also 2 and 2 walking
// up from row 4 (5, then 3).
SurahWalk walkSurahs(const VerseTable& table, int from, int to, int surah) {
    // Indexed by surah number, hence one extra bit; bit 0 stays unused.
    std::bitset<kSurahTotal + 1> seen;
    SurahWalk w;
    const int step = from <= to ? 1 : -1;
    for (int r = from;; r += step) {
        const int s = surahOfRow(table.row(r), table.mode());
        if (s >= 1 && s <= kSurahTotal && !seen.test(static_cast<std::size_t>(s))) {
            seen.set(static_cast<std::size_t>(s));
            ++w.distinct;
            if (s == surah)
                w.placeOf = w.distinct;
        }
        // The test comes after the row is handled so that `to` itself is counted; from == to
        // handles that one row.
        if (r == to)
            break;
    }
    return w;
}

// Surah texts are held from index 0, so surah s is at s - 1; any number outside the list yields an
// empty text.
std::u16string surahText(const CorpusStore& corpus, int s) {
    const auto& texts = corpus.SurahTexts();
    if (s < 1 || static_cast<std::size_t>(s) > texts.size())
        return {};
    return texts[static_cast<std::size_t>(s - 1)];
}

// Writes four lines from one place. Example: place 3 of 10 gives 2 before, 7 after and reverse
// order 8; only the last line is followed by a rule.
void addPlace(StatementLines& lines, std::u16string first, std::u16string_view unitPlural,
              std::int64_t place, std::int64_t total) {
    addNumber(lines, std::move(first), place);
    addNumber(lines, std::u16string(unitPlural) + u"السابقة ", place - 1);
    addNumber(lines, std::u16string(unitPlural) + u"اللاحقة ", total - place);
    addNumberAndRule(lines, u"الترتيب العكسي ", total - place + 1);
}

void addRevelationPlace(StatementLines& lines, int surah) {
    // A revelation-place code of "1" is read as Meccan; any other value as Medinan.
    addText(lines,
            CorpusTables::SurahRevelationPlace(surah) == u"1" ? u"السورة مـكية" : u"السورة مـدنية");
}

// nullopt when the table hides the repetition column, so that column is not read.
std::optional<std::int64_t> repetitionOf(const VerseTable& table, const ResultRow& row) {
    if (!table.repetitionShown())
        return std::nullopt;
    return number(row, col::Repetition);
}

// a is the verse's number in the mushaf, b its position in the table, f its surah; a also feeds
// the part, hizb and page lookups.
StatementLines verseRowStatement(const StatementContext& ctx, int r) {
    const VerseTable& table = ctx.table;
    const ResultRow& row = table.row(r);
    const auto a = static_cast<int>(number(row, col::VerseNo));
    const std::int64_t b = number(row, positionColumn(TableMode::Verses));
    const int f = surahOfRow(row, TableMode::Verses);
    const int n = table.rowCount();
    const std::u16string& t = row[col::Text];

    StatementLines lines;
    addText(lines,
            u"        --- " +
                std::u16string(std::u16string_view(row[col::Label])
                                   .substr(std::min<std::size_t>(4, row[col::Label].size()), 20)) +
                u" الآية " + row[col::VerseInSurah] + u" ---");
    addPlace(lines, u"ترتيب الآية في المصحف ", u"الآيات ", a, kVerseTotal);
    addPlace(lines, u"ترتيب الآية في الجدول ", u"الآيات ", b, n);
    addPlace(lines, u"ترتيب السورة في المصحف ", u"السور ", f, kSurahTotal);

    // The surah's order in the table is counted from the first row down to r and, for the reverse
    // order, from the last row up to r.
    const SurahWalk down = walkSurahs(table, 1, r, f);
    const SurahWalk up = walkSurahs(table, n, r, f);
    addNumber(lines, u"ترتيب السورة في الجدول ", down.distinct);
    addNumber(lines, u"أسبقيتها ", down.placeOf);
    addNumber(lines, u"الترتيب العكسي ", up.distinct);
    addNumberAndRule(lines, u"أسبقيتها ", up.placeOf);

    addNumber(lines, u"رقم الآية ", number(row, col::VerseInSurah));
    addNumber(lines, u"الكلمات ", number(row, col::Words));
    addTextCounts(lines, ctx, t, u"الحروف  ", repetitionOf(table, row), u"التكرار  ");
    addText(lines, u"");
    addText(lines, std::u16string(kStatementRule));

    addNumber(lines, u"الجزء ", CorpusTables::PartOf(a));
    addNumber(lines, u"الحزب ", CorpusTables::HizbOf(a));
    // The first verse gets a fixed page line; every other verse asks PageOf with the numbering the
    // context selects.
    if (a == 1) {
        addText(lines, u"الصفحة 1 = 1");
    } else {
        addNumber(lines, u"الصفحة ",
                  CorpusTables::PageOf(a, ctx.modernPageNumbering ? PageNumbering::Modern
                                                                  : PageNumbering::Older));
    }
    addRevelationPlace(lines, f);
    return lines;
}

// In surah mode the Text column holds the verse count and VerseInSurah the revelation order, and
// letters are counted over the surah's full corpus text, not over the cell.
StatementLines surahRowStatement(const StatementContext& ctx, int r) {
    const VerseTable& table = ctx.table;
    const ResultRow& row = table.row(r);
    const auto a = static_cast<int>(number(row, col::SurahNo));
    const std::int64_t b = number(row, positionColumn(TableMode::Surahs));
    const std::int64_t d = number(row, col::VerseInSurah);
    const int n = table.rowCount();

    StatementLines lines;
    addText(lines, u"        --- سورة " + row[col::Label] + u" ---");
    addText(lines, u"");
    addPlace(lines, u"ترتيب السورة في المصحف ", u"السور ", a, kSurahTotal);
    addPlace(lines, u"ترتيب السورة في الجدول ", u"السور ", b, n);
    addPlace(lines, u"ترتيب النزول ", u"السور ", d, kSurahTotal);
    addNumber(lines, u"الآيات ", number(row, col::Text));
    addNumber(lines, u"الكلمات ", number(row, col::Words));
    addTextCounts(lines, ctx, surahText(ctx.corpus, a), u"الحروف  ", repetitionOf(table, row),
                  u"التكرار  ");
    addRevelationPlace(lines, a);
    return lines;
}

} // namespace

// Rows are numbered from 1; an empty table, an empty text in the first row or r outside
// 1..rowCount gives no lines.
StatementLines RowStatement(const StatementContext& ctx, int r) {
    const VerseTable& table = ctx.table;
    if (table.isEmpty() || table.row(1)[col::Text].empty() || r < 1 || r > table.rowCount())
        return {};
    return table.mode() == TableMode::Verses ? verseRowStatement(ctx, r)
                                             : surahRowStatement(ctx, r);
}

StatementLines RowsStatement(const StatementContext& ctx, int top, int bottom, bool wholeTable) {
    const VerseTable& table = ctx.table;
    if (table.isEmpty())
        return {};
    // A whole-table statement ignores the given bounds.
    if (wholeTable) {
        top = 1;
        bottom = table.rowCount();
    }
    // A selection made upward is swapped and then clamped to the table, and a range of fewer than
    // two rows (top equal to bottom) gives no lines.
    if (top > bottom)
        std::swap(top, bottom);
    top = std::max(top, 1);
    bottom = std::min(bottom, table.rowCount());
    if (bottom - top < 1)
        return {};

    const TableMode mode = table.mode();
    const bool verses = mode == TableMode::Verses;
    std::bitset<kSurahTotal + 1> surahs;
    std::int64_t words = 0, verseCount = 0, positions = 0, surahNumbers = 0, verseNumbers = 0,
                 verseNos = 0, revelation = 0, repetition = 0;
    std::u16string joined;
    for (int r = top; r <= bottom; ++r) {
        const ResultRow& row = table.row(r);
        const int s = surahOfRow(row, mode);
        if (s >= 1 && s <= kSurahTotal)
            surahs.set(static_cast<std::size_t>(s));
        words += number(row, col::Words);
        positions += number(row, positionColumn(mode));
        // s is added even when it lies outside the surah range, where the bitset above skips it.
        surahNumbers += s;
        // Repetition is always summed but passed on only when the column is shown.
        repetition += number(row, col::Repetition);
        if (verses) {
            ++verseCount;
            verseNumbers += number(row, col::VerseInSurah);
            verseNos += number(row, col::VerseNo);
        } else {
            verseCount += number(row, col::Text);
            revelation += number(row, col::VerseInSurah);
        }
        // Rows are parted by one space so that words of adjacent rows do not run together.
        if (!joined.empty())
            joined += u' ';
        joined += verses ? row[col::Text] : surahText(ctx.corpus, s);
    }
    // Trim the joined text as the rows statement counts it.
    const auto first = joined.find_first_not_of(u' ');
    joined = first == std::u16string::npos
                 ? std::u16string()
                 : joined.substr(first, joined.find_last_not_of(u' ') - first + 1);

    StatementLines lines;
    addText(lines,
            wholeTable ? u" -- بيانات كل الجدول :" : u"     -- بيانات الأسطر المحددة من الجدول --");
    addText(lines, u"");
    addNumber(lines, u"السور ", static_cast<std::int64_t>(surahs.count()));
    addNumber(lines, u"الآيات ", verseCount);
    addNumber(lines, u"مجموع التسلسل ", positions);
    addNumber(lines, u"مجموع أرقام السور ", surahNumbers);
    if (verses) {
        addNumber(lines, u"مجموع أرقام الآيات ", verseNumbers);
        addNumber(lines, u"مجموع أرقام الآيات في المصحف ", verseNos);
    } else {
        addNumber(lines, u"مجموع أرقام النزول ", revelation);
    }
    addNumber(lines, u"الكلمات ", words);
    addTextCounts(lines, ctx, joined, u"الحروف ",
                  table.repetitionShown() ? std::optional<std::int64_t>(repetition) : std::nullopt,
                  u"التكرار ");
    return lines;
}

} // namespace mizwar
