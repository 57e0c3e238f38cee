/*
 * Keeps the state of a five-grid comparison: two input groups, filled from a verse table, from a
 * word list or from a result grid, and three result grids that Compare fills. Every command that
 * changes a group ends in ClearResults, which empties the results and relabels each empty grid
 * through relabelEmptyGrids, so an empty grid's kind and title follow currentKind. Compare reduces
 * each group row to its comparison value with valueOf and matches the two value lists with
 * MatchMultisets. It then rebuilds the result rows from the matched indexes through resultRow.
 * SendToTable writes a result grid's verse or surah numbers back into a VerseTable of the same
 * mode, while a word grid is left to the caller to export.
 */
#include "tools/comparison_window.h"

#include "base/missing_feature.h"
#include "corpus/corpus_store.h"
#include "corpus/corpus_tables.h"
#include "counting/number_text.h"
#include "table/number_filter.h"
#include "table/table_cells.h"
#include "table/verse_table.h"

#include <unordered_map>
#include <utility>

namespace mizwar {

using cells::dec;

namespace {

// Verses, and any value outside the switch, fall through to Verse, the same default that
// compareKindHeader and compareButtonCaption use.
CountedNoun nounOf(CompareKind kind) {
    switch (kind) {
    case CompareKind::Surahs:
        return CountedNoun::Surah;
    case CompareKind::Words:
        return CountedNoun::Word;
    case CompareKind::Verses:
        break;
    }
    return CountedNoun::Verse;
}

// Only the two input grids count as groups; OnlyIn1, OnlyIn2 and Common are result grids.
bool isGroup(CompareGridId id) {
    return id == CompareGridId::Group1 || id == CompareGridId::Group2;
}

// Any id other than Group1 gets the second heading, so every caller checks isGroup first.
std::u16string_view groupHeading(CompareGridId group) {
    return group == CompareGridId::Group1 ? u"المجموعة 1" : u"المجموعة 2";
}

// The value a row is compared by: the verse or surah number, or the word.
std::u16string_view valueOf(const CompareRow& row, CompareKind kind) {
    // Word rows leave the Number cell empty, because FillGroupWithWords never writes it, so they
    // compare by Name. Verse and surah rows compare by the hidden Number cell. The view points
    // into the row's cell, so the row must stay unchanged while the view is in use.
    return kind == CompareKind::Words ? std::u16string_view(row[comparecol::Name])
                                      : std::u16string_view(row[comparecol::Number]);
}

} // namespace

std::u16string_view compareKindHeader(CompareKind kind) {
    switch (kind) {
    case CompareKind::Surahs:
        return u"رقم السورة";
    case CompareKind::Words:
        return u"رقم الكلمة";
    case CompareKind::Verses:
        break;
    }
    return u"رقم الآية";
}

std::u16string_view compareNameHeader(CompareKind kind) {
    return kind == CompareKind::Words ? u"الكلمة" : u"اسم السُورة";
}

std::u16string_view compareButtonCaption(CompareKind kind) {
    switch (kind) {
    case CompareKind::Surahs:
        return u"عرض السُور";
    case CompareKind::Words:
        return u"إرسال إلى ملف إكسل";
    case CompareKind::Verses:
        break;
    }
    return u"عرض الآيات";
}

std::u16string_view compareDefaultTitle(CompareGridId grid, CompareKind kind) {
    // Rows by kind (verses, surahs, words), columns by grid.
    static constexpr std::u16string_view kTitles[3][kCompareGrids] = {
        {u"آيات المجموعة 1", u"آيات المجموعة 2", u"آيات خاصة بالمجموعة 1", u"آيات خاصة بالمجموعة 2",
         u"الآيات المشتركة"},
        {u"سُور المجموعة 1", u"سُور المجموعة 2", u"سُور خاصة بالمجموعة 1", u"سُور خاصة بالمجموعة 2",
         u"السُور المشتركة"},
        {u"كلمات المجموعة 1", u"كلمات المجموعة 2", u"كلمات خاصة بالمجموعة 1",
         u"كلمات خاصة بالمجموعة 2", u"الكلمات المشتركة"},
    };
    // The enum values index the table directly: Verses, Surahs and Words are 0, 1 and 2, and the
    // grids are 0 to 4. So kind must be one of the three kinds and grid one of the five grids.
    return kTitles[static_cast<int>(kind)][static_cast<int>(grid)];
}

std::u16string compareFilledTitle(std::u16string_view heading, std::int64_t n, CompareKind kind) {
    // The phrase's noun follows the kind through nounOf, so 7 rows of a Words grid are counted as
    // words, on the line below the heading.
    return std::u16string(heading) + u"\n" + CountPhrase(n, nounOf(kind));
}

// Runs in time linear in the sizes of a and b on average, instead of scanning b for each value of
// a. Example: for a = {5, 7, 5} and b = {5, 5, 9}, the queue of 5 holds places 0 and 1. a[0] takes
// place 0, a[1] finds no 7 and goes to onlyInA, and a[2] takes place 1. So common = {0, 2},
// onlyInA = {1} and onlyInB = {2}.
MultisetMatch MatchMultisets(const std::vector<std::u16string_view>& a,
                             const std::vector<std::u16string_view>& b) {
    // Each value of b with the queue of its places, earliest first: a value of a takes the head
    // of its queue, which is the first unmatched equal value the linear search would find.
    struct Queue {
        std::vector<std::size_t> places;
        std::size_t head = 0;
    };
    // The keys are views into the strings that a and b point at, so those strings must outlive the
    // call.
    std::unordered_map<std::u16string_view, Queue> queues;
    queues.reserve(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        queues[b[i]].places.push_back(i);
    // Marks which places of b were taken, so the last pass can list the rest in b's order.
    std::vector<bool> matched(b.size(), false);
    MultisetMatch m;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto found = queues.find(a[i]);
        // When a value's queue is used up, because a holds more copies of it than b, that value of
        // a counts as unmatched.
        if (found != queues.end() && found->second.head < found->second.places.size()) {
            matched[found->second.places[found->second.head++]] = true;
            m.common.push_back(i);
        } else {
            m.onlyInA.push_back(i);
        }
    }
    for (std::size_t i = 0; i < b.size(); ++i)
        if (!matched[i])
            m.onlyInB.push_back(i);
    return m;
}

ComparisonWindow::ComparisonWindow(const CorpusStore& corpus, Prompts& prompts)
    : corpus_(corpus), prompts_(prompts) {
    // Gives every grid, all empty at first, a kind and a default title; with tableMode_ at Verses
    // and no words, that kind is Verses.
    relabelEmptyGrids();
}

bool ComparisonWindow::compareEnabled() const {
    // Only emptiness is checked here; Compare still refuses two groups of different kinds.
    return !grid(CompareGridId::Group1).empty() && !grid(CompareGridId::Group2).empty();
}

bool ComparisonWindow::replaceEnabled(CompareGridId id) const {
    return !isGroup(id) && !grid(id).empty();
}

bool ComparisonWindow::toElementListEnabled(CompareGridId id) const {
    return grid(id).kind == CompareKind::Words && !grid(id).empty();
}

std::vector<std::u16string> ComparisonWindow::words(CompareGridId id) const {
    std::vector<std::u16string> out;
    // In a verse or surah grid the Name cell holds a label, not a word; toElementListEnabled
    // limits the element-list items to word grids.
    out.reserve(grid(id).rows.size());
    for (const CompareRow& row : grid(id).rows)
        out.push_back(row[comparecol::Name]);
    return out;
}

std::vector<std::vector<std::u16string>> ComparisonWindow::shownRows(CompareGridId id) const {
    std::vector<std::vector<std::u16string>> out;
    out.reserve(grid(id).rows.size() + 1);
    // The header row always comes first, so the result holds one more row than the grid, even when
    // the grid is empty; the hidden Number column is left out.
    out.push_back({std::u16string(nameHeader(id)), std::u16string(kindHeader(id))});
    for (const CompareRow& row : grid(id).rows)
        out.push_back({row[comparecol::Name], row[comparecol::Ordinal]});
    return out;
}

CompareKind ComparisonWindow::currentKind() const {
    // Words win over the table mode as soon as either group is a word grid, so Show with a verse
    // mode still labels empty grids for words.
    if (grid(CompareGridId::Group1).kind == CompareKind::Words ||
        grid(CompareGridId::Group2).kind == CompareKind::Words)
        return CompareKind::Words;
    return tableMode_ == TableMode::Verses ? CompareKind::Verses : CompareKind::Surahs;
}

void ComparisonWindow::relabelEmptyGrids() {
    // Filled grids keep their kind and title; only empty ones follow the current kind.
    const CompareKind kind = currentKind();
    for (int g = 0; g < kCompareGrids; ++g) {
        CompareGrid& grid = grids_[static_cast<std::size_t>(g)];
        if (!grid.empty())
            continue;
        grid.kind = kind;
        grid.title = std::u16string(compareDefaultTitle(static_cast<CompareGridId>(g), kind));
    }
}

void ComparisonWindow::Show(TableMode tableMode) {
    // tableMode_ is set before relabelling because currentKind reads it.
    tableMode_ = tableMode;
    relabelEmptyGrids();
}

void ComparisonWindow::ClearResults() {
    // The groups are never cleared here; the relabel then gives the emptied result grids the
    // default titles of the current kind.
    for (CompareGridId id : {CompareGridId::OnlyIn1, CompareGridId::OnlyIn2, CompareGridId::Common})
        gridRef(id).rows.clear();
    relabelEmptyGrids();
}

void ComparisonWindow::FillGroupFromTable(CompareGridId group, const VerseTable& table) {
    // A result-grid id or an empty table is ignored, and the group and results stay as they were.
    if (!isGroup(group) || table.isEmpty())
        return;
    // The window adopts the table's mode, so grids left empty are labelled for this kind.
    tableMode_ = table.mode();
    const bool verses = table.mode() == TableMode::Verses;
    CompareGrid& g = gridRef(group);
    g.rows.clear();
    g.rows.reserve(table.rows().size());
    for (const ResultRow& r : table.rows()) {
        CompareRow row;
        // Verse rows keep the verse number hidden and show the label and verse-in-surah. Surah
        // rows use the surah number both as the hidden Number and as the shown Ordinal.
        if (verses) {
            row[comparecol::Number] = r[col::VerseNo];
            row[comparecol::Name] = r[col::Label];
            row[comparecol::Ordinal] = r[col::VerseInSurah];
        } else {
            row[comparecol::Number] = r[col::SurahNo];
            row[comparecol::Name] = r[col::Label];
            row[comparecol::Ordinal] = r[col::SurahNo];
        }
        g.rows.push_back(std::move(row));
    }
    g.kind = verses ? CompareKind::Verses : CompareKind::Surahs;
    g.title = compareFilledTitle(groupHeading(group), g.rowCount(), g.kind);
    // Earlier results no longer match the groups, so they are cleared, which also relabels the
    // empty grids.
    ClearResults();
}

void ComparisonWindow::FillGroupWithWords(CompareGridId group,
                                          const std::vector<std::u16string>& words) {
    // An empty word list is accepted. The group ends empty but of kind Words, and since
    // currentKind then sees that kind, ClearResults gives it the default word title.
    if (!isGroup(group))
        return;
    CompareGrid& g = gridRef(group);
    g.rows.clear();
    g.rows.reserve(words.size());
    int n = 0;
    for (const std::u16string& word : words) {
        CompareRow row;
        row[comparecol::Name] = word;
        // Ordinal is the word's place in the list, counted from 1. Number stays empty, which is
        // why valueOf compares words by Name.
        row[comparecol::Ordinal] = dec(++n);
        g.rows.push_back(std::move(row));
    }
    g.kind = CompareKind::Words;
    g.title = compareFilledTitle(groupHeading(group), g.rowCount(), g.kind);
    ClearResults();
}

// Builds a new row instead of copying the source row, so a verse gets its label and verse-in-surah
// from CorpusTables and a word gets its place in the result list.
CompareRow ComparisonWindow::resultRow(CompareKind kind, const CompareRow& from,
                                       int ordinal) const {
    CompareRow row;
    if (kind == CompareKind::Words) {
        row[comparecol::Name] = from[comparecol::Name];
        // Words are renumbered from 1 within the result list; the source row's own sequence number
        // is dropped.
        row[comparecol::Ordinal] = dec(ordinal);
        return row;
    }
    const auto n = ParseWholeNumber(from[comparecol::Number]);
    if (kind == CompareKind::Verses && n && *n >= 1 && *n <= kVerseTotal) {
        const auto v = static_cast<VerseNo>(*n);
        row[comparecol::Number] = dec(v);
        row[comparecol::Name] = CorpusTables::surahLabelOfSurah(CorpusTables::SurahOf(v));
        row[comparecol::Ordinal] = dec(CorpusTables::VerseInSurah(v));
        return row;
    }
    // A surah's Ordinal is its own number, as FillGroupFromTable writes it.
    if (kind == CompareKind::Surahs && n && *n >= 1 && *n <= kSurahTotal) {
        const auto s = static_cast<SurahNo>(*n);
        row[comparecol::Number] = dec(s);
        row[comparecol::Name] = std::u16string(CorpusTables::surahName(s));
        row[comparecol::Ordinal] = dec(s);
        return row;
    }
    // A number that names no verse or surah (never one the window wrote) is kept as it came.
    return from;
}

void ComparisonWindow::setResult(CompareGridId id, CompareKind kind, std::vector<CompareRow> rows) {
    CompareGrid& g = gridRef(id);
    g.rows = std::move(rows);
    g.kind = kind;
    // Result titles take the grid's default title as heading, followed by the count. An empty
    // result therefore shows a count of 0 until the next ClearResults relabels it.
    g.title = compareFilledTitle(compareDefaultTitle(id, kind), g.rowCount(), kind);
}

bool ComparisonWindow::Compare() {
    const CompareGrid& one = grid(CompareGridId::Group1);
    const CompareGrid& two = grid(CompareGridId::Group2);
    // The kind check comes first, so groups of different kinds are refused with kCannotDoThat even
    // when one of them is empty.
    if (one.kind != two.kind) {
        prompts_.showNotice(std::u16string(kCannotDoThat));
        return false;
    }
    if (one.empty() || two.empty()) {
        prompts_.showNotice(std::u16string(kCannotCompare));
        return false;
    }
    // Results are cleared only after both checks pass, so a refusal leaves earlier results in
    // place.
    ClearResults();
    const CompareKind kind = one.kind;
    std::vector<std::u16string_view> a, b;
    a.reserve(one.rows.size());
    b.reserve(two.rows.size());
    for (const CompareRow& row : one.rows)
        a.push_back(valueOf(row, kind));
    for (const CompareRow& row : two.rows)
        b.push_back(valueOf(row, kind));
    // a and b view the rows of one and two; ClearResults and setResult touch only the result
    // grids, so those views stay valid until the rows are rebuilt.
    const MultisetMatch m = MatchMultisets(a, b);
    // Numbers each result list from 1, for the Ordinal of word rows.
    const auto rowsOf = [&](const std::vector<std::size_t>& places, const CompareGrid& from) {
        std::vector<CompareRow> rows;
        rows.reserve(places.size());
        int n = 0;
        for (const std::size_t i : places)
            rows.push_back(resultRow(kind, from.rows[i], ++n));
        return rows;
    };
    setResult(CompareGridId::OnlyIn1, kind, rowsOf(m.onlyInA, one));
    setResult(CompareGridId::OnlyIn2, kind, rowsOf(m.onlyInB, two));
    // Common rows come from group 1 in group 1's order. With a = {5, 7, 5} and b = {5, 5, 9},
    // Common holds two rows of 5, OnlyIn1 holds the 7 and OnlyIn2 holds the 9.
    setResult(CompareGridId::Common, kind, rowsOf(m.common, one));
    return true;
}

CompareButtonOutcome ComparisonWindow::SendToTable(CompareGridId id, VerseTable& table) {
    const CompareGrid& g = grid(id);
    // A filled word grid is never written to the table. An empty word grid falls through to the
    // refusal below.
    if (g.kind == CompareKind::Words && !g.empty())
        return CompareButtonOutcome::ExportWords;
    const bool verses = g.kind == CompareKind::Verses;
    // Refused before the table is touched: an empty grid, or a grid whose kind does not match the
    // table's mode.
    if (g.empty() || verses != (table.mode() == TableMode::Verses)) {
        prompts_.showNotice(std::u16string(kSwitchTableKind));
        return CompareButtonOutcome::Refused;
    }
    // Only numbers that name a verse (a surah) are written, so the table never holds a row the
    // text does not have.
    const int last = verses ? kVerseTotal : kSurahTotal;
    // n counts only the rows written, so skipped numbers leave no gap in the table's row numbers.
    int n = 0;
    for (const CompareRow& row : g.rows) {
        const auto number = ParseWholeNumber(row[comparecol::Number]);
        if (!number || *number < 1 || *number > last)
            continue;
        const int k = static_cast<int>(*number);
        if (verses)
            table.setVerseRow(++n, k, corpus_.ActiveLine(k));
        else
            table.setSurahRow(++n, k);
    }
    // If every number was skipped, nothing was written and the same notice is shown.
    if (n == 0) {
        prompts_.showNotice(std::u16string(kSwitchTableKind));
        return CompareButtonOutcome::Refused;
    }
    // These calls take n, the number of rows written, not the grid's row count.
    table.hideRepetitionColumn();
    table.keepRows(n, true);
    table.finishFill(n, false);
    return CompareButtonOutcome::TableFilled;
}

void ComparisonWindow::ReplaceGroup(CompareGridId group, CompareGridId from) {
    // Only a filled result grid can be the source, so a group is never replaced by a group.
    if (!isGroup(group) || !replaceEnabled(from))
        return;
    CompareGrid& g = gridRef(group);
    const CompareGrid& source = grid(from);
    // Rows are copied before ClearResults, because the source grid is itself one of the results
    // that gets emptied.
    g.rows = source.rows;
    g.kind = source.kind;
    g.title = compareFilledTitle(groupHeading(group), g.rowCount(), g.kind);
    ClearResults();
}

} // namespace mizwar
