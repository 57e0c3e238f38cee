#pragma once

// The matcher: counts the hits of one compiled pattern in one text and records where they are.
//
// It is a hand-written scanner, not a regular-expression engine: which text characters are
// skipped, how a star gives back, and where the next attempt starts decide the counts users see.
// Positions are 1-based in texts, as the rest of the program counts them; the code converts to
// 0-based indexes where it reads the string (text[b - 1] is the character at position b).

#include "search/compiled_query.h"
#include "search/search_options.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mizwar {

// What the matcher leaves for its callers after a call.
struct MatchState {
    int LastCount = 0; // the count the last completed call returned
    // 1-based start and one-past-the-end of the counted hit that brought the count to 1, and of
    // the most recent counted hit.
    int FirstHitStart = 0;
    int FirstHitEnd = 0;
    int LastHitStart = 0;
    int LastHitEnd = 0;
    // With RecordHits: for each counted hit its length and 0-based offset, each followed by a
    // full stop ("3.10.5.20." is two hits). The caller clears it before each text.
    std::u16string HitList;
    // With RecordPerHit too: entry k-1 holds the same two numbers for hit k alone.
    std::vector<std::u16string> PerHitList;
    bool RecordHits = false;
    bool RecordPerHit = false;
    // Set around the between-verses pass over the whole text (see WholeTextPass).
    bool WholeTextMode = false;
};

// The between-verses pass: the whole text is searched as one string and only hits that run
// across a verse boundary count, once per pair of verses.
struct WholeTextPass {
    // VerseEnds[0] = 0 and VerseEnds[i] = the position of the separator after verse i.
    std::span<const int> VerseEnds;
    // In surah mode a hit counts only when its first and last verse lie in different surahs.
    bool SurahMode = false;
    std::function<bool(int firstVerse, int lastVerse)> SameSurah;
    // True when an exclusion part of the query occurs in one of the verses first..last.
    std::function<bool(int firstVerse, int lastVerse)> Excluded;
    // Out: the first and last verse of each counted hit, in order (row k of the between-verses
    // table is Rows[k - 1]).
    std::vector<std::pair<int, int>> Rows;
};

// A pattern prepared for many texts: its per-character tables are built once (and rebuilt when
// the unification options or the query's class sets change), and its working memory is kept
// between calls, so a search over thousands of verses allocates nothing per verse.
// The options and the query are read at every call and must outlive the matcher.
class PatternMatcher {
public:
    PatternMatcher(std::u16string_view pattern, const SearchOptions& options,
                   const CompiledQuery& query);
    ~PatternMatcher();
    PatternMatcher(const PatternMatcher&) = delete;
    PatternMatcher& operator=(const PatternMatcher&) = delete;

    // CountPatternHits on this pattern.
    int count(std::u16string_view text, bool stopAtFirst, int start, int initialCount,
              MatchState& state, WholeTextPass* wholeText = nullptr);

    const std::u16string& pattern() const { return pattern_; }
    bool uses(const SearchOptions& options, const CompiledQuery& query) const {
        return &options == options_ && &query == query_;
    }
    bool busy() const { return busy_; }

    // In number search, hits are checked against the main part's signature. A matcher of one
    // "." element or "-" part checks them against that part's own signature instead, and not at
    // all when the part holds no digit. `part` must outlive the matcher.
    void useNumberRuleOf(const QueryPart& part) { numberPart_ = &part; }

    // Whether attempts may take over the outcome of an earlier attempt that reached the same
    // place in the same state (on by default). Counts and positions are the same either way;
    // without it some patterns take time quadratic in the text. Off only to check that.
    void setShortcuts(bool on) { shortcuts_ = on; }
    // Whether attempts that cannot begin a hit are left out (on by default; see
    // MatchCandidates). Counts and positions are the same either way; off, the matcher walks
    // every attempt, as the reference the fast path is checked against.
    void setFastPath(bool on) { fastPath_ = on; }

private:
    struct Tables;
    void prepare();
    bool laterOccurs(int starT, char16_t y, int p, std::u16string_view text);

    std::u16string pattern_;
    const SearchOptions* options_;
    const CompiledQuery* query_;
    std::unique_ptr<Tables> tables_;
    const QueryPart* numberPart_ = nullptr;
    bool busy_ = false;
    bool shortcuts_ = true;
    bool fastPath_ = true;
};

// Counts the hits of `pattern` in `text` from position `start` (1 for a whole text), the count
// starting at `initialCount`, under the current options. With stopAtFirst it returns at the
// first counted hit: 1 when that hit begins the text, else 0. Writes `state`; in
// state.WholeTextMode (with `wholeText` given) it runs the between-verses pass instead.
int CountPatternHits(std::u16string_view pattern, std::u16string_view text, bool stopAtFirst,
                     int start, int initialCount, const SearchOptions& options,
                     const CompiledQuery& query, MatchState& state,
                     WholeTextPass* wholeText = nullptr);

// Counts the whole-word occurrences of `word` in `text`, character for character, with no
// option and no normalisation; a word followed directly by a mark is not whole. With `first`,
// returns 1 at the first occurrence.
int CountWholeWordHits(std::u16string_view word, std::u16string_view text, bool first);

} // namespace mizwar
