#pragma once

// The root search: a root query run over verses or surahs under one of the eleven modes, and the
// verse table filled with what it accepts.
//
// Entry point for other windows (the codes window, scripts): `RunRootQuery` takes a query, the
// mode and the rows to search, and returns the accepted rows with their counts and the words
// each mode took, without touching the verse table. A code of the tag strings is an item like a
// root ("جر", "ال.رحم"), so the same call runs code queries. `RootSearch` is the search box's
// search: it runs the query and writes the result into the verse table.

#include "roots/root_item_matcher.h"
#include "roots/root_modes.h"
#include "roots/root_query.h"
#include "search/hit_list.h"
#include "search/search_context.h"
#include "search/text_search.h"
#include "table/result_row.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mizwar {

class CorpusStore;
struct RootSearchState;

// The sentences of the root search.
inline constexpr std::u16string_view kNotARoot = u"هذا ليس أصلا موجودا في البرنامج";
inline constexpr std::u16string_view kCountPrefixRefused =
    u"لا نستخدم الأرقام في بداية الكلمة إلا في حالتي:\rجذر على الأقل أو جذور معا فقط";

struct RootQueryOptions {
    int mode = root_mode::AtLeastOne;            // the Tag of the checked mode button
    RootEntryKind entries = RootEntryKind::Tags; // what the items are matched against
    // The word listings and the display-box search keep the mode for a query of one item (the
    // search box takes mode 1 for it, except in mode 10) and keep repeated items in every mode.
    bool listing = false;
    // `BetweenVerses`: in the modes 5 to 8, also look for blocks that run across verses (surahs).
    bool betweenVerses = false;
};

// What to search: the verses or the surahs, all of them or the given numbers in this order.
struct RootRows {
    TableMode unit = TableMode::Verses;
    bool all = true;
    std::vector<int> numbers; // VerseNo or SurahNo, when not `all`
};

// One accepted row.
struct RootQueryRow {
    int number = 0;                  // VerseNo or SurahNo
    std::int64_t count = 0;          // the mode's count (0 for a query of exclusions only)
    std::vector<RootWordMark> marks; // the words taken, in column-11 order
    std::u16string hits;             // column 11: each word's index and colour letter ("3a5b")
};

struct RootQueryResult {
    // The sentence of a refused query (nothing was searched), else empty.
    std::u16string refusal;
    // The refusal asks the user to fix the query in the search box.
    bool focusSearchBox = false;
    RootQuery query;
    int mode = root_mode::AtLeastOne; // the mode used (a single item is searched in mode 1)
    std::u16string letters;           // the colour letter of each root item
    std::vector<RootQueryRow> rows;
    // The count column is shown: the query has root items.
    bool countShown = false;
    // First and last VerseNo of each block that runs across verses (surahs), in text order.
    std::vector<std::pair<int, int>> betweenVerses;
    bool refused() const { return !refusal.empty(); }
};

// Reads the query and makes the checks before a search: fills `query`, `mode`, `letters` and
// `countShown` of `r`, or its `refusal`. Returns false when refused.
bool PrepareRootQuery(std::u16string_view query, const RootQueryOptions& options,
                      RootQueryResult& r);

// Runs a root query; see the header comment.
RootQueryResult RunRootQuery(const CorpusStore& corpus, std::u16string_view query,
                             const RootQueryOptions& options, const RootRows& rows = {});

// The colour letter of each item: "a" for the first, "b" for the second … "o" for the fifteenth;
// an item written like an earlier one takes its letter, and every item takes "a" when there are
// more than fifteen distinct items.
std::u16string RootItemLetters(const std::vector<RootItem>& items);

// Column 11 of a row: each mark's word index followed by its item's letter.
std::u16string RootHitsText(const std::vector<RootWordMark>& marks, std::u16string_view letters);

// Every word's entry of one row, in order: the verse's (or surah's) tag strings or roots.
std::vector<std::u16string_view> RootEntriesOf(const CorpusStore& corpus, TableMode unit,
                                               int number, bool roots);

// The match table of `entries` for compiled items (repeated texts share one matcher).
class RootItemSet {
public:
    RootItemSet(const std::vector<std::u16string>& texts, RootEntryKind kind);
    // Which words each item matches. With `stopAtMissing`, stops at the first item that matches
    // no word (the table is then incomplete; `complete` says so). A row where no item matches
    // gives a table of no words. `texts`, when given, together hold every entry (each entry lies
    // inside one of them): an item whose needed text none of them holds matches no word, and its
    // words are not looked at. Not for use by two threads at once (it keeps buffers).
    RootMatchTable match(const std::vector<std::u16string_view>& entries, bool stopAtMissing,
                         bool* complete = nullptr,
                         const std::vector<std::u16string_view>* texts = nullptr) const;
    // Whether a row whose entries `texts` together hold may give a word to some item (to every
    // item with `everyItem`): false when the needed text of the items (of one item) is in none
    // of the texts.
    bool mayMatch(const std::vector<std::u16string_view>& texts, bool everyItem) const;
    // Whether some item has a needed text: only then can the texts of a row say anything.
    bool hasNeededText() const;
    // How many entries one item matches.
    std::int64_t countOf(std::size_t item, const std::vector<std::u16string_view>& entries) const;
    std::size_t size() const { return itemMatcher_.size(); }

private:
    std::vector<RootItemMatcher> matchers_;
    std::vector<std::size_t> itemMatcher_;
    mutable std::vector<std::vector<int>> scratch_;
};

// The display-box search of the root state (Shift+F): the blocks of `query` among the words of
// the shown row (`tagEntries`, in word order, and the text the box shows), every mode taken as a
// block mode (1, 2, 9, 10 and 12 as 5; 3 and 4 as 7). Each block is one range of `displayText`,
// from the start of its first word to the end of its last.
struct RootDisplayBlocks {
    std::u16string refusal; // the sentence of a refused query, else empty
    std::vector<HitRange> blocks;
};
RootDisplayBlocks RootDisplayBoxSearch(const std::vector<std::u16string_view>& tagEntries,
                                       std::u16string_view displayText, std::u16string_view query,
                                       int mode);

// Which word of a row the begins and ends searches of the root state want the query to take.
enum class RootEdgeRule {
    AnyWord,      // no rule: the search box's search
    FirstWord,    // a word the query took is the row's first word
    LastWord,     // … its last word
    FirstAndLast, // both
    // The first item, in query order, that took the first word also took the last word (a row of
    // one word passes with the item that took it).
    SameItemAtBothEnds,
};

// The rows a root search accepts, not yet written: the query run in `modeTag` over every verse
// (surah) the table mode lists, or with `inTable` over the rows of the table in table order, on
// tag or root entries, and the rows left that pass `edge` (the words the mode took decide).
RootQueryResult RootSearchRows(const SearchContext& session, std::u16string_view query,
                               bool inTable, int modeTag, RootEdgeRule edge, RootEntryKind entries);

// Writes the result of RootSearchRows into the table as the root search does (count in column 8
// when there are root items, the words in column 11, «لا يوجد نتائج» for none, the small display
// box, the between-verses rows of the block modes), records it in `roots`, and makes `searchText`
// the last search text and `archiveText` the archive's. A refused query shows its sentence and
// changes nothing.
TextSearchResult WriteRootSearch(SearchContext session, RootSearchState& roots,
                                 const RootQueryResult& r, std::u16string searchText,
                                 std::u16string archiveText);

// `RootSearch`, the search box's search in the root state: the query is run over every verse
// (surah) the table mode lists, or with `inTable` over the rows of the table in table order, and
// the table is replaced with the accepted rows (count in column 8 when there are root items, the
// words in column 11). `caller` is 0 for the search box, 1 or 2 for the begins/ends searches;
// `entries` selects tag or root entries. The refusals are shown as notices. `roots` receives the
// mode, the items and the archive text of the search.
TextSearchResult RootSearch(SearchContext session, RootSearchState& roots,
                            std::u16string_view query, bool inTable, int modeTag, int caller,
                            RootEntryKind entries);

} // namespace mizwar
