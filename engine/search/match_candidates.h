#pragma once

// Where in a text the matcher's next attempt can begin a hit, found without walking the text
// one attempt at a time.
//
// When the first pattern character is a letter-like one (a letter, digit, space, "؟", a class)
// that accepts none of the characters the matcher passes over (the marks, the small yeh, "/",
// the dagger alef when it is allowed, the space when spaces are ignored, "-"), every hit begins
// with that character consumed at the very place its attempt started, and an attempt that does
// not find it there only moves on by one. So the attempts are independent of one another, and
// the matcher may leave out every attempt that cannot end in a hit. This object says which ones
// can: those where the leading run of letter-like pattern characters (up to the first star) can
// be read off the text with only marks between them, as the text looks with the marks taken out.
// It looks for the rarest of those characters with a vector scan and checks its neighbours, or,
// when none is rare, runs a bit-parallel automaton over the text. The matcher still walks every
// attempt it is given, so what counts as a hit is decided by the matcher alone.

#include "search/compiled_query.h"
#include "search/search_options.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// Whether two lists of class sets are equal; quick for the usual case of unused (empty) sets,
// since the matcher asks at every call.
template <std::size_t N>
bool SameSets(const std::array<std::u16string, N>& a, const std::array<std::u16string, N>& b) {
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t size = a[i].size();
        if (size != b[i].size() ||
            (size != 0 && std::memcmp(a[i].data(), b[i].data(), size * sizeof(char16_t)) != 0))
            return false;
    }
    return true;
}

// The marks a mark symbol of the pattern ("~", "^", "%", "@" or a mark-class placeholder)
// stands for; empty for any other character. The view lives as long as the query.
std::u16string_view MarkSymbolSet(char16_t p, const CompiledQuery& q);

// Every text character that the letter-like pattern character `p` (a letter, digit, space,
// letter symbol or class placeholder; not "؟", which stands for every letter) accepts.
std::u16string AcceptedCharacters(char16_t p, const SearchOptions& options,
                                  const CompiledQuery& query);

class MatchCandidates {
public:
    // nullptr when the pattern's first character does not make the attempts independent.
    static std::unique_ptr<MatchCandidates>
    build(std::u16string_view pattern, const SearchOptions& options, const CompiledQuery& query);

    // The first 1-based position p >= b at which an attempt may begin a hit (the first pattern
    // character accepts text[p - 1]), or text.size() + 1 when there is none.
    int next(std::u16string_view text, int b) const;

    // Forgets what next() learnt of the text it last read. The matcher calls it before each
    // text: a caller may hand over a new text in the same buffer, of the same length.
    void newText() const { groupText_ = nullptr; }

    // For a pattern of one character: bit i is set when the character at 0-based index
    // from + i may be accepted by it, for the 64 characters from `from` on (those past the end
    // of the text read as not accepted).
    std::uint64_t placesIn(std::u16string_view text, std::size_t from) const;

    // What each leading letter-like pattern character the check reads accepts, in pattern order
    // (empty for "؟", which accepts every letter).
    const std::vector<std::u16string>& checkedSets() const { return sets_; }
    // Whether nothing but the ten marks and "/" may lie between two of them in a hit (spaces are
    // not ignored, and the pattern's marks stand for none but those).
    bool onlyMarksBetween() const { return onlyMarksBetween_; }

private:
    MatchCandidates() = default;

    // The mask of the checked pattern characters that accept `c`: bit i for character i.
    std::uint64_t maskOf(char16_t c) const;
    // Whether `c` may lie between two checked characters of a hit (a mark, "/", a space when
    // spaces are ignored, or a character a mark of the pattern stands for).
    bool between(char16_t c) const;
    int nextByRareCharacter(std::u16string_view text, int b) const;
    int nextByAutomaton(std::u16string_view text, int b) const;
    // Whether the characters of tail_ follow position p, in order, before the next space.
    bool tailInWord(std::u16string_view text, int p) const;
    // Whether an attempt that consumes its first character at p may begin a hit.
    bool beginsAt(std::u16string_view text, int p) const;
    // next() for " * R" with the star standing for a group of words.
    int nextInGroup(std::u16string_view text, int b) const;

    // The characters each checked pattern character accepts, when they can be listed (not "؟").
    std::vector<std::u16string> sets_;
    std::uint64_t anyLetterBits_ = 0;                           // checked characters that are "؟"
    std::vector<std::uint64_t> lowMasks_;                       // maskOf for c < kLow
    std::vector<std::pair<char16_t, std::uint64_t>> highMasks_; // the rest, listed
    std::vector<std::uint8_t> lowBetween_;                      // between() for c < kLow
    std::u16string highBetween_;                                // the rest, listed
    // The rare character to look for: its index among the checked ones and its set (1 to 4
    // characters); -1 when none is rare enough.
    int rare_ = -1;
    std::u16string rareSet_;
    bool onlyMarksBetween_ = false;
    // What the letter-like characters after the first star accept, in order, when a hit stays
    // inside one word; empty otherwise.
    std::vector<std::u16string> tail_;
    // " * R" with a group of words: the candidates of R, what is passed over before R's first
    // character and what that character accepts (empty: not this shape); and the last word looked
    // at (the spaces from groupFrom_ up to groupWord_ all meet R first after groupWord_).
    std::unique_ptr<MatchCandidates> group_;
    std::u16string groupSkipped_;
    std::u16string groupFirst_;
    mutable const char16_t* groupText_ = nullptr;
    mutable std::size_t groupSize_ = 0;
    mutable int groupFrom_ = 0;
    mutable int groupWord_ = 0;
    mutable bool groupHolds_ = false;
};

// The candidates of one pattern, built on first use and again when the options they read
// change (the matcher reads the options at every call). The owner calls reset() when the query's
// class sets change.
class MatchCandidatesCache {
public:
    // Asked before every text, so the usual case (nothing changed) is a comparison of one byte.
    const MatchCandidates* get(std::u16string_view pattern, const SearchOptions& options,
                               const CompiledQuery& query) {
        const std::uint8_t key = keyOf(options);
        if (tried_ && key == options_)
            return built_.get();
        return rebuild(pattern, options, query, key);
    }
    void reset();

private:
    // The options the candidates read, one bit each.
    static std::uint8_t keyOf(const SearchOptions& o) {
        return static_cast<std::uint8_t>(
            o.AllowDaggerAlef.effective | o.IgnoreSpaces.effective << 1 |
            o.UnifyAlefs.effective << 2 | o.UnifyHamzas.effective << 3 |
            o.UnifyYaas.effective << 4 | o.UnifyHaas.effective << 5 | o.UnifyWaws.effective << 6);
    }
    const MatchCandidates* rebuild(std::u16string_view pattern, const SearchOptions& options,
                                   const CompiledQuery& query, std::uint8_t key);

    std::unique_ptr<MatchCandidates> built_;
    bool tried_ = false;
    std::uint8_t options_ = 0;
};

} // namespace mizwar
