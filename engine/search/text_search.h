#pragma once

// The ordinary text search: a query of the search box counted in every verse (or surah, or row
// of the table), its count condition, "." elements and "-" exclusions applied, and the accepted
// rows written into the verse table with their hit counts and hit lists.

#include "search/compiled_query.h"
#include "search/pattern_matcher.h"
#include "search/search_context.h"
#include "search/search_options.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mizwar {

class CorpusStore;
class VerseTable;

// The messages of the search.
inline constexpr std::u16string_view kNoRowsToSearch = u"لا يوجد آيات أو سُور لتبحث فيها";
inline constexpr std::u16string_view kWriteTextToSearch = u"اكتب نصا للبحث عنه";
inline constexpr std::u16string_view kNoSearchResults = u"لا يوجد نتائج";

// The verdict on one text.
struct RowVerdict {
    bool accepted = false;
    // The count shown for the row: the main pattern's hits, or with elements the hits of the
    // elements written like the first one.
    std::int64_t count = 0;
};

// One compiled query ready to be tested against many texts. It compiles the query once and keeps
// one prepared matcher per pattern. It reads (and, around the exclusion tests, briefly changes)
// the effective independence mode of `options`, so the options must outlive it.
class TextSearcher {
public:
    // `mainPartLimit`: the longest main part accepted (a word-length pattern has its own).
    TextSearcher(std::u16string_view query, SearchOptions& options,
                 std::size_t mainPartLimit = kMaxMainPartLength);
    ~TextSearcher();
    TextSearcher(const TextSearcher&) = delete;
    TextSearcher& operator=(const TextSearcher&) = delete;

    const CompiledQuery& query() const { return query_; }
    // A sentence of the compiler to show (incomplete brackets, a refused query).
    const std::u16string& notice() const { return query_.Notice; }
    // Nothing may be searched: the query was refused or is not a number pattern.
    bool refused() const { return query_.Refused; }
    // No pattern and no exclusion to look for: "اكتب نصا للبحث عنه".
    bool nothingToSearch() const;
    bool hasMainPattern() const { return !query_.Pattern.empty(); }

    // Tests one text. `state.HitList` receives the hits of the main pattern or of the elements
    // (it is cleared first).
    RowVerdict test(std::u16string_view text, MatchState& state);

    // Whether the between-verses pass runs: `BetweenVerses` is checked and spaces are ignored or
    // the main pattern holds a space (and is not a lone space).
    bool wantsBetweenVersesPass() const;
    // Counts the main pattern over the whole text; returns the first and last verse of each hit
    // that runs across a verse boundary (across a surah boundary in surah mode).
    std::vector<std::pair<int, int>> betweenVersesPass(const CorpusStore& corpus, bool surahMode);
    // The same over other lines of the 6,236 verses (the marked text of an unmarked rendering):
    // `lines` joined by single spaces. Exclusions are tested on the lines too.
    std::vector<std::pair<int, int>> betweenVersesPass(const std::vector<std::u16string>& lines,
                                                       bool surahMode);

private:
    // The pass over `wholeText`, whose verse i ends at ends[i]; `lineOf` gives verse v's line for
    // the exclusion tests.
    std::vector<std::pair<int, int>>
    betweenVersesPass(std::u16string_view wholeText, std::vector<int> ends,
                      const std::function<const std::u16string&(int)>& lineOf, bool surahMode);

    // The letters a hit must take from the text, each as the text characters that can stand for
    // it under the options. A text that lacks one of them holds no hit, and the matcher need not
    // be run on it; most verses are passed over that way.
    struct RequiredLetters {
        std::vector<std::u16string> sets;
        bool mayOccur(std::u16string_view text) const;
    };
    struct Part {
        const QueryPart* part;
        std::unique_ptr<PatternMatcher> matcher;
        bool sameAsReference = false;
        RequiredLetters letters;
    };
    RequiredLetters requiredLetters(std::u16string_view pattern) const;
    std::int64_t countPart(Part& p, std::u16string_view text, MatchState& state);
    bool excluded(std::u16string_view text, MatchState& state);

    SearchOptions& options_;
    CompiledQuery query_;
    std::unique_ptr<PatternMatcher> main_;
    RequiredLetters mainLetters_;
    std::vector<Part> elements_;
    std::vector<Part> exclusions_;
};

// What a search did, for the window that asked.
struct TextSearchResult {
    // The rows were searched (false: refused before, the sentence was shown).
    bool searched = false;
    // The sentence shown asks the user to fix the query: focus the search box, select its text.
    bool focusSearchBox = false;
    int rowsAdded = 0;
    // A hit count was written to the table (the repetition column is shown).
    bool countWritten = false;
    // Hits across verse boundaries found by the between-verses pass (0: none, or no pass); the
    // rows are in the session's search state and the window is to be shown when positive.
    int betweenVerses = 0;
};

// One row a search looks at: its VerseNo (SurahNo in surah mode) and its text.
struct RowToSearch {
    int number;
    std::u16string text;
};

// The rows a search looks at, in order: with `inTable` the rows of the table (their verse texts,
// or the texts of their surahs), else all verses or all surahs as the table is showing.
std::vector<RowToSearch> RowsToSearch(const SearchContext& session, bool inTable);

// Writes the accepted rows' end of a search: the count column shown when a count was written
// (hidden otherwise), rows 1..n kept, or the empty result with «لا يوجد نتائج»; then the fill is
// finished and, with `archive`, offered to the search archive.
void FinishSearchRows(VerseTable& table, int n, bool countWritten, bool archive);

// `TextSearch`: searches `query` in all verses, all surahs (as the table is showing) or, with
// `inTable`, the rows of the table in table order, and replaces the table with the accepted rows.
// With `queryFromBox` the last search text is the search box's text, else the query; with
// `archive` the finished search is offered to the search archive.
TextSearchResult TextSearch(SearchContext session, std::u16string_view query, bool inTable,
                            bool queryFromBox, bool archive,
                            std::size_t mainPartLimit = kMaxMainPartLength);

} // namespace mizwar
