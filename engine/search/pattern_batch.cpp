/*
 * Builds bit-set indexes of the texts once, then counts each pattern only on the texts that
 * survive two filters. The first filter intersects, for each distinct character the pattern must
 * consume, the union of the texts holding any character it accepts. The second does the same for
 * neighbouring characters of the leading run, read through the pair index. count walks the
 * surviving bits in order and calls the matcher once per text.
 */
#include "search/pattern_batch.h"

#include "search/char_flags.h"
#include "search/match_candidates.h"
#include "search/pattern_matcher.h"

#include <algorithm>

namespace mizwar {

namespace {

using namespace search_chars;

// Whether every hit of the pattern consumes a text character that pattern character `p`
// accepts: a letter-like character other than "؟" (a star, "=" and the marks are not, and "؟"
// would read nearly every text).
// What the pair index passes over between two characters: the ten marks and "/".
bool passedOver(char16_t c) {
    return isMarks10(c) || c == u'/';
}

bool mustConsume(char16_t p) {
    return p != u'*' && p != u'=' && p != kAnyLetter && !isMarks10(p) && !isMarkClassSymbol(p) &&
           !isMarkPlaceholder(p);
}

} // namespace

PatternBatch::PatternBatch(std::span<const std::u16string> texts)
    : texts_(texts), words_((texts.size() + 63) / 64), none_(words_, 0) {
    low_.resize(kLow);
    number_.assign(kLow, -1);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        for (char16_t c : texts[i]) {
            auto& set = c < kLow ? low_[c] : high_[c];
            // A character's set is made the first time any text holds it. Indexed characters below
            // kLow are numbered in order of first appearance, so pairSlot_ has numbers_ squared
            // entries rather than kLow squared.
            if (set.empty()) {
                set.assign(words_, 0);
                if (c < kLow && !passedOver(c))
                    number_[c] = numbers_++;
            }
            set[i / 64] |= bit;
        }
    }
    // A second pass, because the pair table can only be sized once numbers_ is final.
    pairSlot_.assign(static_cast<std::size_t>(numbers_) * static_cast<std::size_t>(numbers_), -1);
    pairRows_.resize(words_);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        auto& row = pairRows_[i / 64];
        // Passed-over marks are skipped without breaking the chain, but a character at or above
        // kLow gives n = -1, so no pair spans it. For the letters seen, "بِسْم" records (ب,س) and
        // (س,م).
        int previous = -1;
        for (char16_t c : texts[i]) {
            if (c < kLow && passedOver(c))
                continue;
            const int n = c < kLow ? number_[c] : -1;
            if (previous >= 0 && n >= 0) {
                int& slot = pairSlot_[static_cast<std::size_t>(previous * numbers_ + n)];
                if (slot < 0)
                    slot = pairSlots_++;
                // Rows grow only when a new slot is met; the shorter rows are read as zero later.
                if (row.size() <= static_cast<std::size_t>(slot))
                    row.resize(static_cast<std::size_t>(pairSlots_), 0);
                row[static_cast<std::size_t>(slot)] |= bit;
            }
            previous = n;
        }
    }
}

const std::vector<std::uint64_t>& PatternBatch::textsHolding(char16_t c) const {
    if (c < kLow)
        return low_[c].empty() ? none_ : low_[c];
    const auto it = high_.find(c);
    return it == high_.end() ? none_ : it->second;
}

std::vector<std::uint64_t> PatternBatch::mayHold(std::u16string_view pattern,
                                                 const SearchOptions& options,
                                                 const CompiledQuery& query) const {
    // Every bit set, then the last word trimmed to the real texts: with 70 texts, 70 % 64 = 6
    // leaves bits 0..5, mask 63.
    std::vector<std::uint64_t> may(words_, ~std::uint64_t{0});
    if (!texts_.empty() && texts_.size() % 64 != 0)
        may.back() = (std::uint64_t{1} << (texts_.size() % 64)) - 1;
    std::u16string seen;
    std::vector<std::uint64_t> any(words_);
    for (char16_t p : pattern) {
        // A repeated character would intersect with the same set again and change nothing.
        if (!mustConsume(p) || seen.find(p) != std::u16string::npos)
            continue;
        seen.push_back(p);
        std::fill(any.begin(), any.end(), 0);
        for (char16_t c : AcceptedCharacters(p, options, query)) {
            const auto& holding = textsHolding(c);
            for (std::size_t w = 0; w < words_; ++w)
                any[w] |= holding[w];
        }
        for (std::size_t w = 0; w < words_; ++w)
            may[w] &= any[w];
    }
    // Neighbouring letters of the leading run: some pair of characters they stand for must stand
    // side by side in the text, marks aside.
    const auto run = MatchCandidates::build(pattern, options, query);
    // Without a run, or with letters between the run's characters, pattern neighbours need not be
    // neighbours in the text, so the pair filter would drop texts that hold hits.
    if (!run || !run->onlyMarksBetween())
        return may;
    const auto& sets = run->checkedSets();
    const auto indexed = [&](const std::u16string& set) {
        // A set holding a character with no pair number could pair through it unseen, so such sets
        // are not checked.
        return !set.empty() && std::all_of(set.begin(), set.end(),
                                           [](char16_t c) { return c < kLow && !passedOver(c); });
    };
    for (std::size_t i = 0; i + 1 < sets.size(); ++i) {
        if (!indexed(sets[i]) || !indexed(sets[i + 1]))
            continue;
        std::fill(any.begin(), any.end(), 0);
        for (char16_t a : sets[i])
            for (char16_t b : sets[i + 1]) {
                // A negative number means no text holds the character; a negative slot means no
                // text holds the pair.
                if (number_[a] < 0 || number_[b] < 0)
                    continue;
                const int slot =
                    pairSlot_[static_cast<std::size_t>(number_[a] * numbers_ + number_[b])];
                if (slot < 0)
                    continue;
                for (std::size_t w = 0; w < words_; ++w) {
                    const auto& row = pairRows_[w];
                    if (static_cast<std::size_t>(slot) < row.size())
                        any[w] |= row[static_cast<std::size_t>(slot)];
                }
            }
        for (std::size_t w = 0; w < words_; ++w)
            may[w] &= any[w];
    }
    return may;
}

std::vector<std::vector<TextCount>> PatternBatch::count(std::span<const std::u16string> patterns,
                                                        const SearchOptions& options,
                                                        const CompiledQuery& query) const {
    std::vector<std::vector<TextCount>> counts(patterns.size());
    MatchState state;
    for (std::size_t k = 0; k < patterns.size(); ++k) {
        if (patterns[k].empty())
            continue;
        const std::vector<std::uint64_t> may = mayHold(patterns[k], options, query);
        PatternMatcher matcher(patterns[k], options, query);
        for (std::size_t w = 0; w < words_; ++w) {
            // bits &= bits - 1 clears the lowest set bit, whose index is the next surviving text,
            // so counts come out in text order.
            for (std::uint64_t bits = may[w]; bits != 0; bits &= bits - 1) {
                const auto i =
                    static_cast<int>(w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits)));
                const int c =
                    matcher.count(texts_[static_cast<std::size_t>(i)], false, 1, 0, state);
                if (c > 0)
                    counts[k].push_back({i, c});
            }
        }
    }
    return counts;
}

} // namespace mizwar
