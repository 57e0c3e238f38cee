/*
 * Row commands of the verse table: numeric filters on a field, moves between verses and surahs,
 * neighbours, complement, removal of the selection, and a per-mode memory of keys. Most commands
 * first gather a list of keys (VerseNo or SurahNo, read by RowKey) or a keep flag per row, then
 * rewrite the rows through setVerseRow, setSurahRow or KeepRowsWhere. Each command that changes
 * rows then calls keepRows and finishFill with the new count n, calling markUnsorted in between
 * where the keys may be out of order.
 */
#include "table/row_operations.h"

#include "corpus/corpus_store.h"
#include "corpus/corpus_tables.h"
#include "counting/decimal_number.h"
#include "counting/number_text.h"
#include "counting/prime_factorisation.h"
#include "table/keep_rows.h"
#include "table/verse_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace mizwar {

namespace {

// filterFieldTexts indexes this array by the FilterField's value, so entry i must hold the field
// whose value is i.
constexpr std::array<FilterFieldTexts, 9> kFields = {{
    {FilterField::Position, u"رقم التسلسل", u"رقم التسلسل أكبر من أو يساوي", "position"},
    {FilterField::Surah, u"رقم السورة", u"رقم السورة أكبر من أو يساوي", "surah"},
    {FilterField::Verse, u"رقم الآية", u"رقم الآية أكبر من أو يساوي", "verse"},
    {FilterField::Revelation, u"ترتيب النزول", u"ترتيب النزول أكبر من أو يساوي", "revelation"},
    {FilterField::VerseCount, u"عدد آيات السور", u"عدد الآيات أكبر من أو يساوي", "verses"},
    {FilterField::Words, u"عدد الكلمات", u"عدد الكلمات أكبر من أو يساوي", "words"},
    {FilterField::Measure, u"عدد الحروف", u"عدد الحروف أكبر من أو يساوي", "measure"},
    {FilterField::Percentage, u"النسبة المئوية", u"النسبة المئوية أكبر من أو يساوي", "percentage"},
    {FilterField::Repetition, u"التكرار", u"عدد التكرار أكبر من أو يساوي", "repetition"},
}};

// Range and Outside take two bounds; the divisibility kinds take one divisor, and Prime takes
// none.
bool isRange(NumberFilterKind kind) {
    return kind == NumberFilterKind::Range || kind == NumberFilterKind::Outside;
}

// Strips only spaces and tabs, the same blanks ParseWholeNumber skips.
std::u16string_view trimmed(std::u16string_view text) {
    while (!text.empty() && (text.front() == u' ' || text.front() == u'\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == u' ' || text.back() == u'\t'))
        text.remove_suffix(1);
    return text;
}

std::optional<double> decimalAnswer(std::u16string_view text) {
    return ReadDecimalNumber(trimmed(text));
}

// The value of a row's field; nothing when its cell does not read as a number.
std::optional<double> fieldValue(const VerseTable& table, int r, FilterField field) {
    const bool verses = table.mode() == TableMode::Verses;
    std::u16string_view cell;
    switch (field) {
    case FilterField::Position:
        cell = table.cell(r, positionColumn(table.mode()));
        break;
    case FilterField::Surah:
        // In verse mode the surah number is the first three characters of the label: "002-البقرة"
        // gives "002", which reads as 2.
        cell = verses ? std::u16string_view(table.cell(r, col::Label)).substr(0, 3)
                      : std::u16string_view(table.cell(r, col::SurahNo));
        break;
    case FilterField::Verse:
    // Column 3 holds the verse number within its surah in verse mode and the revelation order in
    // surah mode. filterFieldOffered offers Verse only in the first mode and Revelation only in
    // the second.
    case FilterField::Revelation:
        cell = table.cell(r, col::VerseInSurah);
        break;
    case FilterField::VerseCount:
        // In surah mode the Text column holds the surah's verse count, and VerseCount is offered
        // in no other mode.
        cell = table.cell(r, col::Text);
        break;
    case FilterField::Words:
        cell = table.cell(r, col::Words);
        break;
    case FilterField::Measure:
        cell = table.cell(r, col::Measure);
        break;
    case FilterField::Percentage:
        // Only the percentage is read as a decimal; every other field must be a whole number, so a
        // cell such as "12.5" in any other column makes ApplyFilter refuse.
        return decimalAnswer(table.cell(r, col::Percentage));
    case FilterField::Repetition:
        cell = table.cell(r, col::Repetition);
        break;
    }
    const auto whole = ParseWholeNumber(cell);
    if (!whole)
        return std::nullopt;
    return static_cast<double>(*whole);
}

} // namespace

std::u16string_view modeItemsWord(TableMode mode) {
    return mode == TableMode::Verses ? u"آيات" : u"سُور";
}

std::u16string_view modeItemWord(TableMode mode) {
    return mode == TableMode::Verses ? u"آية" : u"سُورة";
}

// Keys of a mode run from 1 to this value; the presence tables below are sized lastItemOf + 1 so
// they can be indexed by key.
int lastItemOf(TableMode mode) {
    return mode == TableMode::Verses ? kVerseTotal : kSurahTotal;
}

int RowKey(const VerseTable& table, int r) {
    // Rows are numbered from 1; an empty table or a row outside 1..rowCount gives key 0.
    if (table.isEmpty() || r < 1 || r > table.rowCount())
        return 0;
    return static_cast<int>(DigitsToInt(table.cell(r, numberColumn(table.mode()))));
}

int rowSurah(const VerseTable& table, int r) {
    if (table.isEmpty() || r < 1 || r > table.rowCount())
        return 0;
    // In surah mode the row key already is the surah number; in verse mode the number comes from
    // the label's first three characters.
    if (table.mode() == TableMode::Surahs)
        return RowKey(table, r);
    return static_cast<int>(
        DigitsToInt(std::u16string_view(table.cell(r, col::Label)).substr(0, 3)));
}

std::span<const FilterFieldTexts> filterFields() {
    return kFields;
}

const FilterFieldTexts& filterFieldTexts(FilterField field) {
    return kFields[static_cast<std::size_t>(field)];
}

// Offers a field only where its column carries it: Verse in verse mode, Revelation and VerseCount
// in surah mode, Percentage only with two bounds, and Repetition only while that column is shown.
bool filterFieldOffered(FilterField field, NumberFilterKind kind, const VerseTable& table) {
    const bool verses = table.mode() == TableMode::Verses;
    switch (field) {
    case FilterField::Verse:
        return verses;
    case FilterField::Revelation:
    case FilterField::VerseCount:
        return !verses;
    case FilterField::Percentage:
        return isRange(kind);
    case FilterField::Repetition:
        return table.repetitionShown();
    default:
        return true;
    }
}

bool RowFilter::keeps(double value) const {
    switch (kind) {
    case NumberFilterKind::Range:
        return low <= value && value <= high;
    case NumberFilterKind::Outside:
        return value < low || value > high;
    case NumberFilterKind::Divisible:
    case NumberFilterKind::NotDivisible: {
        // A fraction, or a divisor not above zero, counts as not divisible: 7.5 with divisor 3 is
        // kept by NotDivisible and dropped by Divisible.
        if (divisor <= 0 || std::floor(value) != value)
            return kind == NumberFilterKind::NotDivisible;
        const bool divisible = static_cast<std::int64_t>(value) % divisor == 0;
        return divisible == (kind == NumberFilterKind::Divisible);
    }
    case NumberFilterKind::Prime:
        // Only a whole value can be prime, so 7.0 is tested and 7.5 is dropped.
        return std::floor(value) == value && IsPrime(static_cast<std::int64_t>(value));
    }
    return false;
}

std::optional<RowFilter> MakeRowFilter(NumberFilterKind kind, FilterField field,
                                       std::u16string_view first, std::u16string_view second,
                                       std::u16string& refusal) {
    // refusal is cleared first so that an empty refusal after a failure means an unanswered
    // question, for which FilterRows shows no notice.
    refusal.clear();
    RowFilter f;
    f.kind = kind;
    f.field = field;
    if (kind == NumberFilterKind::Prime)
        return f;
    if (first.empty())
        return std::nullopt;
    // The trimmed answers are kept in first and second, while the readers below take the raw text
    // and skip blanks themselves.
    f.first = std::u16string(trimmed(first));
    if (!isRange(kind)) {
        // Only the exact answer "0" gets kNotPositiveDivisor here; " 0" or "-0" also reads as 0
        // and is refused just below with kNotANumber.
        if (first == u"0") {
            refusal = std::u16string(kNotPositiveDivisor);
            return std::nullopt;
        }
        // The divisor is read as a whole number, so "2.5" is refused with kNotANumber, while the
        // bounds below accept decimals.
        const auto d = ParseWholeNumber(first);
        if (!d || *d == 0) {
            refusal = std::u16string(kNotANumber);
            return std::nullopt;
        }
        // A divisor below zero is no natural number either.
        if (*d < 0) {
            refusal = std::u16string(kNotPositiveDivisor);
            return std::nullopt;
        }
        f.divisor = *d;
        return f;
    }
    if (second.empty())
        return std::nullopt;
    f.second = std::u16string(trimmed(second));
    if (second == u"0") {
        refusal = std::u16string(kNotPositiveDivisor);
        return std::nullopt;
    }
    const auto a = decimalAnswer(first);
    const auto b = decimalAnswer(second);
    if (!a || !b) {
        refusal = std::u16string(kNotANumber);
        return std::nullopt;
    }
    // Bounds typed in either order are stored as low <= high.
    f.low = std::min(*a, *b);
    f.high = std::max(*a, *b);
    return f;
}

// ---- Commands -----------------------------------------------------------------------------------

std::vector<int> RowOperations::rowKeys() const {
    // Keys come in the table's current row order; an empty table gives none.
    std::vector<int> keys;
    if (table_.isEmpty())
        return keys;
    keys.reserve(static_cast<std::size_t>(table_.rowCount()));
    for (int r = 1; r <= table_.rowCount(); ++r)
        keys.push_back(RowKey(table_, r));
    return keys;
}

void RowOperations::showKeys(const std::vector<int>& keys) {
    // Rows 1..n are overwritten in the order of keys, and a verse row takes as its text the line
    // corpus_.ActiveLine gives for its key.
    const bool verses = table_.mode() == TableMode::Verses;
    int n = 0;
    for (int k : keys) {
        if (verses)
            table_.setVerseRow(++n, k, corpus_.ActiveLine(k));
        else
            table_.setSurahRow(++n, k);
    }
    // Rows rebuilt from keys are shown without the repetition column.
    table_.hideRepetitionColumn();
    table_.keepRows(n, true);
    // The arrow names the mushaf order only when the rows come in it.
    if (n > 0 && !std::is_sorted(keys.begin(), keys.end()))
        table_.markUnsorted();
    table_.finishFill(n, false);
}

void RowOperations::showVersesOfSurahs(const std::vector<int>& surahs) {
    // Each surah expands to its verses FirstVerseOf(s) .. FirstVerseOf(s) + VerseCount(s) - 1,
    // surah by surah in the order given; for example, a surah starting at verse 8 with 286 verses
    // adds 8..293.
    std::vector<int> verses;
    for (int s : surahs) {
        const int first = CorpusTables::FirstVerseOf(s);
        for (int v = first; v < first + CorpusTables::VerseCount(s); ++v)
            verses.push_back(v);
    }
    showKeys(verses);
}

bool RowOperations::ShowSurahVerses(bool selectedOnly) {
    if (table_.isEmpty())
        return false;
    const int top = selectedOnly ? table_.selectionTop() : 1;
    const int bottom = selectedOnly ? table_.selectionBottom() : table_.rowCount();
    std::vector<int> surahs;
    // seen drops repeated surahs, so each surah is listed once, at its first occurrence among the
    // rows.
    std::vector<bool> seen(static_cast<std::size_t>(kSurahTotal) + 1, false);
    for (int r = top; r <= bottom; ++r) {
        const int s = rowSurah(table_, r);
        if (s < 1 || s > kSurahTotal || seen[static_cast<std::size_t>(s)])
            continue;
        seen[static_cast<std::size_t>(s)] = true;
        surahs.push_back(s);
    }
    // This must come before showVersesOfSurahs, because showKeys chooses setVerseRow or
    // setSurahRow by the table's mode at the moment it runs.
    if (table_.mode() == TableMode::Surahs)
        table_.ShowAllVerses();
    showVersesOfSurahs(surahs);
    return true;
}

bool RowOperations::ShowAbsentSurahVerses() {
    if (table_.isEmpty() || table_.mode() != TableMode::Verses)
        return false;
    // Marks every surah that has a row; the unmarked ones are then listed in ascending order. When
    // all surahs are present, the table is refilled with no rows.
    std::vector<bool> present(static_cast<std::size_t>(kSurahTotal) + 1, false);
    for (int r = 1; r <= table_.rowCount(); ++r) {
        const int s = rowSurah(table_, r);
        if (s >= 1 && s <= kSurahTotal)
            present[static_cast<std::size_t>(s)] = true;
    }
    std::vector<int> absent;
    for (int s = 1; s <= kSurahTotal; ++s)
        if (!present[static_cast<std::size_t>(s)])
            absent.push_back(s);
    showVersesOfSurahs(absent);
    return true;
}

bool RowOperations::ShowSurahsOfRows() {
    if (table_.isEmpty() || table_.mode() != TableMode::Verses)
        return false;
    std::vector<int> surahs;
    std::vector<std::int64_t> sums(static_cast<std::size_t>(kSurahTotal) + 1, 0);
    std::vector<bool> seen(static_cast<std::size_t>(kSurahTotal) + 1, false);
    for (int r = 1; r <= table_.rowCount(); ++r) {
        const int s = rowSurah(table_, r);
        if (s < 1 || s > kSurahTotal)
            continue;
        // Each verse row adds its repetition cell to its surah's sum, so a surah row shows the
        // total hits of its verses.
        sums[static_cast<std::size_t>(s)] += DigitsToInt(table_.cell(r, col::Repetition));
        if (!seen[static_cast<std::size_t>(s)]) {
            seen[static_cast<std::size_t>(s)] = true;
            surahs.push_back(s);
        }
    }
    // Whether the repetition column was shown is read before ShowAllSurahs, and afterwards decides
    // whether the sums are shown.
    const bool counted = table_.repetitionShown();
    table_.ShowAllSurahs();
    int n = 0;
    for (int s : surahs) {
        table_.setSurahRow(++n, s);
        table_.setRepetition(n, sums[static_cast<std::size_t>(s)]);
    }
    // The sums of a search's counts are shown with the surahs.
    if (counted)
        table_.showRepetitionColumn();
    table_.keepRows(n, false);
    if (n > 0 && !std::is_sorted(surahs.begin(), surahs.end()))
        table_.markUnsorted();
    table_.finishFill(n, false);
    return true;
}

bool RowOperations::ShowNeighbours(bool previous) {
    if (table_.isEmpty())
        return false;
    const int last = lastItemOf(table_.mode());
    std::vector<int> keys;
    for (int k : rowKeys()) {
        // The first key has no previous and the last has no next, so they drop out: rows 1, 5 and
        // 9 asked for their previous give 4 and 8.
        if (previous ? k <= 1 : k >= last)
            continue;
        keys.push_back(previous ? k - 1 : k + 1);
    }
    // Sorting puts the result in ascending order, so showKeys never marks it unsorted.
    std::sort(keys.begin(), keys.end());
    showKeys(keys);
    return true;
}

bool RowOperations::ShowComplement() {
    if (table_.isEmpty())
        return false;
    const int last = lastItemOf(table_.mode());
    // Keys outside 1..last are ignored, and every missing key is listed in ascending order.
    std::vector<bool> present(static_cast<std::size_t>(last) + 1, false);
    for (int k : rowKeys())
        if (k >= 1 && k <= last)
            present[static_cast<std::size_t>(k)] = true;
    std::vector<int> keys;
    for (int k = 1; k <= last; ++k)
        if (!present[static_cast<std::size_t>(k)])
            keys.push_back(k);
    showKeys(keys);
    return true;
}

bool RowOperations::RemoveRows(bool exclude) {
    if (table_.isEmpty())
        return false;
    const int top = table_.selectionTop();
    const int bottom = table_.selectionBottom();
    // KeepRowsWhere asks about the rows from the top down, once each.
    int r = 0;
    // Keeps a row when its being in the selection differs from exclude: with exclude the selected
    // rows are removed, otherwise only they stay.
    const int n = KeepRowsWhere(table_, [&r, top, bottom, exclude](const ResultRow&) {
        ++r;
        const bool selected = r >= top && r <= bottom;
        return selected != exclude;
    });
    table_.keepRows(n, false);
    if (n > 0) {
        // After a removal the row just above the removed rows is current.
        const int current = exclude && top > 1 ? top - 1 : 1;
        table_.ShowRow(current);
        table_.setSelection(current, current);
    }
    table_.finishFill(n, false);
    return true;
}

std::optional<RowFilter> RowOperations::FilterRows(NumberFilterKind kind, FilterField field,
                                                   Prompts& prompts) {
    std::u16string first, second;
    if (kind != NumberFilterKind::Prime) {
        // A range asks the field's own first question and a divisibility asks kDivisorPrompt;
        // Prime asks nothing.
        const auto a = prompts.askText(
            std::u16string(isRange(kind) ? filterFieldTexts(field).prompt : kDivisorPrompt));
        if (!a || a->empty())
            return std::nullopt;
        first = *a;
    }
    if (isRange(kind)) {
        // A first bound that is no number is refused before the second question.
        if (!decimalAnswer(first)) {
            prompts.showNotice(std::u16string(kNotANumber));
            return std::nullopt;
        }
        const auto b = prompts.askText(std::u16string(kUpperBoundPrompt));
        if (!b || b->empty())
            return std::nullopt;
        second = *b;
    }
    std::u16string refusal;
    auto filter = MakeRowFilter(kind, field, first, second, refusal);
    // MakeRowFilter and ApplyFilter both write refusal. A filter that cannot be applied is not
    // returned, and an empty refusal, as for an empty table, shows no notice.
    if (filter && !ApplyFilter(*filter, refusal))
        filter.reset();
    if (!filter && !refusal.empty())
        prompts.showNotice(refusal);
    return filter;
}

bool RowOperations::ApplyFilter(const RowFilter& filter, std::u16string& refusal) {
    refusal.clear();
    if (table_.isEmpty())
        return false;
    // Every value is read before any row moves, so a cell that cannot be read changes nothing.
    std::vector<bool> keep;
    keep.reserve(static_cast<std::size_t>(table_.rowCount()));
    for (int r = 1; r <= table_.rowCount(); ++r) {
        const auto value = fieldValue(table_, r, filter.field);
        if (!value) {
            refusal = std::u16string(kNotANumber);
            return false;
        }
        keep.push_back(filter.keeps(*value));
    }
    std::size_t i = 0;
    // KeepRowsWhere asks about the rows from the top down, once each, so i walks keep in the same
    // order it was filled.
    const int n = KeepRowsWhere(table_, [&i, &keep](const ResultRow&) { return keep[i++]; });
    table_.keepRows(n, false);
    table_.finishFill(n, false);
    return true;
}

bool RowOperations::MemorySave() {
    if (table_.isEmpty())
        return false;
    // Adds every row's key to the current mode's memory; keys marked earlier stay marked.
    for (int k : rowKeys())
        memory_.set(table_.mode(), k);
    return true;
}

bool RowOperations::MemoryShow() {
    // Replaces the rows with the marked keys in the order memory_.marked gives them; showKeys
    // marks the table unsorted if that order is not ascending.
    showKeys(memory_.marked(table_.mode()));
    return true;
}

bool RowOperations::MemoryAddToTable() {
    const TableMode mode = table_.mode();
    // present is sized to the mode's last key and indexed by each marked key, so every marked key
    // must lie in 1..lastItemOf(mode).
    std::vector<bool> present(static_cast<std::size_t>(lastItemOf(mode)) + 1, false);
    for (int k : rowKeys())
        if (k >= 1 && k <= lastItemOf(mode))
            present[static_cast<std::size_t>(k)] = true;
    // Marked keys not already in the table are appended after its existing rows, which is why the
    // table is marked unsorted below.
    int n = table_.isEmpty() ? 0 : table_.rowCount();
    for (int k : memory_.marked(mode)) {
        if (present[static_cast<std::size_t>(k)])
            continue;
        if (mode == TableMode::Verses)
            table_.setVerseRow(++n, k, corpus_.ActiveLine(k));
        else
            table_.setSurahRow(++n, k);
    }
    table_.hideRepetitionColumn();
    table_.keepRows(n, false);
    table_.markUnsorted();
    table_.finishFill(n, false);
    return true;
}

bool RowOperations::MemoryClear() {
    // Clears only the memory of the current mode.
    memory_.clear(table_.mode());
    return true;
}

} // namespace mizwar
