/*
 * Runs root queries over verses or surahs and writes the accepted rows into the verse table.
 * RootItemSet compiles the item texts into matchers, one per distinct text, and turns a row's word
 * entries into a match table that ApplyRootMode and FindRootBlocks read. RunRootQuery prepares the
 * query with PrepareRootQuery. It skips rows whose word texts cannot hold what the items need,
 * builds a table for each remaining row, applies the mode and then the exclusions, and can also
 * collect blocks that run across verses. RootSearch chains RootSearchRows, which filters by the
 * edge rule, with WriteRootSearch, which records the result in RootSearchState and fills the
 * table.
 */
#include "roots/root_search.h"

#include "base/prompts.h"
#include "corpus/corpus_store.h"
#include "corpus/string_list.h"
#include "counting/number_text.h"
#include "roots/root_hit_display.h"
#include "roots/root_search_state.h"
#include "search/search_state.h"
#include "table/verse_table.h"

#include <algorithm>

namespace mizwar {

// ---- Items -----------------------------------------------------------------------------------

RootItemSet::RootItemSet(const std::vector<std::u16string>& texts, RootEntryKind kind) {
    // Each text is kept once and later copies reuse its matcher. For the texts {"x","y","x"},
    // matchers_ gets two matchers and itemMatcher_ becomes {0,1,0}. The lookup is linear, so the
    // cost grows with the square of the item count.
    std::vector<std::u16string> distinct;
    for (const std::u16string& t : texts) {
        const auto at = std::find(distinct.begin(), distinct.end(), t);
        if (at != distinct.end()) {
            itemMatcher_.push_back(static_cast<std::size_t>(at - distinct.begin()));
            continue;
        }
        // The new index is distinct.size() taken before the push, which is also the position of
        // the matcher added next, so distinct, matchers_ and these indexes stay aligned.
        itemMatcher_.push_back(distinct.size());
        distinct.push_back(t);
        matchers_.emplace_back(t, kind);
    }
}

namespace {

// Whether the needed text of `matcher` is in one of `texts` (or it needs none).
bool possibleIn(const RootItemMatcher& matcher, const std::vector<std::u16string_view>& texts) {
    // A matcher with no needed text cannot be ruled out by the texts, so it always counts as
    // possible.
    const std::u16string_view needed = matcher.neededText();
    return needed.empty() || std::any_of(texts.begin(), texts.end(), [&](std::u16string_view t) {
               return TextHolds(t, needed);
           });
}

} // namespace

bool RootItemSet::mayMatch(const std::vector<std::u16string_view>& texts, bool everyItem) const {
    const auto possible = [&](const RootItemMatcher& m) { return possibleIn(m, texts); };
    // With no matchers, all_of gives true and any_of gives false.
    return everyItem ? std::all_of(matchers_.begin(), matchers_.end(), possible)
                     : std::any_of(matchers_.begin(), matchers_.end(), possible);
}

bool RootItemSet::hasNeededText() const {
    return std::any_of(matchers_.begin(), matchers_.end(),
                       [](const RootItemMatcher& m) { return !m.neededText().empty(); });
}

RootMatchTable RootItemSet::match(const std::vector<std::u16string_view>& entries,
                                  bool stopAtMissing, bool* complete,
                                  const std::vector<std::u16string_view>* texts) const {
    const int words = static_cast<int>(entries.size());
    // The words of each distinct matcher first (into buffers kept between rows); most rows
    // hold none of the items and need no table.
    std::vector<std::vector<int>>& done = scratch_;
    done.resize(matchers_.size());
    for (auto& d : done)
        d.clear();
    // A repeated item shares its matcher's word list, so each distinct matcher reads the words at
    // most once per call.
    std::vector<char> computed(matchers_.size());
    if (complete)
        *complete = true;
    bool any = false;
    // Without stopAtMissing every item row is filled. With it, only the items before the first one
    // with no word are written into the table.
    std::size_t reached = itemMatcher_.size();
    for (std::size_t i = 0; i < itemMatcher_.size(); ++i) {
        const std::size_t m = itemMatcher_[i];
        if (!computed[m]) {
            computed[m] = 1;
            const RootItemMatcher& matcher = matchers_[m];
            // When the row's texts lack this matcher's needed text, the loop does not run and the
            // matcher keeps an empty word list.
            const bool possible = !texts || possibleIn(matcher, *texts);
            for (int w = 0; possible && w < words; ++w)
                if (matcher.matches(entries[static_cast<std::size_t>(w)]))
                    done[m].push_back(w);
        }
        any = any || !done[m].empty();
        if (stopAtMissing && done[m].empty()) {
            if (complete)
                *complete = false;
            // Example: items {a,b,a} where a matches words 0 and 2 and b matches none. Item 0
            // records {0,2}, item 1 stops the loop with reached 1, and the table marks only item 0
            // at words 0 and 2.
            reached = i;
            break;
        }
    }
    // When no item matched any word, a table of zero words is returned instead of one sized to the
    // row.
    if (!any)
        return RootMatchTable(static_cast<int>(itemMatcher_.size()), 0);
    RootMatchTable table(static_cast<int>(itemMatcher_.size()), words);
    for (std::size_t i = 0; i < reached; ++i)
        for (int w : done[itemMatcher_[i]])
            table.set(static_cast<int>(i), w);
    return table;
}

std::int64_t RootItemSet::countOf(std::size_t item,
                                  const std::vector<std::u16string_view>& entries) const {
    // `item` is a position in the query, which may share its matcher with earlier items. This does
    // not touch the scratch buffers.
    const RootItemMatcher& matcher = matchers_[itemMatcher_[item]];
    std::int64_t n = 0;
    for (std::u16string_view e : entries)
        if (matcher.matches(e))
            ++n;
    return n;
}

// Letters follow `spelt`, not `text`, so items spelt alike share a colour. Example: spelt {k, q,
// k} gives "aba". With sixteen or more distinct spellings every item gets 'a'.
std::u16string RootItemLetters(const std::vector<RootItem>& items) {
    std::vector<std::u16string> distinct;
    for (const RootItem& i : items)
        if (std::find(distinct.begin(), distinct.end(), i.spelt) == distinct.end())
            distinct.push_back(i.spelt);
    std::u16string letters;
    for (const RootItem& i : items) {
        const auto k = std::find(distinct.begin(), distinct.end(), i.spelt) - distinct.begin();
        letters.push_back(distinct.size() > 15 ? u'a' : static_cast<char16_t>(u'a' + k));
    }
    return letters;
}

// Example: marks (word 3, item 0) and (word 5, item 1) with letters "ab" give "3a5b". An item
// outside `letters` falls back to 'a'.
std::u16string RootHitsText(const std::vector<RootWordMark>& marks, std::u16string_view letters) {
    std::u16string out;
    for (const RootWordMark& m : marks) {
        out += DecimalText(m.word);
        out.push_back(m.item >= 0 && static_cast<std::size_t>(m.item) < letters.size()
                          ? letters[static_cast<std::size_t>(m.item)]
                          : u'a');
    }
    return out;
}

std::vector<std::u16string_view> RootEntriesOf(const CorpusStore& corpus, TableMode unit,
                                               int number, bool roots) {
    std::vector<std::u16string_view> entries;
    // A verse number is passed on unchecked. A surah outside 1..kSurahTotal gives an empty list.
    if (unit == TableMode::Verses) {
        corpus.appendWordEntriesOfVerse(roots, number, entries);
    } else if (number >= 1 && number <= kSurahTotal) {
        const VerseNo first = CorpusTables::FirstVerseOf(number);
        // A surah's entries are those of its verses in order, from its first verse through the
        // next VerseCount verses.
        for (VerseNo v = first; v < first + CorpusTables::VerseCount(number); ++v)
            corpus.appendWordEntriesOfVerse(roots, v, entries);
    }
    return entries;
}

// ---- The query -------------------------------------------------------------------------------

namespace {

bool isRootsKind(RootEntryKind kind) {
    // Every kind except Tags reads root entries.
    return kind != RootEntryKind::Tags;
}

bool excludedBy(const RootItemSet& exclusions, const std::vector<RootExclusion>& list,
                const std::vector<std::u16string_view>& entries) {
    for (std::size_t k = 0; k < list.size(); ++k) {
        const std::int64_t c = exclusions.countOf(k, entries);
        // kNoRootCount excludes on any occurrence; otherwise only an exact count excludes. For an
        // exclusion with count 2, a row with two matches is dropped and a row with three is kept.
        if (list[k].count == kNoRootCount ? c > 0 : c == list[k].count)
            return true;
    }
    return false;
}

// The texts come in query order, so position k of the exclusions set lines up with q.exclusions[k]
// in excludedBy.
std::vector<std::u16string> textsOf(const RootQuery& q, bool exclusions) {
    std::vector<std::u16string> out;
    if (exclusions)
        for (const RootExclusion& e : q.exclusions)
            out.push_back(e.text);
    else
        for (const RootItem& i : q.items)
            out.push_back(i.text);
    return out;
}

// The blocks of the whole text that run across verses (surahs).
std::vector<std::pair<int, int>> betweenVersesBlocks(const CorpusStore& corpus,
                                                     const RootItemSet& items,
                                                     const RootItemSet& exclusions,
                                                     const RootQuery& q, int mode,
                                                     RootEntryKind kind, bool surahMode) {
    std::vector<std::pair<int, int>> pairs;
    std::vector<std::u16string_view> entries;
    std::vector<int> verseOf;
    // All verses are joined into one entry list. verseOf maps each entry index to its verse,
    // because resize fills only the new slots. Verses of 3 and 2 words give {1,1,1,2,2}.
    for (VerseNo v = 1; v <= kVerseTotal; ++v) {
        corpus.appendWordEntriesOfVerse(isRootsKind(kind), v, entries);
        verseOf.resize(entries.size(), v);
    }
    // An exclusion that occurs anywhere in the whole text leaves nothing to find.
    for (std::size_t k = 0; k < q.exclusions.size(); ++k)
        if (exclusions.countOf(k, entries) > 0)
            return pairs;
    // With stopAtMissing, an item found nowhere in the whole text leaves the table incomplete.
    const RootMatchTable table = items.match(entries, true);
    const int n = static_cast<int>(q.items.size());
    std::pair<int, int> previous{0, 0};
    for (const RootBlock& b : FindRootBlocks(mode, table)) {
        const int first = verseOf[static_cast<std::size_t>(b.start)];
        // A block is taken to span n words from its start, so its last word is entry b.start + n -
        // 1.
        const int last = verseOf[static_cast<std::size_t>(b.start + n - 1)];
        const bool across =
            surahMode ? CorpusTables::SurahOf(first) != CorpusTables::SurahOf(last) : first != last;
        // Blocks within one verse (surah) are skipped. A block with the same first and last verse
        // as the last one kept is reported only once.
        if (!across || std::pair{first, last} == previous)
            continue;
        previous = {first, last};
        pairs.emplace_back(first, last);
    }
    return pairs;
}

} // namespace

bool PrepareRootQuery(std::u16string_view query, const RootQueryOptions& options,
                      RootQueryResult& r) {
    // A mode tag that is not a root mode falls back to AtLeastOne.
    const int checkedMode = isRootMode(options.mode) ? options.mode : root_mode::AtLeastOne;
    // Repeated items are kept for listings and for modes that keep repeats; otherwise the parser
    // gets false for that argument.
    r.query = ParseRootQuery(query, options.listing || rootModeKeepsRepeats(checkedMode));
    const RootQuery& q = r.query;
    if (q.empty()) {
        r.refusal = std::u16string(kNotARoot);
        r.focusSearchBox = true;
        return false;
    }
    if (rootModeKeepsRepeats(checkedMode) && q.hasCountPrefix()) {
        r.refusal = std::u16string(kCountPrefixRefused);
        return false;
    }
    r.mode = checkedMode;
    // In the search box, a one-item query runs in AtLeastOne unless the mode is
    // AtLeastOnePositionOnce. Listings keep their mode.
    if (!options.listing && q.itemCount() == 1 && checkedMode != root_mode::AtLeastOnePositionOnce)
        r.mode = root_mode::AtLeastOne;
    r.letters = RootItemLetters(q.items);
    // A query of exclusions only has no count to show.
    r.countShown = !q.items.empty();
    return true;
}

RootQueryResult RunRootQuery(const CorpusStore& corpus, std::u16string_view query,
                             const RootQueryOptions& options, const RootRows& rows) {
    RootQueryResult r;
    if (!PrepareRootQuery(query, options, r))
        return r;
    const RootQuery& q = r.query;

    // Items and exclusions are compiled separately, so exclusions.countOf(k) refers to
    // q.exclusions[k].
    const RootItemSet items(textsOf(q, false), options.entries);
    const RootItemSet exclusions(textsOf(q, true), options.entries);
    // One count prefix per item, in query order, for ApplyRootMode.
    std::vector<std::int64_t> prefixes;
    for (const RootItem& i : q.items)
        prefixes.push_back(i.countPrefix);
    // Every mode but those of "at least one" needs each item in the row.
    const bool needsEveryItem = r.mode != root_mode::AtLeastOne &&
                                r.mode != root_mode::AtLeastOneRootOnce &&
                                r.mode != root_mode::AtLeastOnePositionOnce;

    const bool roots = isRootsKind(options.entries);
    const int total = rows.unit == TableMode::Verses ? kVerseTotal : kSurahTotal;
    // With `all`, rows are 1..total. Otherwise the given numbers are used in the given order, and
    // those out of range are skipped below.
    const std::size_t count = rows.all ? static_cast<std::size_t>(total) : rows.numbers.size();
    std::vector<std::u16string_view> entries;
    // The parts of the word lists that hold the row's entries: an item whose needed text is in
    // none of them is in no word of the row, and the row's words are not looked at for it.
    std::vector<std::u16string_view> texts;
    // Narrowing needs an item with a needed text. Otherwise the texts can rule nothing out and are
    // not read.
    const bool narrowed = !q.items.empty() && items.hasNeededText();
    for (std::size_t k = 0; k < count; ++k) {
        const int number = rows.all ? static_cast<int>(k) + 1 : rows.numbers[k];
        if (number < 1 || number > total)
            continue;
        texts.clear();
        if (narrowed && rows.unit == TableMode::Verses) {
            corpus.appendWordTextsOfVerse(roots, number, texts);
        } else if (narrowed) {
            const VerseNo first = CorpusTables::FirstVerseOf(number);
            for (VerseNo v = first; v < first + CorpusTables::VerseCount(number); ++v)
                corpus.appendWordTextsOfVerse(roots, v, texts);
        }
        // A row where the mode can find nothing gives no count: it is not read word by word.
        if (narrowed && !items.mayMatch(texts, needsEveryItem))
            continue;
        entries.clear();
        if (rows.unit == TableMode::Verses) {
            corpus.appendWordEntriesOfVerse(roots, number, entries);
        } else {
            const VerseNo first = CorpusTables::FirstVerseOf(number);
            for (VerseNo v = first; v < first + CorpusTables::VerseCount(number); ++v)
                corpus.appendWordEntriesOfVerse(roots, v, entries);
        }
        RootQueryRow row;
        row.number = number;
        if (!q.items.empty()) {
            bool complete = true;
            const RootMatchTable table =
                items.match(entries, needsEveryItem, &complete, narrowed ? &texts : nullptr);
            if (!complete)
                continue;
            RootModeResult m = ApplyRootMode(r.mode, table, prefixes);
            // The mode decides acceptance: a count of zero or less drops the row.
            if (m.count <= 0)
                continue;
            row.count = m.count;
            row.marks = std::move(m.marks);
        }
        // Exclusions are checked on the same entries after the mode. A query of exclusions only
        // keeps every row that no exclusion removes, with count 0 and no marks.
        if (excludedBy(exclusions, q.exclusions, entries))
            continue;
        row.hits = RootHitsText(row.marks, r.letters);
        r.rows.push_back(std::move(row));
    }
    // Blocks across verses are sought only in block modes and only for queries with items.
    if (options.betweenVerses && isRootBlockMode(r.mode) && !q.items.empty())
        r.betweenVerses = betweenVersesBlocks(corpus, items, exclusions, q, r.mode, options.entries,
                                              rows.unit == TableMode::Surahs);
    return r;
}

RootDisplayBlocks RootDisplayBoxSearch(const std::vector<std::u16string_view>& tagEntries,
                                       std::u16string_view displayText, std::u16string_view query,
                                       int mode) {
    RootDisplayBlocks out;
    RootQueryOptions options;
    options.mode = mode;
    options.listing = true;
    RootQueryResult r;
    if (!PrepareRootQuery(query, options, r)) {
        out.refusal = r.refusal;
        return out;
    }
    // A query of exclusions only yields no blocks and no refusal.
    if (r.query.items.empty())
        return out;
    // Modes 3 and 4 become mode 7. Other non-block modes become mode 5.
    const int blockMode = r.mode == 3 || r.mode == 4 ? 7 : isRootBlockMode(r.mode) ? r.mode : 5;
    std::vector<std::u16string> texts;
    for (const RootItem& i : r.query.items)
        texts.push_back(i.text);
    const RootItemSet items(texts, RootEntryKind::Tags);
    const RootMatchTable table = items.match(tagEntries, true);
    const std::vector<HitRange> words = TextWordSpans(displayText);
    const int n = static_cast<int>(r.query.items.size());
    for (const RootBlock& b : FindRootBlocks(blockMode, table)) {
        const int last = b.start + n - 1;
        // The loop stops at the first block that runs past the words of displayText, and no block
        // after it is kept.
        if (static_cast<std::size_t>(last) >= words.size())
            break;
        const HitRange& from = words[static_cast<std::size_t>(b.start)];
        const HitRange& to = words[static_cast<std::size_t>(last)];
        // The range spans from the first word's offset to the end of the last word. Offsets 10 and
        // 20 with a last-word length of 4 give {10, 14}.
        out.blocks.push_back({from.offset, to.offset + to.length - from.offset});
    }
    return out;
}

// ---- The search box's search ----------------------------------------------------------------

namespace {

// Whether a row's marks pass `edge`; `words` is the number of the row's words.
bool passesEdge(RootEdgeRule edge, const std::vector<RootWordMark>& marks, int words) {
    // A word counts as taken when any mark, whatever its item, points at it.
    const auto took = [&marks](int word) {
        return std::any_of(marks.begin(), marks.end(),
                           [word](const RootWordMark& m) { return m.word == word; });
    };
    // For a row of no words, last is -1, so the rules that check the last word fail unless a mark
    // names word -1.
    const int last = words - 1;
    switch (edge) {
    case RootEdgeRule::AnyWord:
        return true;
    case RootEdgeRule::FirstWord:
        return took(0);
    case RootEdgeRule::LastWord:
        return took(last);
    case RootEdgeRule::FirstAndLast:
        return took(0) && took(last);
    case RootEdgeRule::SameItemAtBothEnds: {
        // The smallest item index among the marks on word 0 is the first such item in query order.
        int first = -1;
        for (const RootWordMark& m : marks)
            if (m.word == 0 && (first < 0 || m.item < first))
                first = m.item;
        return first >= 0 &&
               std::any_of(marks.begin(), marks.end(), [first, last](const RootWordMark& m) {
                   return m.item == first && m.word == last;
               });
    }
    }
    // Reached only for a value outside the listed enumerators, which passes no row.
    return false;
}

} // namespace

RootQueryResult RootSearchRows(const SearchContext& session, std::u16string_view query,
                               bool inTable, int modeTag, RootEdgeRule edge,
                               RootEntryKind entries) {
    const VerseTable& table = session.table;
    RootQueryOptions options;
    options.mode = modeTag;
    options.entries = entries;
    options.betweenVerses = session.options.BetweenVerses;
    RootRows rows;
    rows.unit = table.mode();
    // Without `inTable`, rows keeps its default of every verse (surah).
    if (inTable) {
        rows.all = false;
        for (const ResultRow& row : table.rows()) {
            // The row number is read from the table's number column. Values outside the unit's
            // range are dropped, and an empty table gives no rows to search.
            const std::int64_t n = DigitsToInt(row[numberColumn(table.mode())]);
            if (n >= 1 && n <= (rows.unit == TableMode::Verses ? kVerseTotal : kSurahTotal))
                rows.numbers.push_back(static_cast<int>(n));
        }
    }
    RootQueryResult r = RunRootQuery(session.corpus, query, options, rows);
    if (edge != RootEdgeRule::AnyWord) {
        // The edge rule needs each accepted row's word count, so the row's entries are fetched
        // again. Tags select tag entries, as in isRootsKind.
        std::erase_if(r.rows, [&](const RootQueryRow& row) {
            const int words = static_cast<int>(
                RootEntriesOf(session.corpus, rows.unit, row.number, entries != RootEntryKind::Tags)
                    .size());
            return !passesEdge(edge, row.marks, words);
        });
    }
    return r;
}

TextSearchResult WriteRootSearch(SearchContext session, RootSearchState& roots,
                                 const RootQueryResult& r, std::u16string searchText,
                                 std::u16string archiveText) {
    TextSearchResult result;
    SearchState& st = session.state;
    VerseTable& table = session.table;
    // The last search text is set even when the query is refused.
    st.lastSearchText = std::move(searchText);
    if (r.refused()) {
        session.prompts.showNotice(r.refusal);
        result.focusSearchBox = r.focusSearchBox;
        return result;
    }

    st.wordSearchResult = false;
    table.options().rootSearchResult = true;
    roots.resultShown = true;
    roots.query = r.query;
    roots.mode = r.mode;
    roots.letters = r.letters;
    roots.archiveText = std::move(archiveText);

    const bool verses = table.mode() == TableMode::Verses;
    // n is the 1-based position in the table of the row being written.
    int n = 0;
    for (const RootQueryRow& row : r.rows) {
        ++n;
        if (verses)
            table.setVerseRow(n, row.number, std::u16string(session.corpus.ActiveLine(row.number)));
        else
            table.setSurahRow(n, row.number);
        if (r.countShown) {
            table.setRepetition(n, row.count);
            table.setHitList(n, row.hits);
            result.countWritten = true;
        }
    }
    result.searched = true;
    result.rowsAdded = n;
    if (n > 0) {
        if (r.countShown)
            table.showRepetitionColumn();
        else
            table.hideRepetitionColumn();
        table.keepRows(n, true);
        // The small display box is shown only for queries with root items and fewer than sixteen
        // of them.
        table.setSmallDisplayBoxShown(r.countShown && r.query.items.size() < 16);
    } else {
        table.showNoResult();
    }
    // The fill is finished on both paths, including when there are no rows.
    table.finishFill(n, true);

    // Between-verses rows are written only when the session option is on and the mode is a block
    // mode.
    if (session.options.BetweenVerses && isRootBlockMode(r.mode)) {
        st.betweenVerses.rows = BetweenVersesRows(session.corpus, r.betweenVerses);
        result.betweenVerses = static_cast<int>(r.betweenVerses.size());
    }
    return result;
}

TextSearchResult RootSearch(SearchContext session, RootSearchState& roots,
                            std::u16string_view query, bool inTable, int modeTag, int caller,
                            RootEntryKind entries) {
    // Caller 1 requires the first word and caller 2 the last word. Any other caller applies no
    // edge rule.
    const RootEdgeRule edge = caller == 1   ? RootEdgeRule::FirstWord
                              : caller == 2 ? RootEdgeRule::LastWord
                                            : RootEdgeRule::AnyWord;
    const RootQueryResult r = RootSearchRows(session, query, inTable, modeTag, edge, entries);
    // The search box keeps its own text as the search text. Other callers record the query.
    std::u16string searchText = caller == 0 ? session.state.searchBoxText : std::u16string(query);
    // The archive text names the mode unless the search box ran a query of one item, which gets
    // the fixed label. An unknown mode tag gives an empty caption.
    const bool describedByMode = r.query.itemCount() > 1 || caller != 0;
    std::u16string archiveText =
        (describedByMode ? std::u16string(RootModeCaption(modeTag)) : u"جذر") + u": " +
        r.query.text;
    return WriteRootSearch(session, roots, r, std::move(searchText), std::move(archiveText));
}

} // namespace mizwar
