/*
 * Groups the rows of a verse table by text unit (surahs, parts, hizbs or pages) and keeps the
 * grouped rows for a grid with sorting, selection totals, row removal, number filters, search and
 * copying. Group sums each unit's verses, words, measure and, when shown, repetition in one linear
 * pass, then sorts by unit number. Each command that reorders or drops rows resets currentRow_ and
 * calls refreshBar, so savedBar_ totals the rows held. Sorting orders an index list with a stable
 * sort on a per-column field layout, and a second click on the sorted column only reverses the
 * rows. The whole-unit commands rebuild the rows from unit numbers, and SendUnitsToTable writes
 * every verse of the held units back into the verse table.
 */
#include "tools/grouping_window.h"

#include "base/missing_feature.h"
#include "corpus/corpus_store.h"
#include "corpus/corpus_tables.h"
#include "search/compiled_query.h"
#include "search/pattern_matcher.h"
#include "search/search_options.h"
#include "table/locale_order.h"
#include "table/table_cells.h"
#include "table/verse_table.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mizwar {

using cells::dec;

namespace {

// The rows' fields in the order a sort by each column compares them. The names column compares
// the names first (in the locale order), then the fields listed for it.
enum Field { Unit, Verses, Words, Measure, Repetition };
using Layout = std::array<Field, 5>;
// Each layout starts with the sorted column's field and breaks ties with the others. Sequence,
// Number and any other column fall to the default, which orders by unit number. Every layout
// contains Unit, so rows with different unit numbers never tie.
Layout layoutOf(int column) {
    switch (column) {
    case groupcol::Name:
        return {Repetition, Measure, Verses, Words, Unit};
    case groupcol::Verses:
        return {Verses, Unit, Words, Measure, Repetition};
    case groupcol::Words:
        return {Words, Unit, Verses, Measure, Repetition};
    case groupcol::Measure:
        return {Measure, Unit, Verses, Words, Repetition};
    case groupcol::Repetition:
        return {Repetition, Unit, Verses, Measure, Words};
    default:
        return {Unit, Words, Verses, Measure, Repetition};
    }
}

// Repetition is read as stored; sortRows reads it as 0 while the column is hidden.
std::int64_t fieldOf(const GroupRow& row, Field f) {
    switch (f) {
    case Unit:
        return row.number;
    case Verses:
        return row.verses;
    case Words:
        return row.words;
    case Measure:
        return row.measure;
    case Repetition:
        return row.repetition;
    }
    return 0;
}

} // namespace

// Surahs, and any value outside the switch, take the surah texts; the constructor also starts from
// these.
GroupingUnitTexts groupingUnitTexts(GroupingUnit unit) {
    switch (unit) {
    case GroupingUnit::Parts:
        return {u"تجميع جدول الآيات على شكل أجزاء", u"الأجزاء", u"الأجزاء", u"جزء", u"أجزاء"};
    case GroupingUnit::Hizbs:
        return {u"تجميع جدول الآيات على شكل أحزاب", u"الأحزاب", u"الأحزاب", u"حزب", u"أحزاب"};
    case GroupingUnit::Pages:
        return {u"تجميع جدول الآيات على شكل صفحات", u"الصفحات", u"الصفحات", u"صفحة", u"صفحات"};
    case GroupingUnit::Surahs:
        break;
    }
    return {u"تجميع جدول الآيات على شكل سُور", u"إسم السُورة", u"السُور", u"سُورة", u"سُور"};
}

// Parts and hizbs are padded to two digits and pages to three, so a part 7 is shown as 07 and page
// 7 as 007.
std::u16string groupingUnitName(GroupingUnit unit, int number) {
    switch (unit) {
    case GroupingUnit::Parts:
        return u"الجزء-" + zeroPadded(number, 2);
    case GroupingUnit::Hizbs:
        return u"الحزب-" + zeroPadded(number, 2);
    case GroupingUnit::Pages:
        return u"الصفحة-" + zeroPadded(number, 3);
    case GroupingUnit::Surahs:
        break;
    }
    return std::u16string(CorpusTables::surahName(number));
}

// texts_ starts with the surah texts; Group replaces them for the unit it is given.
GroupingWindow::GroupingWindow(const CorpusStore& corpus, Prompts& prompts,
                               CodeValueFunction codeValue)
    : corpus_(corpus), prompts_(prompts), codeValue_(std::move(codeValue)),
      texts_(groupingUnitTexts(GroupingUnit::Surahs)) {}

bool GroupingWindow::Offered(const VerseTable& table, ColumnMeasureChoice measure) {
    // A surah table, a table with fewer than two rows, or the DistinctLetters measure each make
    // grouping unavailable.
    return table.mode() == TableMode::Verses && !table.isEmpty() && table.rowCount() >= 2 &&
           measure != ColumnMeasureChoice::DistinctLetters;
}

std::u16string GroupingWindow::header(int column) const {
    // The name and measure headers follow the unit and measure of the last Group; an unknown
    // column gets an empty header.
    switch (column) {
    case groupcol::Sequence:
        return u"التسلسل";
    case groupcol::Number:
        return u"رقم السُورة";
    case groupcol::Name:
        return std::u16string(texts_.nameHeader);
    case groupcol::Verses:
        return u"عدد الآيات";
    case groupcol::Words:
        return u"عدد الكلمات";
    case groupcol::Measure:
        return std::u16string(measureCaptions(measure_).shortCaption);
    case groupcol::Repetition:
        return u"التكرار";
    default:
        return {};
    }
}

// r must be a valid row, which cell checks before calling. Sequence is the row's place plus one,
// so it changes with every sort. Hidden repetition reads as 0, and filters compare that value.
std::int64_t GroupingWindow::value(int r, int column) const {
    const GroupRow& g = row(r);
    switch (column) {
    case groupcol::Sequence:
        return r + 1;
    case groupcol::Number:
        return g.number;
    case groupcol::Verses:
        return g.verses;
    case groupcol::Words:
        return g.words;
    case groupcol::Measure:
        return g.measure;
    case groupcol::Repetition:
        return repetitionShown_ ? g.repetition : 0;
    default:
        return 0;
    }
}

std::u16string GroupingWindow::cell(int r, int column) const {
    // Out-of-range cells come back empty. Name is the only text column; the others print value().
    if (r < 0 || r >= rowCount() || column < 0 || column >= columnCount())
        return {};
    if (column == groupcol::Name)
        return groupingUnitName(unit_, row(r).number);
    return dec(value(r, column));
}

// ---- Grouping ---------------------------------------------------------------------------------

void GroupingWindow::Group(const VerseTable& table, GroupingUnit unit, PageNumbering numbering) {
    // Unit, texts, numbering, measure and repetition are taken before the rows are rebuilt, so
    // headers, names and the bar follow this grouping.
    unit_ = unit;
    texts_ = groupingUnitTexts(unit);
    numbering_ = numbering;
    measure_ = corpus_.countingOptions().columnMeasure;
    repetitionShown_ = table.repetitionShown();
    rows_.clear();
    lastFindText_.clear();
    // One pass over the rows; a unit's row is found through its number, so the pass stays linear
    // however many units there are.
    const int total = textUnitTotal(unit);
    // slot[u] is the index in rows_ of unit u's row, or -1; index 0 is unused because units count
    // from 1. Example: table rows in units 2, 5 and 2 give rows_ the units 2 then 5, and the third
    // table row adds to index 0.
    std::vector<int> slot(static_cast<std::size_t>(total) + 1, -1);
    if (!table.isEmpty()) {
        for (const ResultRow& r : table.rows()) {
            const auto v = static_cast<VerseNo>(cells::signedCellValue(r[col::VerseNo]));
            const int u = textUnitOf(unit, v, numbering);
            // Verses for which textUnitOf gives a number outside 1 to total are skipped.
            if (u < 1 || u > total)
                continue;
            int& s = slot[static_cast<std::size_t>(u)];
            if (s < 0) {
                s = static_cast<int>(rows_.size());
                rows_.push_back({u, 0, 0, 0, 0});
            }
            GroupRow& g = rows_[static_cast<std::size_t>(s)];
            g.verses += 1;
            g.words += cells::signedCellValue(r[col::Words]);
            g.measure += cells::signedCellValue(r[col::Measure]);
            // Repetition is summed only while the table shows it, so otherwise it stays 0.
            if (repetitionShown_)
                g.repetition += cells::signedCellValue(r[col::Repetition]);
        }
    }
    // Rows come out in order of first appearance in the table, so they are sorted by unit number
    // before being shown.
    sortRows(groupcol::Sequence);
    sortColumn_ = groupcol::Sequence;
    descending_ = false;
    currentRow_ = 0;
    refreshBar();
}

// ---- Sorting ----------------------------------------------------------------------------------

void GroupingWindow::sortRows(int column) {
    // Sorts a list of indexes and then rebuilds rows_ from it, so the comparator reads rows_
    // unchanged throughout.
    const Layout layout = layoutOf(column);
    const bool byName = column == groupcol::Name;
    std::vector<std::string> nameKeys;
    // Name keys are computed once per row, not on each comparison; rows whose keys are equal fall
    // back to the layout's fields.
    if (byName) {
        nameKeys.reserve(rows_.size());
        for (const GroupRow& g : rows_)
            nameKeys.push_back(localeSortKey(groupingUnitName(unit_, g.number)));
    }
    std::vector<std::size_t> order(rows_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // With repetition hidden every row reads 0 there, so that field never decides the order.
    const bool withRepetition = repetitionShown_;
    auto field = [&](std::size_t i, Field f) {
        return f == Repetition && !withRepetition ? 0 : fieldOf(rows_[i], f);
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (byName && nameKeys[a] != nameKeys[b])
            return nameKeys[a] < nameKeys[b];
        for (Field f : layout) {
            const std::int64_t x = field(a, f), y = field(b, f);
            if (x != y)
                return x < y;
        }
        // Rows equal in every field keep their previous order, because the sort is stable.
        return false;
    });
    std::vector<GroupRow> sorted;
    sorted.reserve(rows_.size());
    for (std::size_t i : order)
        sorted.push_back(rows_[i]);
    rows_ = std::move(sorted);
}

void GroupingWindow::SortBy(int column, bool numericDescending) {
    sortRows(column);
    // Only the numeric columns, from Verses to Repetition, can be sorted descending. The rows are
    // sorted ascending and then reversed, so ties come out in the reverse of their ascending
    // order.
    const bool numeric = column >= groupcol::Verses && column <= groupcol::Repetition;
    descending_ = numeric && numericDescending;
    if (descending_)
        std::reverse(rows_.begin(), rows_.end());
    sortColumn_ = column;
    currentRow_ = 0;
    refreshBar();
}

GroupingHeaderResult GroupingWindow::HeaderClick(int column, bool ctrl, bool numericDescending) {
    if (column < 0 || column >= columnCount())
        return GroupingHeaderResult::Ignored;
    if (ctrl) {
        // The repetition of repetition of a numeric column is a window not yet in the program.
        prompts_.showNotice(
            std::u16string(column == groupcol::Name ? kNotNumericColumn : kFeatureMissing));
        return GroupingHeaderResult::Refused;
    }
    // With fewer than two rows nothing is reordered, and the sort column stays as it was.
    if (rows_.size() < 2)
        return GroupingHeaderResult::Ignored;
    // A repeat click on the sorted column reverses the rows and flips descending_ for any column,
    // including Name and Sequence, which SortBy never sorts descending.
    if (column == sortColumn_) {
        std::reverse(rows_.begin(), rows_.end());
        descending_ = !descending_;
        currentRow_ = 0;
        refreshBar();
        return GroupingHeaderResult::Reversed;
    }
    SortBy(column, numericDescending);
    return GroupingHeaderResult::Sorted;
}

// ---- The information bar ----------------------------------------------------------------------

std::u16string GroupingWindow::barOf(std::size_t first, std::size_t last) const {
    // first and last are inclusive, so rows 2 to 4 count 3 units. Repetition is summed even when
    // hidden, but it appears only while shown.
    std::int64_t verses = 0, words = 0, measure = 0, repetition = 0;
    for (std::size_t i = first; i <= last && i < rows_.size(); ++i) {
        verses += rows_[i].verses;
        words += rows_[i].words;
        measure += rows_[i].measure;
        repetition += rows_[i].repetition;
    }
    std::u16string bar = std::u16string(texts_.plural) + u" " +
                         dec(static_cast<std::int64_t>(last - first + 1)) + u"    الآيات " +
                         dec(verses) + u"    الكلمات " + dec(words) +
                         std::u16string(MeasureLabel(measure_)) + dec(measure);
    if (repetitionShown_)
        bar += u"    التكرار " + dec(repetition);
    return bar;
}

void GroupingWindow::refreshBar() {
    // rows_.size() - 1 would wrap on an empty grid, so barOf is never called then. savedBar_ keeps
    // the whole-grid totals, and infoBar_ is what Select may replace.
    savedBar_ = rows_.empty() ? std::u16string() : barOf(0, rows_.size() - 1);
    infoBar_ = savedBar_;
}

void GroupingWindow::Select(int top, int bottom) {
    // The order of the two ends does not matter.
    if (top > bottom)
        std::swap(top, bottom);
    if (rows_.empty())
        return;
    // Ends are clamped, so selecting -3 to 100 in a ten-row grid totals rows 0 to 9. A one-row
    // selection shows the whole-grid totals.
    top = std::clamp(top, 0, rowCount() - 1);
    bottom = std::clamp(bottom, 0, rowCount() - 1);
    currentRow_ = top;
    infoBar_ = top == bottom
                   ? savedBar_
                   : barOf(static_cast<std::size_t>(top), static_cast<std::size_t>(bottom));
}

void GroupingWindow::setCurrentRow(int r) {
    // On an empty grid currentRow_ stays as it was.
    if (!rows_.empty())
        currentRow_ = std::clamp(r, 0, rowCount() - 1);
}

std::optional<std::u16string> GroupingWindow::edgeMessage(int r, bool forward) const {
    // Forward past the last row or back before the first gives the message; nullopt means the move
    // can go on.
    if (forward && r >= rowCount() - 1)
        return u"لا يوجد سطر بعده";
    if (!forward && r <= 0)
        return u"لا يوجد سطر قبله";
    return std::nullopt;
}

// ---- Removing and keeping rows ----------------------------------------------------------------

void GroupingWindow::ExcludeRows(int top, int bottom) {
    if (top > bottom)
        std::swap(top, bottom);
    // A block wholly outside the grid is ignored. A block partly outside is cut to the grid, so
    // excluding rows -2 to 3 removes rows 0 to 3.
    if (rows_.empty() || top >= rowCount() || bottom < 0)
        return;
    top = std::max(top, 0);
    bottom = std::min(bottom, rowCount() - 1);
    rows_.erase(rows_.begin() + top, rows_.begin() + bottom + 1);
    // The row above the removed block is current; row 1 when the block began the grid.
    currentRow_ = rows_.empty() ? 0 : std::clamp(top - 1, 0, rowCount() - 1);
    refreshBar();
}

void GroupingWindow::KeepRows(int top, int bottom) {
    if (top > bottom)
        std::swap(top, bottom);
    if (rows_.empty() || top >= rowCount() || bottom < 0)
        return;
    top = std::max(top, 0);
    bottom = std::min(bottom, rowCount() - 1);
    // The kept block becomes the whole grid; the sort column and direction are left as they were.
    rows_ = std::vector<GroupRow>(rows_.begin() + top, rows_.begin() + bottom + 1);
    currentRow_ = 0;
    refreshBar();
}

// ---- Whole units ------------------------------------------------------------------------------

void GroupingWindow::wholeUnitRows(const std::vector<int>& numbers) {
    // One row per number, in the order given. Only surahs get counts; other units keep zero
    // verses, words and measure.
    rows_.clear();
    const auto& texts = corpus_.SurahTexts();
    for (int n : numbers) {
        GroupRow g{n, 0, 0, 0, 0};
        if (unit_ == GroupingUnit::Surahs && n >= 1 &&
            static_cast<std::size_t>(n) <= texts.size()) {
            const std::u16string& text = texts[static_cast<std::size_t>(n - 1)];
            g.verses = CorpusTables::VerseCount(n);
            g.words = CountWords(text);
            // The measure is computed from the surah's whole text with the current counting
            // options and codeValue_, not summed from verse rows.
            g.measure = ColumnMeasureB(text, corpus_.countingOptions(), codeValue_);
        }
        rows_.push_back(g);
    }
    // These rows carry no repetition, so the column is hidden. Both callers pass ascending
    // numbers, so the rows are marked as sorted by sequence without a sort.
    repetitionShown_ = false;
    sortColumn_ = groupcol::Sequence;
    descending_ = false;
    currentRow_ = 0;
    refreshBar();
}

void GroupingWindow::ShowAllSurahs() {
    // Other units would get no counts in wholeUnitRows.
    if (unit_ != GroupingUnit::Surahs)
        return;
    std::vector<int> all;
    for (int s = 1; s <= kSurahTotal; ++s)
        all.push_back(s);
    wholeUnitRows(all);
}

void GroupingWindow::ShowMissingUnits() {
    const int total = textUnitTotal(unit_);
    // present[u] marks units already held, with index 0 unused. Example: holding units 1 and 3 of
    // 5 gives new rows 2, 4 and 5.
    std::vector<bool> present(static_cast<std::size_t>(total) + 1, false);
    for (const GroupRow& g : rows_)
        if (g.number >= 1 && g.number <= total)
            present[static_cast<std::size_t>(g.number)] = true;
    std::vector<int> missing;
    for (int u = 1; u <= total; ++u)
        if (!present[static_cast<std::size_t>(u)])
            missing.push_back(u);
    wholeUnitRows(missing);
}

bool GroupingWindow::SendUnitsToTable(VerseTable& table) {
    if (rows_.empty())
        return false;
    // A surah table is switched to verses first, because the rows written are verses.
    if (table.mode() != TableMode::Verses)
        table.ShowAllVerses();
    const auto bounds = textUnitBounds(unit_, numbering_);
    int n = 0;
    for (const GroupRow& g : rows_) {
        // Unit u writes verses bounds[u-1]+1 to bounds[u]; a number at or past bounds.size() is
        // skipped. Example: with bounds {0, 4, 9}, unit 2 writes verses 5 to 9.
        if (g.number < 1 || static_cast<std::size_t>(g.number) >= bounds.size())
            continue;
        for (int v = bounds[static_cast<std::size_t>(g.number - 1)] + 1;
             v <= bounds[static_cast<std::size_t>(g.number)]; ++v)
            table.setVerseRow(++n, v, corpus_.ActiveLine(v));
    }
    table.hideRepetitionColumn();
    table.keepRows(n, true);
    table.finishFill(n, false);
    // Afterwards the grid is sorted back by sequence, ascending.
    SortBy(groupcol::Sequence, false);
    return true;
}

// ---- Find and copy ----------------------------------------------------------------------------

void GroupingWindow::Find(const SearchOptions& options, bool masculine) {
    std::u16string prompt;
    switch (unit_) {
    case GroupingUnit::Surahs:
        prompt = std::u16string(u"اكتب إسم السورة المراد البحث ") + (masculine ? u"عنه" : u"عنها");
        break;
    case GroupingUnit::Parts:
        prompt = u"اكتب رقم الجزء المراد البحث عنه";
        break;
    case GroupingUnit::Hizbs:
        prompt = u"اكتب رقم الحزب المراد البحث عنه";
        break;
    case GroupingUnit::Pages:
        prompt = u"اكتب رقم الصفحة المراد البحث عنها";
        break;
    }
    const auto answer = prompts_.askText(prompt);
    // A cancelled or empty answer does nothing.
    if (!answer || answer->empty())
        return;
    int found = -1;
    if (unit_ == GroupingUnit::Surahs) {
        // Only surah searches keep the typed text; Group clears it.
        lastFindText_ = *answer;
        CompiledQuery q;
        const std::u16string pattern = CompileQuery(*answer, options, q);
        // A query that CompileQuery refuses is reported with its own notice, and the current row
        // stays.
        if (q.Refused) {
            prompts_.showNotice(q.Notice);
            return;
        }
        // The search starts at row 0, not at the current row, and stops at the first name with a
        // hit.
        for (int r = 0; r < rowCount() && found < 0; ++r) {
            MatchState state;
            if (CountPatternHits(pattern, groupingUnitName(unit_, row(r).number), false, 1, 0,
                                 options, q, state) > 0)
                found = r;
        }
    } else if (const auto n = ParseWholeNumber(*answer)) {
        for (int r = 0; r < rowCount() && found < 0; ++r)
            if (row(r).number == *n)
                found = r;
    }
    if (found < 0) {
        prompts_.showNotice(std::u16string(kNothingFound));
        return;
    }
    // Finding drops any selection's totals and shows the whole-grid bar again.
    currentRow_ = found;
    infoBar_ = savedBar_;
}

std::optional<std::u16string> GroupingWindow::CopyColumn() {
    const auto answer = prompts_.askNumber(u"أدخل رقم العمود");
    // A cancelled or empty answer copies nothing and shows no notice.
    if (!answer || answer->empty())
        return std::nullopt;
    const auto k = ParseWholeNumber(*answer);
    // Surahs number the columns as the grid does from 1; the other units leave the hidden number
    // column out, so 1 is the sequence and the others keep their own number.
    const int last = numberColumnShown() ? columnCount() : columnCount() - 1;
    if (!k || *k < 1 || *k > last) {
        prompts_.showNotice(std::u16string(kWrongColumnNumber));
        return std::nullopt;
    }
    const int column = numberColumnShown() ? static_cast<int>(*k) - 1
                       : *k == 1           ? groupcol::Sequence
                                           : static_cast<int>(*k);
    std::u16string text;
    // Each row gives one line ending in CR LF, the last one included.
    for (int r = 0; r < rowCount(); ++r) {
        text += cell(r, column);
        text += u"\r\n";
    }
    return text;
}

std::vector<std::vector<std::u16string>> GroupingWindow::shownRows() const {
    std::vector<std::vector<std::u16string>> out;
    out.reserve(rows_.size() + 1);
    // The same lambda builds the header row and each data row, so both skip the hidden number
    // column alike and stay aligned.
    const auto shown = [&](auto&& cellOf) {
        std::vector<std::u16string> line;
        for (int c = 0; c < columnCount(); ++c)
            if (c != groupcol::Number || numberColumnShown())
                line.push_back(cellOf(c));
        out.push_back(std::move(line));
    };
    shown([&](int c) { return header(c); });
    for (int r = 0; r < rowCount(); ++r)
        shown([&](int c) { return cell(r, c); });
    return out;
}

std::u16string GroupingWindow::TableText() const {
    if (rows_.empty())
        return {};
    // The dash rule is longer while the repetition column is shown.
    const std::u16string line(repetitionShown_ ? 74 : 66, u'-');
    // Lines end in CR LF. The rule is written under the sort line, under the header row and after
    // the last row.
    std::u16string text = savedBar_ + u"\r\n";
    text += u"فرز حسب " + header(sortColumn_ >= 0 ? sortColumn_ : groupcol::Number) + u"\r\n";
    text += line + u" \r\n";
    const auto rows = shownRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            text += (c == 0 ? u"" : u"\t") + rows[r][c];
        text += u"\r\n";
        if (r == 0)
            text += line + u" \r\n";
    }
    text += line + u" \r\n";
    return text;
}

// ---- Number filters ---------------------------------------------------------------------------

std::u16string GroupingWindow::fieldPrompt(int column) const {
    // Only the measure prompt varies, on whether the measure is Code; an unknown column gets an
    // empty prompt.
    switch (column) {
    case groupcol::Sequence:
        return u"المرتبة أكبر من أو يساوي";
    case groupcol::Number:
        return u"رقم السورة أكبر من أو يساوي";
    case groupcol::Verses:
        return u"عدد الآيات أكبر من أو يساوي";
    case groupcol::Words:
        return u"عدد الكلمات أكبر من أو يساوي";
    case groupcol::Measure:
        return measure_ == ColumnMeasureChoice::Code ? u"الشيفرة أكبر من أو يساوي"
                                                     : u"عدد الحروف أكبر من أو يساوي";
    case groupcol::Repetition:
        return u"التكرار أكبر من أو يساوي";
    default:
        return {};
    }
}

void GroupingWindow::Filter(NumberFilterKind kind, int column) {
    // Name holds text, so it has no number filter. An empty grid or a column out of range asks
    // nothing.
    if (column == groupcol::Name || column < 0 || column >= columnCount() || rows_.empty())
        return;
    // A cancelled prompt returns no filter and leaves the rows unchanged.
    if (const auto f = AskNumberFilter(kind, fieldPrompt(column), prompts_))
        ApplyFilter(*f, column);
}

void GroupingWindow::ApplyFilter(const NumberFilter& filter, int column) {
    if (column == groupcol::Name || column < 0 || column >= columnCount())
        return;
    std::vector<GroupRow> kept;
    // Filters compare value(), so Sequence is each row's place plus one before filtering, and
    // hidden repetition is 0. Kept rows stay in order, and an empty result empties the bar.
    for (int r = 0; r < rowCount(); ++r)
        if (filter.keeps(value(r, column)))
            kept.push_back(row(r));
    rows_ = std::move(kept);
    currentRow_ = 0;
    refreshBar();
}

// ---- The popup menu ---------------------------------------------------------------------------

GroupingMenu GroupingWindow::menu() const {
    GroupingMenu m;
    const std::u16string plural(texts_.plural), singular(texts_.singular);
    const bool surahs = unit_ == GroupingUnit::Surahs;
    // True when the grid holds some but not all units; it gates the missing-units, to-table and
    // chooser items.
    const bool incomplete = !rows_.empty() && rowCount() < textUnitTotal(unit_);
    m.findShown = rowCount() > 5;
    m.findCaption = u"البحث عن " + singular + u" في الجدول";
    m.copyColumnShown = !rows_.empty();
    m.excludeShown = rowCount() >= 2;
    m.excludeCaption = u"استثناء " + plural + u" المحددة";
    m.keepShown = !rows_.empty();
    m.keepCaption = u"اختيار " + plural + u" المحددة";
    // Offered while fewer surahs than kSurahTotal are held, including none.
    m.allSurahsShown = surahs && rowCount() < kSurahTotal;
    m.missingShown = incomplete;
    m.missingCaption = u"عرض " + plural + u" غير الموجودة في الجدول";
    m.toTableShown = incomplete;
    m.toTableCaption = u"عرض كل آيات " + plural + u" في جدول الآيات";
    m.toChooserShown = incomplete;
    m.filtersShown = !rows_.empty();
    m.filterFields.push_back({u"رقم التسلسل", groupcol::Sequence});
    m.filterFields.push_back({u"رقم " + singular, groupcol::Number});
    m.filterFields.push_back({u"عدد الآيات", groupcol::Verses});
    m.filterFields.push_back({u"عدد الكلمات", groupcol::Words});
    m.filterFields.push_back(
        {measure_ == ColumnMeasureChoice::Code ? u"الشيفرة" : u"عدد الحروف", groupcol::Measure});
    // The repetition filter is listed only while that column is shown, since value() reads it as 0
    // otherwise.
    if (repetitionShown_)
        m.filterFields.push_back({u"التكرار", groupcol::Repetition});
    return m;
}

} // namespace mizwar
