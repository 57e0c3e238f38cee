#include "search/match_candidates.h"

#include "counting/letter_classes.h"
#include "search/char_flags.h"

#include <algorithm>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mizwar {

namespace {

using namespace search_chars;

// Characters below this have their answers in tables; the few above are listed.
constexpr char16_t kLow = 0x0700;

enum class Kind : std::uint8_t { Bare, Star, Mark, Other };

// The same split of pattern characters as the matcher makes.
Kind kindOf(char16_t c) {
    if (c == u'=')
        return Kind::Bare;
    if (c == u'*')
        return Kind::Star;
    if (isMarks10(c) || isMarkClassSymbol(c) || isMarkPlaceholder(c))
        return Kind::Mark;
    return Kind::Other;
}

void appendUnique(std::u16string& set, std::u16string_view chars) {
    for (char16_t c : chars)
        if (!InSet(set, c))
            set.push_back(c);
}

// Every text character a mark of the pattern consumes.
std::u16string markSetOf(char16_t p, const CompiledQuery& q) {
    std::u16string set(1, p);
    appendUnique(set, MarkSymbolSet(p, q));
    return set;
}

} // namespace

std::u16string_view MarkSymbolSet(char16_t p, const CompiledQuery& q) {
    switch (p) {
    case u'~':
        return Marks7;
    case u'^':
        return Marks8;
    case u'%':
        return ShortVowels;
    case u'@':
        return TanwinSet;
    default:
        if (isMarkPlaceholder(p))
            return q.MarkClassSets[p - u'p'];
        return {};
    }
}

// The character itself, the unification sets that hold it, the set of its class symbol or
// placeholder hold every character CharMatches(p, ·) can accept; it picks among them.
std::u16string AcceptedCharacters(char16_t p, const SearchOptions& o, const CompiledQuery& q) {
    std::u16string candidates(1, p);
    for (std::u16string_view set : {AlefSet, HamzaSet, YaaSet, HaaSet, WawSet})
        if (InSet(set, p))
            candidates.append(set);
    switch (p) {
    case u'/':
        candidates.append(JoiningLetters);
        break;
    case u'\\':
        candidates.append(NonJoiningWithHamza);
        break;
    case u':':
        candidates.append(DottedLetters);
        break;
    case u'|':
        candidates.append(UndottedLetters);
        break;
    case u'\u061B':
        candidates.append(OneDotLetters);
        break;
    default:
        if (isLetterPlaceholder(p))
            candidates.append(q.LetterClassSets[p - u'a']);
        break;
    }
    std::u16string set;
    for (char16_t c : candidates)
        if (!InSet(set, c) && CharMatches(p, c, o, &q.LetterClassSets))
            set.push_back(c);
    return set;
}

namespace {

bool acceptsAny(char16_t p, std::u16string_view chars, const SearchOptions& o,
                const CompiledQuery& q) {
    return std::any_of(chars.begin(), chars.end(),
                       [&](char16_t c) { return CharMatches(p, c, o, &q.LetterClassSets); });
}

// How often a letter occurs in the carried text, roughly (thousands); a rarer letter makes a
// better place to start looking. Letters not listed count as rare.
int commonness(char16_t c) {
    switch (c) {
    case u'ا':
        return 45;
    case u'ل':
        return 38;
    case u'ن':
        return 27;
    case u'م':
        return 26;
    case u'و':
        return 25;
    case u'ي':
        return 22;
    case u'ٱ':
        return 20;
    case u'ه':
        return 15;
    case u'ر':
        return 12;
    case u'ب':
        return 11;
    case u'ت':
        return 10;
    case u'ك':
        return 10;
    case u'ع':
        return 9;
    case u'ف':
        return 9;
    case u'ق':
        return 7;
    case u'س':
        return 6;
    case u'د':
        return 6;
    case u'ذ':
        return 5;
    case u'ى':
        return 5;
    case u'أ':
        return 5;
    case u'ح':
        return 4;
    case u'ج':
        return 3;
    case u'ة':
        return 3;
    case u' ':
        return 80;
    default:
        return 2;
    }
}

// The first index i >= from (0-based) with s[i] one of the 1 to 4 characters of `set`, or len.
std::size_t findAny(const char16_t* s, std::size_t from, std::size_t len, std::u16string_view set) {
    std::size_t i = from;
#if defined(__SSE2__)
    const auto lane = [&](std::size_t k) {
        return _mm_set1_epi16(static_cast<short>(set[std::min(k, set.size() - 1)]));
    };
    const auto load = [&](std::size_t at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at));
    };
    const auto found = [&](std::size_t at, int bits) {
        return at + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(bits)) >> 1);
    };
    if (set.size() == 1) {
        // Sixteen characters a round: the usual case of one letter.
        const __m128i v = lane(0);
        for (; i + 16 <= len; i += 16) {
            const int lo = _mm_movemask_epi8(_mm_cmpeq_epi16(load(i), v));
            const int hi = _mm_movemask_epi8(_mm_cmpeq_epi16(load(i + 8), v));
            if ((lo | hi) != 0)
                return lo != 0 ? found(i, lo) : found(i + 8, hi);
        }
    }
    const __m128i v0 = lane(0), v1 = lane(1), v2 = lane(2), v3 = lane(3);
    const auto matches = [&](std::size_t at) {
        const __m128i x = load(at);
        const __m128i eq =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(x, v0), _mm_cmpeq_epi16(x, v1)),
                         _mm_or_si128(_mm_cmpeq_epi16(x, v2), _mm_cmpeq_epi16(x, v3)));
        return _mm_movemask_epi8(eq);
    };
    for (; i + 8 <= len; i += 8) {
        const int bits = matches(i);
        if (bits != 0)
            return found(i, bits);
    }
    if (i < len && len >= 8) {
        // The last few characters: the last eight of the text, less those already looked at.
        const std::size_t at = len - 8;
        const int bits = matches(at) & (0xFFFF << (2 * (i - at)));
        return bits != 0 ? found(at, bits) : len;
    }
#endif
    for (; i < len; ++i)
        if (InSet(set, s[i]))
            return i;
    return len;
}

} // namespace

std::unique_ptr<MatchCandidates> MatchCandidates::build(std::u16string_view pattern,
                                                        const SearchOptions& o,
                                                        const CompiledQuery& q) {
    if (pattern.empty() || kindOf(pattern[0]) != Kind::Other)
        return nullptr;
    // The first character must never be one the matcher passes over, or an attempt could begin
    // its hit later than where it started.
    std::u16string passedOver(Marks8);
    passedOver += kSmallYeh;
    passedOver += u"/-";
    if (o.AllowDaggerAlef.effective)
        passedOver += kDaggerAlef;
    if (o.IgnoreSpaces.effective)
        passedOver += u' ';
    if (acceptsAny(pattern[0], passedOver, o, q))
        return nullptr;

    std::unique_ptr<MatchCandidates> c(new MatchCandidates);

    // What may lie between two letter-like characters of a hit: what the matcher passes over,
    // the dagger alef (passed over after marks) and what the pattern's marks consume.
    std::u16string between(Marks10);
    between += u'/';
    if (o.IgnoreSpaces.effective)
        between += u' ';
    std::vector<char16_t> checked;
    std::size_t firstStar = pattern.size();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t p = pattern[i];
        const Kind k = kindOf(p);
        if (k == Kind::Star) {
            firstStar = i;
            break;
        }
        if (k == Kind::Mark)
            appendUnique(between, markSetOf(p, q));
        else if (k == Kind::Other)
            checked.push_back(p);
    }

    // When no pattern character accepts a space and spaces are not ignored, a hit never passes
    // a space (a star stops at one), so the letter-like characters after the first star must
    // follow the first one, in order, inside its word.
    bool inOneWord = !o.IgnoreSpaces.effective;
    for (char16_t p : pattern) {
        const Kind k = kindOf(p);
        if ((k == Kind::Other && CharMatches(p, u' ', o, &q.LetterClassSets)) ||
            (k == Kind::Mark && InSet(markSetOf(p, q), u' ')))
            inOneWord = false;
    }
    if (inOneWord)
        for (std::size_t i = firstStar + 1; i < pattern.size(); ++i)
            if (kindOf(pattern[i]) == Kind::Other && pattern[i] != kAnyLetter)
                c->tail_.push_back(AcceptedCharacters(pattern[i], o, q));
    // The run read off the text stops before the first character that accepts one of those:
    // the text would not tell where it stands. When that is the first character, only it is
    // checked, and nothing lies between.
    std::size_t runLength = 0;
    while (runLength < checked.size() && runLength < 64 &&
           !acceptsAny(checked[runLength], between, o, q))
        ++runLength;
    c->onlyMarksBetween_ = between.size() == Marks10.size() + 1;
    if (runLength == 0) {
        runLength = 1;
        between.clear();
    }
    checked.resize(runLength);

    c->lowMasks_.assign(kLow, 0);
    c->lowBetween_.assign(kLow, 0);
    for (char16_t g : between) {
        if (g < kLow)
            c->lowBetween_[g] = 1;
        else
            c->highBetween_.push_back(g);
    }
    int bestCommonness = 0;
    for (std::size_t i = 0; i < checked.size(); ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        if (checked[i] == kAnyLetter) {
            c->sets_.emplace_back();
            c->anyLetterBits_ |= bit;
            // Any letter but the small yeh, and "؟" itself.
            for (char16_t ch = 0; ch < kLow; ++ch)
                if ((isLetter(ch) && ch != kSmallYeh) || ch == kAnyLetter)
                    c->lowMasks_[ch] |= bit;
            continue;
        }
        std::u16string set = AcceptedCharacters(checked[i], o, q);
        for (char16_t ch : set) {
            if (ch < kLow) {
                c->lowMasks_[ch] |= bit;
                continue;
            }
            auto it = std::find_if(c->highMasks_.begin(), c->highMasks_.end(),
                                   [&](const auto& e) { return e.first == ch; });
            if (it == c->highMasks_.end())
                c->highMasks_.emplace_back(ch, bit);
            else
                it->second |= bit;
        }
        if (!set.empty() && set.size() <= 4) {
            int common = 0;
            for (char16_t ch : set)
                common += commonness(ch);
            if (c->rare_ < 0 || common < bestCommonness) {
                c->rare_ = static_cast<int>(i);
                c->rareSet_ = set;
                bestCommonness = common;
            }
        }
        c->sets_.push_back(std::move(set));
    }
    // " * R" with the star standing for a group of words: an attempt from a space walks on word
    // by word, and the first later word that begins (marks passed over) with a character the
    // first of R accepts decides it: R must match there, for a mismatch after R's first
    // character has no star to go back to. The spaces before such a word are looked at as one.
    if (o.StarIsWordGroup && !o.IgnoreSpaces.effective && pattern.size() > 3 &&
        pattern.substr(0, 3) == u" * ") {
        const std::u16string_view rest = pattern.substr(3);
        std::u16string skipped(Marks8);
        skipped += kSmallYeh;
        skipped += u'/';
        if (o.AllowDaggerAlef.effective)
            skipped += kDaggerAlef;
        if (rest.find(u'*') == std::u16string_view::npos && kindOf(rest[0]) == Kind::Other &&
            rest[0] != kAnyLetter && !acceptsAny(rest[0], skipped, o, q)) {
            c->group_ = build(rest, o, q);
            c->groupSkipped_ = skipped;
            c->groupFirst_ = AcceptedCharacters(rest[0], o, q);
        }
    }
    return c;
}

bool MatchCandidates::beginsAt(std::u16string_view text, int p) const {
    const char16_t* s = text.data();
    const std::size_t L = text.size();
    std::size_t f = static_cast<std::size_t>(p) - 1;
    for (std::size_t i = 0; i < sets_.size(); ++i) {
        if (i > 0) {
            ++f;
            while (f < L && between(s[f]))
                ++f;
        }
        if (f >= L || ((maskOf(s[f]) >> i) & 1u) == 0)
            return false;
    }
    return tail_.empty() || tailInWord(text, p);
}

int MatchCandidates::nextInGroup(std::u16string_view text, int b) const {
    const int L = static_cast<int>(text.size());
    const char16_t* s = text.data();
    // The next space from 1-based position `from` on, or L + 1.
    const auto spaceFrom = [&](int from) {
        return from > L ? L + 1
                        : static_cast<int>(
                              findAny(s, static_cast<std::size_t>(from - 1), text.size(), u" ")) +
                              1;
    };
    int p = spaceFrom(b);
    while (p <= L) {
        if (groupText_ == s && groupSize_ == text.size() && groupFrom_ <= p && p < groupWord_) {
            if (groupHolds_)
                return p;
            p = groupWord_;
            continue;
        }
        // The first space after p whose word begins with what R's first character accepts.
        int q = p;
        int x = 0;
        while (true) {
            q = spaceFrom(q + 1);
            if (q > L)
                return L + 1;
            x = q + 1;
            while (x <= L && InSet(groupSkipped_, s[x - 1]))
                ++x;
            if (x <= L && InSet(groupFirst_, s[x - 1]))
                break;
        }
        groupText_ = s;
        groupSize_ = text.size();
        groupFrom_ = p;
        groupWord_ = q;
        groupHolds_ = !group_ || group_->beginsAt(text, x);
    }
    return L + 1;
}

void MatchCandidatesCache::reset() {
    built_.reset();
    tried_ = false;
}

const MatchCandidates* MatchCandidatesCache::rebuild(std::u16string_view pattern,
                                                     const SearchOptions& options,
                                                     const CompiledQuery& query, std::uint8_t key) {
    built_ = MatchCandidates::build(pattern, options, query);
    tried_ = true;
    options_ = key;
    return built_.get();
}

std::uint64_t MatchCandidates::maskOf(char16_t c) const {
    if (c < kLow)
        return lowMasks_[c];
    std::uint64_t m = 0;
    for (const auto& [ch, bits] : highMasks_)
        if (ch == c)
            m |= bits;
    if (anyLetterBits_ != 0 && isLetter(c) && c != kSmallYeh)
        m |= anyLetterBits_;
    return m;
}

bool MatchCandidates::between(char16_t c) const {
    return c < kLow ? lowBetween_[c] != 0 : InSet(highBetween_, c);
}

int MatchCandidates::next(std::u16string_view text, int b) const {
    if (b < 1)
        b = 1;
    if (b > static_cast<int>(text.size()))
        return static_cast<int>(text.size()) + 1;
    if (!groupFirst_.empty())
        return nextInGroup(text, b);
    const int L = static_cast<int>(text.size());
    while (true) {
        const int p = rare_ >= 0 ? nextByRareCharacter(text, b) : nextByAutomaton(text, b);
        if (p > L || tail_.empty() || tailInWord(text, p))
            return p;
        b = p + 1;
    }
}

bool MatchCandidates::tailInWord(std::u16string_view text, int p) const {
    std::size_t at = static_cast<std::size_t>(p); // 0-based: the character after the first one
    for (const std::u16string& set : tail_) {
        while (at < text.size() && text[at] != u' ' && !InSet(set, text[at]))
            ++at;
        if (at >= text.size() || text[at] == u' ')
            return false;
        ++at;
    }
    return true;
}

std::uint64_t MatchCandidates::placesIn(std::u16string_view text, std::size_t from) const {
    const char16_t* s = text.data();
    const std::size_t len = std::min(text.size(), from + 64);
    std::uint64_t bits = 0;
    std::size_t i = from;
#if defined(__SSE2__)
    if (rare_ >= 0) {
        const auto lane = [&](std::size_t k) {
            return _mm_set1_epi16(static_cast<short>(rareSet_[std::min(k, rareSet_.size() - 1)]));
        };
        const __m128i v0 = lane(0), v1 = lane(1), v2 = lane(2), v3 = lane(3);
        const auto scan = [&](auto oneCharacter) {
            // All ones in the lanes of x that hold a character of the set.
            const auto equal = [&](__m128i x) {
                if constexpr (decltype(oneCharacter)::value)
                    return _mm_cmpeq_epi16(x, v0);
                else
                    return _mm_or_si128(
                        _mm_or_si128(_mm_cmpeq_epi16(x, v0), _mm_cmpeq_epi16(x, v1)),
                        _mm_or_si128(_mm_cmpeq_epi16(x, v2), _mm_cmpeq_epi16(x, v3)));
            };
            const auto load = [&](std::size_t at) {
                return _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at));
            };
            // One bit per character: of the sixteen at `at`, of the eight at `at`.
            const auto sixteen = [&](std::size_t at) {
                return static_cast<std::uint64_t>(static_cast<unsigned>(
                    _mm_movemask_epi8(_mm_packs_epi16(equal(load(at)), equal(load(at + 8))))));
            };
            const auto eight = [&](std::size_t at) {
                return static_cast<std::uint64_t>(static_cast<unsigned>(
                    _mm_movemask_epi8(_mm_packs_epi16(equal(load(at)), _mm_setzero_si128()))));
            };
            for (; i + 16 <= len; i += 16)
                bits |= sixteen(i) << (i - from);
            if (i < len && len >= 16) {
                // The last few characters: sixteen that end with them, less those already read.
                const std::size_t at = len - 16;
                bits |= (sixteen(at) >> (i - at)) << (i - from);
                i = len;
            }
            if (i + 8 <= len) {
                bits |= eight(i) << (i - from);
                i += 8;
            }
            if (i < len && len >= 8) {
                const std::size_t at = len - 8;
                bits |= (eight(at) >> (i - at)) << (i - from);
                i = len;
            }
        };
        if (rareSet_.size() == 1)
            scan(std::true_type{});
        else
            scan(std::false_type{});
    }
#endif
    for (; i < len; ++i)
        if ((maskOf(s[i]) & 1u) != 0)
            bits |= std::uint64_t{1} << (i - from);
    return bits;
}

int MatchCandidates::nextByRareCharacter(std::u16string_view text, int b) const {
    const char16_t* s = text.data();
    const auto L = static_cast<std::ptrdiff_t>(text.size());
    const auto k = static_cast<int>(sets_.size());
    const std::ptrdiff_t lowest = b - 1; // 0-based: the first run may not begin before it
    std::size_t from = static_cast<std::size_t>(lowest);
    while (true) {
        const auto at = static_cast<std::ptrdiff_t>(findAny(s, from, text.size(), rareSet_));
        if (at >= L)
            return static_cast<int>(L) + 1;
        from = static_cast<std::size_t>(at) + 1;
        // Back over the characters before the rare one, then on over those after it, passing
        // over whatever may lie between.
        std::ptrdiff_t pos = at;
        bool ok = true;
        for (int i = rare_ - 1; i >= 0 && ok; --i) {
            --pos;
            while (pos >= lowest && between(s[pos]))
                --pos;
            ok = pos >= lowest && ((maskOf(s[pos]) >> i) & 1u) != 0;
        }
        std::ptrdiff_t f = at;
        for (int i = rare_ + 1; i < k && ok; ++i) {
            ++f;
            while (f < L && between(s[f]))
                ++f;
            ok = f < L && ((maskOf(s[f]) >> i) & 1u) != 0;
        }
        if (ok)
            return static_cast<int>(pos) + 1;
    }
}

int MatchCandidates::nextByAutomaton(std::u16string_view text, int b) const {
    const char16_t* s = text.data();
    const std::size_t L = text.size();
    const std::size_t k = sets_.size();
    const std::uint64_t goal = std::uint64_t{1} << (k - 1);
    // Bit i of `state`: the last i + 1 characters read (what lies between aside) are accepted
    // by the first i + 1 checked pattern characters. `recent` keeps where those characters were.
    std::uint64_t state = 0;
    std::array<std::uint32_t, 64> recent{};
    std::size_t read = 0;
    for (std::size_t i = static_cast<std::size_t>(b) - 1; i < L; ++i) {
        const char16_t c = s[i];
        if (between(c))
            continue;
        state = ((state << 1) | 1u) & maskOf(c);
        recent[read & 63] = static_cast<std::uint32_t>(i);
        ++read;
        if (state & goal)
            return static_cast<int>(recent[(read - k) & 63]) + 1;
    }
    return static_cast<int>(L) + 1;
}

} // namespace mizwar
