#pragma once

// Searches that ask where a pattern stands rather than whether it occurs: the texts that begin
// with a pattern, end with it, or both, and the texts that hold a set of letters and marks (in
// order, each by a character of its own, or at least one of them). The verse searches of the
// menu «إحصاء الآيات» fill the verse table; the word listings test each word with the same
// queries (sorting/edge_listings.h).

#include "search/compiled_query.h"
#include "search/pattern_matcher.h"
#include "search/search_context.h"
#include "search/search_options.h"
#include "search/text_search.h"

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// The sentence of an empty query of the containment searches.
inline constexpr std::u16string_view kWriteLettersToSearch = u"اكتب الحروف في مربع البحث";

// The query of the nabra sign: a letter, ى, a letter.
inline constexpr std::u16string_view kNabraQuery = u"؟(ى)؟";

// Where a text must hold its pattern.
enum class EdgeMode {
    Begins = 1, // «التي تبدأ بـ»
    Ends = 2,   // «التي تنتهي بـ»
    Both = 3, // «التي تبدأ بـ  وتنتهي بـ»: one text for the beginning, another for the end
};

// The ending of `text` that a pattern must be found in for the text to end with it, as the
// 0-based index where that ending starts; nothing when the ending is empty. `letters` is the
// pattern's letter count (PatternLetterCount), `patternLength` its length in characters and
// `mode` the effective independence mode.
// The ending runs from the `letters`-th letter from the end (the small yeh is not counted) to the
// end; a text with fewer letters has none. In mode 0 the characters before that letter that are
// not letters (or are the small yeh) are taken in too, back to the previous letter, so that a
// pattern that begins with a space or a mark can end the text. In the modes that want the hit to
// begin a word (1 and 3) the ending is empty when a letter or a mark stands just before it; in
// the other modes the matcher, started there, sees what stands before and decides. A pattern
// without letters takes as many characters from the end as it has (none in mode 3, where it
// cannot stand as a word).
std::optional<std::size_t> EndingTail(std::u16string_view text, int letters,
                                      std::size_t patternLength, int mode);

// One query of the begins and ends searches, compiled once for many texts. It reads the effective
// independence mode of `options` at every test (the commands force mode 0) and changes it
// briefly around the exclusion tests, so the options must outlive it.
class EdgeQuery {
public:
    EdgeQuery(std::u16string_view query, SearchOptions& options);
    ~EdgeQuery();
    EdgeQuery(const EdgeQuery&) = delete;
    EdgeQuery& operator=(const EdgeQuery&) = delete;

    const CompiledQuery& query() const { return query_; }
    // A sentence of the compiler to show (incomplete brackets, a refused query).
    const std::u16string& notice() const { return query_.Notice; }
    bool refused() const { return query_.Refused; }
    // No pattern and no exclusion to look for.
    bool nothingToSearch() const { return !main_ && exclusions_.empty(); }
    bool hasPattern() const { return main_ != nullptr; }

    // Whether `text` begins (ends) with the pattern and holds none of the exclusion parts
    // anywhere. A query of exclusions only: whether it begins (ends) with none of them, each
    // exclusion looked for in its own ending. No hit is recorded.
    bool begins(std::u16string_view text, MatchState& state);
    bool ends(std::u16string_view text, MatchState& state);

    // The hits of the pattern in the whole of `text`, recorded in state.HitList (not cleared
    // here) when state.RecordHits is on; 0 without a pattern.
    std::int64_t count(std::u16string_view text, MatchState& state);
    // The same from the 1-based position `start`.
    std::int64_t countFrom(std::u16string_view text, int start, MatchState& state);
    // Whether `text` holds one of the exclusion parts, looked for anywhere.
    bool holdsExclusion(std::u16string_view text, MatchState& state) {
        return excluded(text, state);
    }
    // A number written before the pattern must equal the count; an operator written with it is
    // ignored.
    bool countAccepted(std::int64_t c) const {
        return query_.CountNumber < 0 || c == query_.CountNumber;
    }

private:
    struct Part {
        const QueryPart* part;
        std::unique_ptr<PatternMatcher> matcher;
        int letters;
    };
    bool beginsWith(PatternMatcher& m, std::u16string_view text, MatchState& state);
    bool endsWith(PatternMatcher& m, int letters, std::u16string_view text, MatchState& state);
    bool excluded(std::u16string_view text, MatchState& state);

    SearchOptions& options_;
    CompiledQuery query_;
    std::unique_ptr<PatternMatcher> main_;
    int mainLetters_ = 0;
    std::vector<Part> exclusions_;
};

// Sets the independence mode (effective and chosen) for its lifetime and puts the whole option
// back on every way out.
class IndependenceModeScope {
public:
    IndependenceModeScope(SearchOptions& options, int mode)
        : options_(options), saved_(options.IndependenceMode) {
        options.IndependenceMode.set(mode);
    }
    ~IndependenceModeScope() { options_.IndependenceMode = saved_; }
    IndependenceModeScope(const IndependenceModeScope&) = delete;
    IndependenceModeScope& operator=(const IndependenceModeScope&) = delete;

private:
    SearchOptions& options_;
    ForcedOption<int> saved_;
};

// «التي تبدأ بـ» (F6), «التي تنتهي بـ» (F7), «التي تبدأ بـ  وتنتهي بـ» (F8): the verses (surahs;
// with `inTable` the rows of the table) that begin with `first`, end with it, or begin with
// `first` and end with `second`, searched in independence mode 0 whatever mode is chosen. Each
// text brings its own exclusion parts and its own written count, which must equal the row's
// count of it. A row is written with the count of the pattern (for both, of `first` plus, when
// the texts differ, of `second`) and its hits. The last search text is «تبدأ: …», «تنتهي: …» or
// «تبدأ: … تنتهي: …», offered to the archive.
TextSearchResult VerseEdgeSearch(SearchContext session, EdgeMode mode, std::u16string_view first,
                                 std::u16string_view second, bool inTable);

// How the characters of a containment query must stand in a text.
enum class ContainmentMode {
    InOrder = 1,    // all of them, in the query's order, others between them allowed
    AnyOrder = 2,   // all of them, each taken by a character of the text of its own
    AtLeastOne = 3, // one of them at least
};

// The mark symbols of a containment query written out: «%» the three short vowels, «~» those,
// the three tanwin marks and the sukun, «^» those seven and the shadda, «@» the three tanwin
// marks.
std::u16string ExpandMarkSymbols(std::u16string_view query);

// A containment query compiled once for many texts: its characters (mark symbols written out,
// bracketed classes as the pattern language reads them), its count condition and the first
// character of each exclusion part. Each character is compared with CharMatches.
class ContainmentQuery {
public:
    ContainmentQuery(std::u16string_view query, const SearchOptions& options);

    const std::u16string& notice() const { return query_.Notice; }
    bool refused() const { return query_.Refused; }
    // No character and no exclusion to look for.
    bool nothingToSearch() const { return chars_.empty() && exclusionBits_.none(); }
    // The characters of the main part, in order.
    const std::u16string& characters() const { return chars_; }

    // Whether `text` passes the test of `mode` and holds the first character of no exclusion
    // part. A query of exclusions only passes every text that holds none of them.
    bool passes(std::u16string_view text, ContainmentMode mode) const;

    // For each distinct character of the query, its occurrences in `text`, summed; and the sum
    // of their letter positions (the letters up to and including each occurrence). With `hits`,
    // every character of the text that some query character takes is appended as a hit of
    // length 1 ("1.offset.").
    struct Tally {
        std::int64_t occurrences = 0;
        std::int64_t positions = 0;
    };
    Tally tally(std::u16string_view text, std::u16string* hits = nullptr) const;

    // The count condition written with the query, tested on the occurrences; none written: true.
    bool countAccepted(std::int64_t occurrences) const;

private:
    using Bits = std::bitset<256>;

    const SearchOptions& options_;
    CompiledQuery query_;
    std::u16string chars_;             // the main part's characters in order
    std::vector<std::size_t> charBit_; // the bit of each of them
    std::vector<std::size_t> demand_;  // per distinct character: how often the query holds it
    // Bits 0..distinct-1 stand for the distinct query characters, the next ones for the first
    // character of each exclusion part.
    Bits exclusionBits_;
    Bits anyLetterBits_; // the bits of "؟", taken by any letter
    // Per UTF-16 unit: the set of bits of the characters that take it, as an index into sets_
    // (0: the empty set); per set, whether it holds an exclusion's bit and how many query
    // characters it holds.
    std::vector<std::uint16_t> setOf_;
    std::vector<Bits> sets_;
    std::vector<char> excludes_;
    std::vector<int> takers_;
};

// «التي تحوي كل الحروف والحركات مع مراعاة الترتيب» (Alt+F9), «… دون مراعاة الترتيب» (Alt+F10),
// «التي تحوي أحد الحروف أو أحد الحركات على الأقل» (Alt+F11): the verses (surahs; with `inTable`
// the rows of the table) that hold the query's characters as `mode` asks. A row gets the
// occurrences of the query's characters (with «جمع مواقع الحروف», the sum of their letter
// positions) and, in verse mode, each occurrence as a hit. The last search text is «مرتبة: …»,
// «غير مرتبة: …» or «أحدها: …», offered to the archive.
TextSearchResult VerseContainmentSearch(SearchContext session, ContainmentMode mode,
                                        std::u16string_view query, bool inTable);

} // namespace mizwar
