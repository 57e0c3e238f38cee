/*
 * Implements the menu's comparing searches. Each public search gathers Row values, from
 * RowsToSearch or from the table itself through rowsOf. It then either groups them by a key with
 * groupRows or tests each row, and only afterwards rewrites the table from row 1 and ends with
 * finished, which passes the row count to FinishSearchRows. SingularRows, SameFirstAndLastLetter,
 * RepeatedVerses and RowsWithoutRepeats clear the table's rootSearchResult option before writing;
 * IdenticalVerses leaves it, and ContainingVerses hands all its work to TextSearch. LastLetterOf,
 * FirstWordOf and LastWordOf feed the singular-row keys, and AlikeVersesMenuState only builds
 * captions and enabled flags.
 */
#include "search/alike_verses.h"

#include "corpus/corpus_store.h"
#include "counting/counting_primitives.h"
#include "counting/letter_classes.h"
#include "counting/number_text.h"
#include "search/char_flags.h"
#include "search/search_options.h"
#include "search/search_state.h"
#include "table/verse_table.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace mizwar {

// Walks back from the end over at most the last 9 characters and returns the first one LetterChar
// accepts other than U+06E6, passing over the rest. An empty text, or one with no such letter in
// its last 9 characters, gives a space, so all such texts share one LastLetter key.
char16_t LastLetterOf(std::u16string_view text) {
    const std::size_t from = text.size() > 9 ? text.size() - 9 : 0;
    for (std::size_t i = text.size(); i > from; --i) {
        const char16_t c = text[i - 1];
        if (LetterChar(c) && c != u'\u06E6')
            return c;
    }
    return u' ';
}

namespace {

// A word character for FirstWordOf and LastWordOf: a letter or a mark that search_chars::isMarks9
// accepts.
bool wordChar(char16_t c) {
    return search_chars::isLetter(c) || search_chars::isMarks9(c);
}

} // namespace

// Finds the first word character within the first 100 characters, then the end of its run. With
// none, start and end both sit at head's end, and the substring from head.size() is empty, not out
// of range.
std::u16string_view FirstWordOf(std::u16string_view text) {
    const std::u16string_view head = text.substr(0, 100);
    const auto start = std::find_if(head.begin(), head.end(), wordChar);
    const auto end = std::find_if_not(start, head.end(), wordChar);
    return head.substr(static_cast<std::size_t>(start - head.begin()),
                       static_cast<std::size_t>(end - start));
}

// Trims non-word characters off the end of the last 100 characters, then walks back over the run
// before them. For a tail "ab c." end stops after c and start lands on c, giving "c"; with no word
// character both reach 0 and the result is empty.
std::u16string_view LastWordOf(std::u16string_view text) {
    const std::u16string_view tail = text.substr(text.size() > 100 ? text.size() - 100 : 0);
    std::size_t end = tail.size();
    while (end > 0 && !wordChar(tail[end - 1]))
        --end;
    std::size_t start = end;
    while (start > 0 && wordChar(tail[start - 1]))
        --start;
    return tail.substr(start, end - start);
}

namespace {

// One row looked at: its VerseNo (SurahNo), its text and, for a row of the table, its cells.
struct Row {
    // The verse number in verse mode, the surah number in surah mode; a row from the table has
    // passed the range check in rowsOf.
    int number = 0;
    std::u16string text;
    // Points into the table's rows while they are being read; null for a row from RowsToSearch,
    // which makes keyOf compute Number, Words and Measure instead of reading cells.
    const ResultRow* cells = nullptr;
};

// With inTable false every row RowsToSearch gives is taken. Otherwise each table row's number
// column is parsed, and rows outside 1..kVerseTotal (verses) or 1..kSurahTotal (surahs) are
// dropped; a surah row's text is the corpus's whole surah text, not a table cell.
std::vector<Row> rowsOf(const SearchContext& s, bool inTable) {
    std::vector<Row> rows;
    const bool verses = s.table.mode() == TableMode::Verses;
    if (!inTable) {
        for (const RowToSearch& r : RowsToSearch(s, false))
            rows.push_back({r.number, r.text, nullptr});
        return rows;
    }
    if (s.table.isEmpty())
        return rows;
    for (const ResultRow& r : s.table.rows()) {
        const auto n = static_cast<int>(DigitsToInt(r[numberColumn(s.table.mode())]));
        if (verses && n >= 1 && n <= kVerseTotal)
            rows.push_back({n, r[col::Text], &r});
        else if (!verses && n >= 1 && n <= kSurahTotal)
            rows.push_back({n, s.corpus.SurahTexts()[static_cast<std::size_t>(n - 1)], &r});
    }
    return rows;
}

// The root entries of a row, in word order.
std::vector<std::u16string_view> rootEntriesOf(const SearchContext& s, int number) {
    std::vector<std::u16string_view> entries;
    if (s.table.mode() == TableMode::Verses) {
        s.corpus.appendWordEntriesOfVerse(true, number, entries);
    } else {
        // A surah's entries are its verses' entries in turn, from FirstVerseOf through VerseCount
        // verses, so the first and last entries are the surah's first and last roots.
        const VerseNo first = CorpusTables::FirstVerseOf(number);
        for (VerseNo v = first; v < first + CorpusTables::VerseCount(number); ++v)
            s.corpus.appendWordEntriesOfVerse(true, v, entries);
    }
    return entries;
}

// Builds the text that groupRows compares. Number, Words and Measure come from the cells for a
// table row and are otherwise computed as decimal text; in surah mode Number reads the col::Text
// cell where the computed branch uses VerseCount. FirstLetter of an empty text is empty, and in
// the root state a row with no root entries gets an empty word, so all such rows share one group.
std::u16string keyOf(SearchContext& s, SingularKey key, const Row& row) {
    const bool verses = s.table.mode() == TableMode::Verses;
    const auto& counts = s.corpus.CorpusCounts();
    const auto index = static_cast<std::size_t>(row.number - 1);
    switch (key) {
    case SingularKey::Text:
        return row.text;
    case SingularKey::Number:
        if (row.cells)
            return (*row.cells)[verses ? col::VerseInSurah : col::Text];
        return DecimalText(verses ? CorpusTables::VerseInSurah(row.number)
                                  : CorpusTables::VerseCount(row.number));
    case SingularKey::Words:
        if (row.cells)
            return (*row.cells)[col::Words];
        return DecimalText(verses ? counts.verses[index].words : counts.surahs[index].words);
    case SingularKey::Measure:
        if (row.cells)
            return (*row.cells)[col::Measure];
        return DecimalText(
            ColumnMeasure(row.text, s.corpus.countingOptions(), s.table.hooks().codeValue));
    case SingularKey::FirstLetter:
        return row.text.substr(0, 1);
    case SingularKey::LastLetter:
        return std::u16string(1, LastLetterOf(row.text));
    case SingularKey::FirstWord:
    case SingularKey::LastWord: {
        const bool first = key == SingularKey::FirstWord;
        if (s.options.rootSearchState()) {
            const auto entries = rootEntriesOf(s, row.number);
            if (entries.empty())
                return {};
            return std::u16string(first ? entries.front() : entries.back());
        }
        return std::u16string(first ? FirstWordOf(row.text) : LastWordOf(row.text));
    }
    }
    return {};
}

// Writes row n of the table (its text for a verse) with no hits.
void writeRow(SearchContext& s, int n, const Row& row) {
    if (s.table.mode() == TableMode::Verses)
        s.table.setVerseRow(n, row.number, row.text);
    else
        s.table.setSurahRow(n, row.number);
}

// The count of a group written where the group's size goes: column 9 of a verse, 8 of a surah.
void writeGroupSize(SearchContext& s, int n, std::int64_t size) {
    if (s.table.mode() == TableMode::Verses)
        s.table.setCell(n, col::Spare, DecimalText(size));
    else
        s.table.setRepetition(n, size);
}

// Marks the search as run, records the n rows written and whether a count column was filled, and
// hands both to FinishSearchRows.
TextSearchResult finished(SearchContext& s, int n, bool countWritten) {
    TextSearchResult result;
    result.searched = true;
    result.rowsAdded = n;
    result.countWritten = countWritten;
    FinishSearchRows(s.table, n, countWritten, false);
    return result;
}

// The texts of `rows` in groups of equal keys, in order of first appearance: for each row, the
// index of its group, and each group's size.
struct Groups {
    // groupOf[i] is row i's group, sizes[k] the rows in group k and firstRow[k] the index of its
    // first row; groups are numbered in order of first appearance.
    std::vector<std::size_t> groupOf;
    std::vector<std::int64_t> sizes;
    std::vector<std::size_t> firstRow;
};

// A group index is assigned when try_emplace first inserts its key. Keys A, B, A give groupOf {0,
// 1, 0}, sizes {2, 1} and firstRow {0, 1}.
template <class KeyOf> Groups groupRows(const std::vector<Row>& rows, KeyOf keyOf) {
    Groups g;
    std::unordered_map<std::u16string, std::size_t> index;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto [at, fresh] = index.try_emplace(keyOf(rows[i]), g.sizes.size());
        if (fresh) {
            g.sizes.push_back(0);
            g.firstRow.push_back(i);
        }
        ++g.sizes[at->second];
        g.groupOf.push_back(at->second);
    }
    return g;
}

} // namespace

// An empty table with inTable shows the no-rows notice and returns an empty result. Rows are
// collected and grouped before any writing, since the table feeds both the keys and the Row cells
// pointers; only rows alone in their group are written, each with a group size of 1.
TextSearchResult SingularRows(SearchContext s, SingularKey key, bool inTable) {
    if (inTable && s.table.isEmpty()) {
        s.prompts.showNotice(std::u16string(kNoRowsToSearch));
        return {};
    }
    const std::vector<Row> rows = rowsOf(s, inTable);
    const auto g = groupRows(rows, [&](const Row& r) { return keyOf(s, key, r); });
    std::vector<Row> kept;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (g.sizes[g.groupOf[i]] == 1)
            kept.push_back(rows[i]);
    s.table.options().rootSearchResult = false;
    int n = 0;
    for (const Row& r : kept) {
        writeRow(s, ++n, r);
        writeGroupSize(s, n, 1);
    }
    TextSearchResult result = finished(s, n, false);
    // Hiding the count column empties the first row's count, where a surah keeps its group's
    // size.
    if (n > 0)
        writeGroupSize(s, 1, 1);
    return result;
}

// Compares each of the kVerseTotal verses' ActiveLine with the displayed text and writes every
// match, copying onto it the repetition and hit cells of the current row. The count column keeps
// whatever repetitionShown reported before writing.
TextSearchResult IdenticalVerses(SearchContext s) {
    VerseTable& table = s.table;
    if (table.mode() != TableMode::Verses || table.isEmpty())
        return {};
    const std::u16string text = table.display().text;
    // The current row is clamped into 1..rowCount, and shown is a copy, so rewriting row 1 cannot
    // change the cells copied to later rows.
    const ResultRow shown = table.row(std::clamp(table.currentRow(), 1, table.rowCount()));
    const bool countShown = table.repetitionShown();
    int n = 0;
    for (int v = 1; v <= kVerseTotal; ++v) {
        if (s.corpus.ActiveLine(v) != text)
            continue;
        table.setVerseRow(++n, v, text);
        table.setCell(n, col::Repetition, shown[col::Repetition]);
        table.setHitList(n, shown[col::Hits]);
    }
    return finished(s, n, countShown);
}

// Runs the displayed text through TextSearch with exact matching forced for the call; the length
// limit passed is at least the text's own length, so a long verse is never cut to
// kMaxMainPartLength.
TextSearchResult ContainingVerses(SearchContext s) {
    VerseTable& table = s.table;
    if (table.mode() != TableMode::Verses || table.isEmpty())
        return {};
    const std::u16string text = table.display().text;
    ForcedExactScope exact(s.options, false);
    return TextSearch(s, text, false, false, false, std::max(text.size(), kMaxMainPartLength));
}

// Keeps the table verses whose first character equals LastLetterOf their text; an empty text is
// skipped before front() is read. One TextSearcher per letter is built on first need and reused
// from the map, all rows share one MatchState, and its HitList is copied right after each test.
// The result is marked as a word-search result with its count column written.
TextSearchResult SameFirstAndLastLetter(SearchContext s) {
    VerseTable& table = s.table;
    if (table.mode() != TableMode::Verses || table.isEmpty())
        return {};
    const std::vector<Row> rows = rowsOf(s, true);
    ForcedLooseScope loose(s.options);
    std::map<char16_t, std::unique_ptr<TextSearcher>> searchers;
    struct Kept {
        Row row;
        std::int64_t count;
        std::u16string hits;
    };
    std::vector<Kept> kept;
    MatchState state;
    for (const Row& r : rows) {
        const char16_t last = LastLetterOf(r.text);
        if (r.text.empty() || r.text.front() != last)
            continue;
        auto& searcher = searchers[last];
        if (!searcher)
            searcher = std::make_unique<TextSearcher>(std::u16string(1, last), s.options);
        const RowVerdict v = searcher->test(r.text, state);
        kept.push_back({r, v.count, state.HitList});
    }
    s.state.wordSearchResult = true;
    table.options().rootSearchResult = false;
    int n = 0;
    for (const Kept& k : kept) {
        table.setVerseRow(++n, k.row.number, k.row.text);
        table.setRepetition(n, k.count);
        table.setHitList(n, k.hits);
    }
    return finished(s, n, true);
}

// Groups rows by exact text. For texts A, B, A, A: Distinct writes A with 3 and B with 1 in the
// group-size cell; Repeats writes the third and fourth rows with no size; Groups writes A alone
// with repetition 3 and hides the small display box. Only Groups reports a written count column.
TextSearchResult RepeatedVerses(SearchContext s, RepeatKind kind, bool inTable) {
    VerseTable& table = s.table;
    if (table.mode() != TableMode::Verses)
        return {};
    if (inTable && table.isEmpty()) {
        s.prompts.showNotice(std::u16string(kNoRowsToSearch));
        return {};
    }
    const std::vector<Row> rows = rowsOf(s, inTable);
    const auto g = groupRows(rows, [](const Row& r) { return r.text; });
    table.options().rootSearchResult = false;
    int n = 0;
    switch (kind) {
    case RepeatKind::Distinct:
        for (std::size_t k = 0; k < g.sizes.size(); ++k) {
            writeRow(s, ++n, rows[g.firstRow[k]]);
            writeGroupSize(s, n, g.sizes[k]);
        }
        return finished(s, n, false);
    case RepeatKind::Repeats:
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (g.firstRow[g.groupOf[i]] != i)
                writeRow(s, ++n, rows[i]);
        return finished(s, n, false);
    case RepeatKind::Groups:
        for (std::size_t k = 0; k < g.sizes.size(); ++k) {
            if (g.sizes[k] < 2)
                continue;
            writeRow(s, ++n, rows[g.firstRow[k]]);
            table.setRepetition(n, g.sizes[k]);
        }
        table.setSmallDisplayBoxShown(false);
        return finished(s, n, true);
    }
    return {};
}

// Each row is tested one of three ways. In the root state with words, a repeated root entry fails
// it. With words otherwise, maximal runs of isLetterOrMarks10 characters are compared as exact
// text, so the same letters with other marks differ. Without words, each LetterChar character
// becomes its LetterKey under the counting options and the alef and waw unifications, so two
// letters unified to one key repeat.
TextSearchResult RowsWithoutRepeats(SearchContext s, bool words, bool inTable) {
    if (inTable && s.table.isEmpty()) {
        s.prompts.showNotice(std::u16string(kNoRowsToSearch));
        return {};
    }
    const std::vector<Row> rows = rowsOf(s, inTable);
    const bool roots = words && s.options.rootSearchState();
    const CountingOptions& counting = s.corpus.countingOptions();
    const PreUnification unify{s.options.UnifyAlefs.effective, s.options.UnifyWaws.effective};
    const auto repeats = [&](const Row& r) {
        if (roots) {
            std::unordered_set<std::u16string_view> seen;
            for (std::u16string_view e : rootEntriesOf(s, r.number))
                if (!seen.insert(e).second)
                    return true;
            return false;
        }
        const std::u16string_view t = r.text;
        if (words) {
            std::unordered_set<std::u16string_view> seen;
            for (std::size_t i = 0; i < t.size();) {
                if (!search_chars::isLetterOrMarks10(t[i])) {
                    ++i;
                    continue;
                }
                std::size_t end = i;
                while (end < t.size() && search_chars::isLetterOrMarks10(t[end]))
                    ++end;
                if (!seen.insert(t.substr(i, end - i)).second)
                    return true;
                i = end;
            }
            return false;
        }
        std::unordered_set<char16_t> seen;
        for (std::size_t i = 0; i < t.size(); ++i)
            if (LetterChar(t[i]) && !seen.insert(LetterKey(t, i + 1, counting, unify)).second)
                return true;
        return false;
    };
    // Pointers into rows, which outlives the writing loop below.
    std::vector<const Row*> kept;
    for (const Row& r : rows)
        if (!repeats(r))
            kept.push_back(&r);
    s.table.options().rootSearchResult = false;
    int n = 0;
    for (const Row* r : kept)
        writeRow(s, ++n, *r);
    return finished(s, n, false);
}

// groupsEnabled holds when the search runs over all verses, or over a table of at least two rows;
// shownRowEnabled only needs a non-empty table.
AlikeVersesMenu AlikeVersesMenuState(bool rootState, bool surahMode, bool tableEmpty,
                                     bool searchInTable, int rows) {
    AlikeVersesMenu m;
    m.number = surahMode ? u"عدد الآيات" : u"رقم الآية";
    m.firstWord = rootState ? u"الجذر الذي تبدأ به" : u"الكلمة التي تبدأ بها";
    m.lastWord = rootState ? u"الجذر الذي تنتهي به" : u"الكلمة التي تنتهي بها";
    m.noRepeatedWords =
        u"التي لا يوجد بها " + std::u16string(rootState ? u"جذور" : u"كلمات") + u" مكررة";
    m.versesOnlyShown = !surahMode;
    m.shownRowEnabled = !tableEmpty;
    m.groupsEnabled = !searchInTable || (!tableEmpty && rows >= 2);
    return m;
}

} // namespace mizwar
