#include "search/pattern_batch.h"

#include "search/char_flags.h"
#include "search/match_candidates.h"
#include "search/pattern_matcher.h"

namespace mizwar {

namespace {

using namespace search_chars;

// Whether every hit of the pattern consumes a text character that pattern character `p`
// accepts: a letter-like character other than "؟" (a star, "=" and the marks are not, and "؟"
// would read nearly every text).
bool mustConsume(char16_t p) {
    return p != u'*' && p != u'=' && p != kAnyLetter && !isMarks10(p) && !isMarkClassSymbol(p) &&
           !isMarkPlaceholder(p);
}

} // namespace

PatternBatch::PatternBatch(std::span<const std::u16string> texts)
    : texts_(texts), words_((texts.size() + 63) / 64), none_(words_, 0) {
    low_.resize(kLow);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        for (char16_t c : texts[i]) {
            auto& set = c < kLow ? low_[c] : high_[c];
            if (set.empty())
                set.assign(words_, 0);
            set[i / 64] |= bit;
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
    std::vector<std::uint64_t> may(words_, ~std::uint64_t{0});
    if (!texts_.empty() && texts_.size() % 64 != 0)
        may.back() = (std::uint64_t{1} << (texts_.size() % 64)) - 1;
    std::u16string seen;
    std::vector<std::uint64_t> any(words_);
    for (char16_t p : pattern) {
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
