#include "search/pattern_matcher.h"

#include "counting/letter_classes.h"
#include "search/char_flags.h"
#include "search/match_candidates.h"
#include "search/zeroed_array.h"

#include <algorithm>
#include <array>
#include <bit>

namespace mizwar {

namespace search_detail {
void numberSignatureInto(std::u16string_view text, int start, int length,
                         const std::vector<int>& fixedPositions, const SearchOptions& options,
                         std::u16string& letters, std::u16string& out);
} // namespace search_detail

namespace {

using namespace search_chars;

// How the matcher treats one pattern character.
enum class Kind : std::uint8_t {
    Bare,  // "=": the text here carries none of the eight marks
    Star,  // "*"
    Mark,  // a mark, a mark symbol (^ ~ % @) or a mark class "p".."z"
    Other, // a letter, digit, "؟", letter symbol, letter class "a".."o", space, anything else
};

Kind kindOf(char16_t c) {
    if (c == u'=')
        return Kind::Bare;
    if (c == u'*')
        return Kind::Star;
    if (isMarks10(c) || isMarkClassSymbol(c) || isMarkPlaceholder(c))
        return Kind::Mark;
    return Kind::Other;
}

constexpr char16_t kArabicBlock = 0x0600;

// One pattern character with its answers for the Arabic block precomputed.
struct Element {
    Kind kind = Kind::Other;
    char16_t ch = 0;
    std::array<std::uint64_t, 4> arabic{}; // bit s - 0x0600 for s in U+0600..U+06FF
    bool space = false;                    // whether it accepts a space
    // A star whose follower (a mark symbol, a mark class, a final "؟", "؟" before anything but a
    // letter, a mark or a star) is not found by looking ahead: it takes the longest run it can
    // and gives characters back, one at a time, until what follows matches.
    bool givesBack = false;
};

// Whether the star at 0-based index i of `pattern` gives back (see Element::givesBack). The
// other stars keep their own rules: before a letter, a digit, a mark or a letter symbol they stop
// at its first occurrence, before a space they take the rest of the word, and before "؟" and a
// letter or mark they stop at the last occurrence of that letter in the word.
bool starGivesBack(std::u16string_view pattern, std::size_t i) {
    if (i + 1 >= pattern.size())
        return false; // nothing follows: the star takes the rest of the word
    // The placeholders of the classes are ASCII letters, which count as letters elsewhere.
    const char16_t x = pattern[i + 1];
    if (isMarkPlaceholder(x))
        return true; // the looking ahead compares a mark class as the character itself
    if (isLetter(x) || isDigit(x) || isMarks10(x) || isLetterClassSymbol(x) || x == u' ')
        return false;
    if (x == kAnyLetter && i + 2 < pattern.size()) {
        const char16_t y = pattern[i + 2];
        const bool literal =
            (isLetter(y) || isMarks10(y)) && !isLetterPlaceholder(y) && !isMarkPlaceholder(y);
        if (y == u'*' || literal)
            return false;
    }
    return true;
}

bool markMatchesSlow(char16_t p, char16_t s, const CompiledQuery& q) {
    if (p == s)
        return true;
    switch (p) {
    case u'~':
        return has(s, kMarks7);
    case u'^':
        return has(s, kMarks8);
    case u'%':
        return has(s, kShortVowel);
    case u'@':
        return has(s, kTanwin);
    default:
        return isMarkPlaceholder(p) && InSet(q.MarkClassSets[p - u'p'], s);
    }
}

using BlockTable = std::array<std::uint64_t, 4>;

void addToBlock(BlockTable& table, std::u16string_view chars) {
    for (char16_t c : chars)
        if (c >= kArabicBlock && c < kArabicBlock + 256) {
            const unsigned i = c - kArabicBlock;
            table[i >> 6] |= std::uint64_t{1} << (i & 63);
        }
}

// The characters of the Arabic block that CharMatches(p, s) accepts, gathered from the sets
// that rule reads rather than by asking it 256 times.
BlockTable letterBlockTable(char16_t p, const SearchOptions& o, const CompiledQuery& q) {
    BlockTable table{};
    addToBlock(table, {&p, 1});
    const std::pair<bool, std::u16string_view> unifications[] = {
        {o.UnifyAlefs.effective, AlefSet}, {o.UnifyHamzas.effective, HamzaSet},
        {o.UnifyYaas.effective, YaaSet},   {o.UnifyHaas.effective, HaaSet},
        {o.UnifyWaws.effective, WawSet},
    };
    for (const auto& [on, set] : unifications)
        if (on && InSet(set, p))
            addToBlock(table, set);
    if (p == kAnyLetter) {
        for (unsigned k = 0; k < 256; ++k) {
            const auto c = static_cast<char16_t>(kArabicBlock + k);
            if (isLetter(c) && c != kSmallYeh)
                addToBlock(table, {&c, 1});
        }
    }
    switch (p) {
    case u'/':
        addToBlock(table, JoiningLetters);
        break;
    case u'\\':
        addToBlock(table, NonJoiningWithHamza);
        break;
    case u':':
        addToBlock(table, DottedLetters);
        break;
    case u'|':
        addToBlock(table, UndottedLetters);
        break;
    case u'\u061B':
        addToBlock(table, OneDotLetters);
        break;
    default:
        if (isLetterPlaceholder(p))
            addToBlock(table, q.LetterClassSets[p - u'a']);
        break;
    }
    return table;
}

BlockTable markBlockTable(char16_t p, const CompiledQuery& q) {
    BlockTable table{};
    addToBlock(table, {&p, 1});
    addToBlock(table, MarkSymbolSet(p, q));
    return table;
}

} // namespace

struct PatternMatcher::Tables {
    std::vector<Element> elements; // elements[t - 1] is the pattern character P[t]
    // What the tables were built from.
    std::array<bool, 5> unify{};
    LetterClassSlots letterSets;
    std::array<std::u16string, 11> markSets;
    bool built = false;
    // The class slots the pattern names ("a".."o", "p".."z"), one bit each: only their sets can
    // change what the tables say, so only they are compared before each call.
    std::uint32_t letterSlotsUsed = 0;
    std::uint32_t markSlotsUsed = 0;

    // Memory of earlier attempts, indexed by text position: the first state (pattern index t,
    // ateLetter) an attempt had there after it started, and which attempt it was. An attempt
    // that reaches a position in the same state as an earlier one will end exactly as that one
    // did, so it takes its outcome instead of walking the same road again. This keeps stars and
    // word groups from turning a long text into quadratic work.
    ZeroedArray<std::uint64_t> slotAttempt;
    ZeroedArray<std::int32_t> slotT;
    ZeroedArray<std::uint8_t> slotAte;
    // Per attempt of the current call: end of the raw match (0 = failed) and the last place the
    // attempt set the star's word start m (position, value; position 0 = never).
    ZeroedArray<std::int32_t> outEnd;
    ZeroedArray<std::int32_t> outMPos;
    ZeroedArray<std::int32_t> outMVal;
    std::uint64_t nextAttempt = 1;

    // Per "*؟y": the first position from `from` on holding y or a space (or the end).
    struct LaterCache {
        int from = 0;
        int stop = 0;
    };
    std::vector<LaterCache> later;

    std::u16string sigLetters;
    std::u16string sigOut;

    // Where attempts can begin a hit, when the pattern lets attempts be left out.
    MatchCandidatesCache candidates;

    // A star that gives back, waiting to give back more: it began at bStart, its run ends at
    // runEnd, and what follows is being tried from position p (the star took bStart..p-1).
    // The attempt's bookkeeping at the star is kept to be put back.
    struct Choice {
        int t;
        int bStart;
        int runEnd;
        int p;
        bool started;
        int o;
        bool ateLetter;
    };
    std::vector<Choice> choices;
    // Per star that gives back: the positions lo..runEnd from which what follows the star is known
    // not to match (in the attempt state `ate`, `started`). What follows a star does not depend
    // on where the attempt began, so later attempts skip these positions at once.
    struct FailedEnds {
        int runEnd = 0;
        int lo = 0;
        bool ate = false;
        bool started = false;
    };
    std::vector<FailedEnds> failedEnds;
    // Per star that gives back: the last run measured (from, end), reused by later attempts
    // that begin inside it.
    struct Run {
        int from = 0;
        int end = 0;
    };
    std::vector<Run> runs;

    bool accepts(const Element& e, char16_t s, const SearchOptions& o,
                 const CompiledQuery& q) const {
        if (s >= kArabicBlock && s < kArabicBlock + 256) {
            const unsigned i = s - kArabicBlock;
            return (e.arabic[i >> 6] >> (i & 63)) & 1u;
        }
        if (s == u' ')
            return e.space;
        return e.kind == Kind::Mark ? markMatchesSlow(e.ch, s, q)
                                    : CharMatches(e.ch, s, o, &q.LetterClassSets);
    }
};

PatternMatcher::PatternMatcher(std::u16string_view pattern, const SearchOptions& options,
                               const CompiledQuery& query)
    : pattern_(pattern), options_(&options), query_(&query), tables_(std::make_unique<Tables>()) {}

PatternMatcher::~PatternMatcher() = default;

void PatternMatcher::prepare() {
    Tables& tb = *tables_;
    const SearchOptions& o = *options_;
    const std::array<bool, 5> unify = {o.UnifyAlefs.effective, o.UnifyHamzas.effective,
                                       o.UnifyYaas.effective, o.UnifyHaas.effective,
                                       o.UnifyWaws.effective};
    const auto sameUsed = [](const auto& a, const auto& b, std::uint32_t used) {
        for (std::size_t k = 0; used != 0; ++k, used >>= 1)
            if ((used & 1) != 0 && a[k] != b[k])
                return false;
        return true;
    };
    if (tb.built && unify == tb.unify &&
        sameUsed(tb.letterSets, query_->LetterClassSets, tb.letterSlotsUsed) &&
        sameUsed(tb.markSets, query_->MarkClassSets, tb.markSlotsUsed))
        return;
    tb.letterSlotsUsed = tb.markSlotsUsed = 0;
    for (const char16_t c : pattern_) {
        if (c >= u'a' && c < u'a' + static_cast<int>(std::tuple_size_v<LetterClassSlots>))
            tb.letterSlotsUsed |= 1u << (c - u'a');
        else if (c >= u'p' && c <= u'z')
            tb.markSlotsUsed |= 1u << (c - u'p');
    }
    tb.candidates.reset();
    tb.unify = unify;
    tb.letterSets = query_->LetterClassSets;
    tb.markSets = query_->MarkClassSets;
    tb.elements.assign(pattern_.size(), Element{});
    for (std::size_t i = 0; i < pattern_.size(); ++i) {
        Element& e = tb.elements[i];
        e.ch = pattern_[i];
        e.kind = kindOf(e.ch);
        e.givesBack = e.kind == Kind::Star && starGivesBack(pattern_, i);
        if (e.kind != Kind::Mark && e.kind != Kind::Other)
            continue;
        e.space = e.kind == Kind::Mark ? markMatchesSlow(e.ch, u' ', *query_)
                                       : CharMatches(e.ch, u' ', o, &query_->LetterClassSets);
        e.arabic = e.kind == Kind::Mark ? markBlockTable(e.ch, *query_)
                                        : letterBlockTable(e.ch, o, *query_);
    }
    tb.later.assign(pattern_.size(), {});
    tb.failedEnds.assign(pattern_.size(), {});
    tb.runs.assign(pattern_.size(), {});
    tb.built = true;
}

// Whether y occurs after position p-1, before the next space or the end of the text.
bool PatternMatcher::laterOccurs(int starT, char16_t y, int p, std::u16string_view text) {
    if (y == u' ')
        return false; // the next space itself is not before the next space
    const int L = static_cast<int>(text.size());
    auto& c = tables_->later[starT - 1];
    const auto isStop = [&](int k) { return text[k - 1] == y || text[k - 1] == u' '; };
    int stop;
    if (c.from > 0 && c.from <= p && p <= c.stop) {
        stop = c.stop;
    } else if (c.from > 0 && p < c.from) {
        stop = c.stop;
        for (int k = p; k < c.from; ++k)
            if (isStop(k)) {
                stop = k;
                break;
            }
        c.from = p;
        c.stop = stop;
    } else {
        stop = L + 1;
        for (int k = p; k <= L; ++k)
            if (isStop(k)) {
                stop = k;
                break;
            }
        c.from = p;
        c.stop = stop;
    }
    return stop <= L && text[stop - 1] == y;
}

namespace {

// What becomes of a full match from o-1 to e-1 once an attempt has found it: the number rule
// and the independence rules decide whether it counts, and a counted hit is recorded (in the
// between-verses pass it becomes a row of the pass instead). One per call.
struct HitTally {
    std::u16string_view text;
    const SearchOptions& options;
    int mode; // the independence mode
    bool numberSearch;
    const std::u16string& signature;        // what a hit's digits must spell in number search
    const std::vector<int>& fixedPositions; // where the query fixes them
    std::u16string& sigLetters;             // working strings for the signature
    std::u16string& sigOut;
    char16_t first; // the first and last pattern characters
    char16_t last;
    MatchState& state;
    WholeTextPass* wholeText; // only in the between-verses pass
    bool stopAtFirst;
    int count;
    // The first and last verse of the latest hit of the between-verses pass, and of the latest
    // hit it counted.
    int l = 1;
    int h = 1;
    std::pair<int, int> lastPair{0, 0};

    // S(b) with b 1-based; S(0) and S(L+1) read as NUL, neither letter nor mark.
    char16_t S(int b) const {
        return b >= 1 && b <= static_cast<int>(text.size()) ? text[b - 1] : u'\0';
    }
    bool startFreeAt(int o) const { return !isLetterOrMarks10(S(o - 2)); }
    bool endFreeAt(int e) const {
        const int L = static_cast<int>(text.size());
        int k = e;
        if (options.Exact.effective) {
            if (k <= L && isMarks9(S(k)))
                return false;
        } else {
            while (k <= L && isMarks9(S(k)))
                ++k;
        }
        return !(k <= L && isLetter(S(k)));
    }
    // The independence rules: whether a full match from o-1 to e-1 counts.
    bool independenceCounts(int o, int e) const {
        if (mode == 0)
            return true;
        const bool startFree = startFreeAt(o);
        const bool endFree = endFreeAt(e);
        const bool skipRejection = ((mode == 1 || mode == 5) && first == u'*') ||
                                   ((mode == 2 || mode == 4) && last == u'*') ||
                                   ((mode == 3 || mode == 6) && (first == u'*' || last == u'*'));
        if (!skipRejection) {
            switch (mode) {
            case 2:
            case 4:
                if (!endFree && last != u' ')
                    return false;
                break;
            case 1:
            case 5:
                if (!startFree && first != u' ')
                    return false;
                break;
            case 3:
                if (!endFree && last != u' ' && !startFree && first != u' ')
                    return false;
                break;
            case 6:
                if (endFree || last == u' ' || startFree || first == u' ')
                    return false;
                break;
            default:
                break;
            }
        }
        switch (mode) {
        case 1:
        case 2:
            return true;
        case 3:
            if ((first == u' ' && last == u' ') || (first == u'*' && last == u'*'))
                return true;
            if (first == u' ' || first == u'*')
                return endFree;
            if (last == u' ' || last == u'*')
                return startFree;
            return startFree && endFree;
        case 4:
            return !startFree;
        case 5:
            return !endFree;
        case 6:
            return !startFree && !endFree;
        default:
            return true;
        }
    }

    // Whether a full match from o-1 to e-1 counts: the number rule, then independence.
    bool counts(int o, int e) {
        if (numberSearch) {
            search_detail::numberSignatureInto(text, o - 1, e - o + 1, fixedPositions, options,
                                               sigLetters, sigOut);
            if (sigOut != signature)
                return false;
        }
        return independenceCounts(o, e);
    }

    // Counts the hit from o-1 to e-1 that passed counts() and records it, from m instead of o
    // when a leading star set the start of its word (m > 0). True when the call must return now
    // (stopAtFirst), with state.LastCount holding what it returns.
    bool add(int o, int e, int m) {
        if (wholeText) {
            const auto& ends = wholeText->VerseEnds;
            const int verseLimit = static_cast<int>(ends.size()) - 1;
            while (l < verseLimit && ends[l] < o - 1)
                ++l;
            h = l;
            while (h < verseLimit && ends[h] < e)
                ++h;
            if (l == h || std::pair{l, h} == lastPair)
                return false;
            lastPair = {l, h};
            if (wholeText->Excluded && wholeText->Excluded(l, h))
                return false;
            if (wholeText->SurahMode && wholeText->SameSurah && wholeText->SameSurah(l, h))
                return false;
            ++count;
            wholeText->Rows.emplace_back(l, h);
            return false;
        }

        ++count;
        state.LastHitStart = o - 1;
        state.LastHitEnd = e;
        if (count == 1) {
            state.FirstHitStart = o - 1;
            state.FirstHitEnd = e;
        }
        if (state.RecordHits) {
            const int s0 = first == u'*' && m > 0 ? m : o;
            std::u16string entry;
            for (int v : {e - s0 + 1, s0 - 2}) {
                const std::string digits = std::to_string(v);
                entry.append(digits.begin(), digits.end());
                entry.push_back(u'.');
            }
            state.HitList += entry;
            if (state.RecordPerHit) {
                if (state.PerHitList.size() < static_cast<std::size_t>(count))
                    state.PerHitList.resize(count);
                state.PerHitList[count - 1] += entry;
            }
        }
        if (stopAtFirst) {
            state.LastCount = count == 1 && o == 2 ? 1 : 0;
            return true;
        }
        return false;
    }
};

} // namespace

int PatternMatcher::count(std::u16string_view text, bool stopAtFirst, int start, int initialCount,
                          MatchState& state, WholeTextPass* wholeText) {
    const int n = static_cast<int>(pattern_.size());
    if (n == 0) {
        state.LastCount = 0;
        return 0;
    }
    const int L = static_cast<int>(text.size());
    if (L < start) {
        state.LastCount = initialCount;
        return initialCount;
    }
    prepare();
    busy_ = true;
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{busy_};

    Tables& tb = *tables_;
    const SearchOptions& opt = *options_;
    const CompiledQuery& q = *query_;
    const bool allowShadda = opt.AllowShadda.effective;
    const bool allowDagger = opt.AllowDaggerAlef.effective;
    const bool ignoreSpaces = opt.IgnoreSpaces.effective;
    const bool numberSearch = opt.NumberSearch.effective &&
                              (numberPart_ == nullptr || !numberPart_->NumberSignature.empty());
    const bool starIsWordGroup = opt.StarIsWordGroup;
    const bool inWholeText = state.WholeTextMode && wholeText != nullptr;

    const std::u16string& P = pattern_;
    // P(t) with t 1-based; positions outside the pattern read as NUL.
    const auto Pat = [&](int t) -> char16_t { return t >= 1 && t <= n ? P[t - 1] : u'\0'; };
    // S(b) with b 1-based; S(0) and S(L+1) read as NUL, neither letter nor mark.
    const auto S = [&](int b) -> char16_t { return b >= 1 && b <= L ? text[b - 1] : u'\0'; };
    const char16_t first = P.front();
    const Element& e1 = tb.elements.front();
    const bool quickScan = e1.kind == Kind::Other && isLetter(first);
    const MatchCandidates* candidates = fastPath_ ? tb.candidates.get(pattern_, opt, q) : nullptr;
    if (candidates)
        candidates->newText();
    // A pattern of one character is counted from the candidate scan alone (below).
    const bool oneCharacter = candidates && n == 1;
    // The first attempt that may begin a hit; when there is none the count stays as it was.
    const int firstCandidate =
        candidates && !oneCharacter ? candidates->next(text, std::max(start, 1)) : 0;
    if (candidates && !oneCharacter && firstCandidate > L) {
        state.LastCount = initialCount;
        return initialCount;
    }

    int b = std::max(start, 1);
    int m = 0; // start of the word a leading star began in, plus one
    HitTally tally{.text = text,
                   .options = opt,
                   .mode = opt.IndependenceMode.effective,
                   .numberSearch = numberSearch,
                   .signature = numberPart_ ? numberPart_->NumberSignature : q.NumberSignature,
                   .fixedPositions = numberPart_ ? numberPart_->FixedPositions : q.FixedPositions,
                   .sigLetters = tb.sigLetters,
                   .sigOut = tb.sigOut,
                   .first = P.front(),
                   .last = P.back(),
                   .state = state,
                   .wholeText = inWholeText ? wholeText : nullptr,
                   .stopAtFirst = stopAtFirst,
                   .count = initialCount};

    // A pattern of one letter-like character: the candidates name the places whose character it
    // accepts, and none of those is a character an attempt passes over. An attempt there consumes
    // that character and matches at once (the hit is that one character), and the next attempt
    // begins right after it; anywhere else an attempt fails on its first step and moves on by one.
    // So the hits are counted straight from the candidate scan.
    if (oneCharacter) {
        for (std::size_t from = static_cast<std::size_t>(b) - 1; from < text.size(); from += 64) {
            for (std::uint64_t places = candidates->placesIn(text, from); places != 0;
                 places &= places - 1) {
                const int p = static_cast<int>(from) + std::countr_zero(places) + 1;
                if (!tb.accepts(e1, S(p), opt, q))
                    continue;
                if (tally.counts(p + 1, p + 1) && tally.add(p + 1, p + 1, 0))
                    return state.LastCount;
            }
        }
        state.LastCount = tally.count;
        return tally.count;
    }

    // Working memory for this text: slots for positions 0..L+2, outcomes for every attempt. It
    // is made when an attempt first walks far: short attempts gain nothing from it, and a long
    // text would pay for megabytes that are never read.
    bool memory = false;
    const int shortWalk = 2 * n + 32;
    const auto makeMemory = [&] {
        // Growing drops what the slots held: a zero slot is older than any attempt of a call.
        if (tb.slotAttempt.size() < static_cast<std::size_t>(L) + 3) {
            tb.slotAttempt.assignZeros(L + 3);
            tb.slotT.assignZeros(L + 3);
            tb.slotAte.assignZeros(L + 3);
        }
        if (tb.outEnd.size() < static_cast<std::size_t>(L) + 3) {
            tb.outEnd.assignZeros(L + 3);
            tb.outMPos.assignZeros(L + 3);
            tb.outMVal.assignZeros(L + 3);
        }
        memory = true;
    };
    for (auto& c : tb.later)
        c = {};
    for (auto& f : tb.failedEnds)
        f = {};
    for (auto& r : tb.runs)
        r = {};
    const std::uint64_t callBase = tb.nextAttempt;
    // An attempt revisits a position only when its pattern index changes there; more steps
    // than it has states at one position mean it is going round in a circle.
    const int stuckLimit = 4 * (n + 2) + 8;

    while (b <= L) {
        while (b <= L && S(b) == u'-')
            ++b;
        if (candidates)
            b = b <= firstCandidate ? firstCandidate : candidates->next(text, b);
        else if (quickScan)
            while (b <= L && !tb.accepts(e1, S(b), opt, q))
                ++b;

        const std::uint64_t attempt = tb.nextAttempt++;
        const std::size_t attemptIndex = attempt - callBase;
        const int b0 = b;
        int t = 1;
        int o = 0;
        bool started = false;
        bool ateLetter = false;
        bool matched = false;
        int e = 0;
        int mPos = 0, mVal = 0;
        int stuckAt = b, stuckSteps = 0;
        int walked = 0;
        // Where the attempt first failed, before any star gave back, and whether it had started.
        int failB = 0, failO = 0;
        bool failStarted = false;
        tb.choices.clear();

        const auto consume = [&](int advanceT) {
            t += advanceT;
            ++b;
            if (!started) {
                started = true;
                o = b;
            }
        };
        // Whether what follows star c is known not to match from position p.
        const auto knownToFail = [&](const Tables::Choice& c, int p) {
            const Tables::FailedEnds& f = tb.failedEnds[c.t - 1];
            return shortcuts_ && f.runEnd == c.runEnd && f.ate == c.ateLetter &&
                   f.started == c.started && f.lo <= p && p <= f.runEnd;
        };
        // Puts the attempt where star c ends at its current p, after skipping the ends known not
        // to work; false when the star has nothing left to give back.
        const auto tryEnd = [&](Tables::Choice& c) {
            if (knownToFail(c, c.p))
                c.p = tb.failedEnds[c.t - 1].lo - 1;
            if (c.p < c.bStart)
                return false;
            b = c.p;
            t = c.t + 1;
            started = c.started;
            o = c.o;
            ateLetter = c.ateLetter;
            stuckAt = b;
            stuckSteps = 0;
            return true;
        };
        // What follows star c did not match from c.p: remember it, and let the star give back
        // one more character.
        const auto giveBack = [&](Tables::Choice& c) {
            if (shortcuts_) {
                Tables::FailedEnds& f = tb.failedEnds[c.t - 1];
                if (knownToFail(c, c.p + 1) && f.lo == c.p + 1)
                    f.lo = c.p;
                else if (c.p == c.runEnd)
                    f = {c.runEnd, c.p, c.ateLetter, c.started};
            }
            --c.p;
            return tryEnd(c);
        };

        // On a failure the latest star that can still give back does so (true: go on);
        // otherwise the attempt fails as it first failed, and the next one begins where it would
        // have then.
        const auto resumeAfterFailure = [&] {
            if (failB == 0) {
                failB = b;
                failO = o;
                failStarted = started;
            }
            while (!tb.choices.empty() && !giveBack(tb.choices.back()))
                tb.choices.pop_back();
            if (!tb.choices.empty())
                return true;
            b = failB;
            o = failO;
            started = failStarted;
            return false;
        };

        while (true) {
            if (t > n) {
                matched = true;
                e = b;
                break;
            }
            if (b != stuckAt) {
                stuckAt = b;
                stuckSteps = 0;
            } else if (++stuckSteps > stuckLimit) {
                // A circle that never moves on.
                if (resumeAfterFailure())
                    continue;
                matched = false;
                break;
            }
            if (shortcuts_ && !memory && ++walked > shortWalk)
                makeMemory();
            if (memory && started && b <= L + 2) {
                // Outcomes are shared only from states reached with no star waiting to give
                // back: only then is the attempt's outcome the outcome from that state.
                std::uint64_t& slot = tb.slotAttempt[b];
                if (slot >= callBase && slot != attempt) {
                    if (tb.slotT[b] == t && tb.slotAte[b] == ateLetter) {
                        const std::size_t earlier = slot - callBase;
                        if (tb.outEnd[earlier] == 0) {
                            if (resumeAfterFailure())
                                continue;
                            matched = false;
                            break;
                        }
                        if (tb.outMPos[earlier] >= b) {
                            mPos = tb.outMPos[earlier];
                            mVal = tb.outMVal[earlier];
                            m = mVal;
                        }
                        e = tb.outEnd[earlier];
                        matched = true;
                        break;
                    }
                    if (tb.choices.empty()) {
                        slot = attempt;
                        tb.slotT[b] = t;
                        tb.slotAte[b] = ateLetter;
                    }
                } else if (slot < callBase && tb.choices.empty()) {
                    slot = attempt;
                    tb.slotT[b] = t;
                    tb.slotAte[b] = ateLetter;
                }
            }

            if (ignoreSpaces && S(b) == u' ')
                ++b;
            const Element& el = tb.elements[t - 1];
            bool mismatch = false;
            switch (el.kind) {
            case Kind::Bare:
                if (isMarks8(S(b)))
                    goto failed;
                ++t;
                continue;

            case Kind::Mark: {
                const char16_t s = S(b);
                if (b <= L && tb.accepts(el, s, opt, q)) {
                    consume(1);
                } else if (b <= L && s == kShadda && allowShadda) {
                    ++b; // a shadda the query did not ask for
                } else if (el.ch == kDaggerAlef && b <= L && isMarks10(s)) {
                    ++b; // the dagger alef may sit after other marks
                } else {
                    mismatch = true;
                }
                break;
            }

            case Kind::Other: {
                const char16_t s = S(b);
                if (b <= L && (isMarks8(s) || s == kSmallYeh || s == u'/' ||
                               (s == kDaggerAlef && allowDagger))) {
                    ++b; // marks in the text are transparent where a letter is expected
                } else if (b <= L && tb.accepts(el, s, opt, q)) {
                    consume(1);
                } else {
                    mismatch = true;
                }
                break;
            }

            case Kind::Star: {
                if (first == u'*' && t == 1 && !isLetterOrMarks10(S(b - 1))) {
                    m = b + 1; // the hit is recorded from the start of this word
                    mPos = b;
                    mVal = m;
                }
                if (el.givesBack) {
                    // The longest run of letters and marks from here (spaces too while they
                    // are ignored, one at a time as the steps skip them), then what follows is
                    // tried from its end backwards.
                    Tables::Run& run = tb.runs[t - 1];
                    int k;
                    if (run.from > 0 && run.from < b && b <= run.end &&
                        isLetterOrMarks10(S(b - 1))) {
                        k = run.end;
                    } else {
                        k = b;
                        while (true) {
                            const int at = ignoreSpaces && S(k) == u' ' ? k + 1 : k;
                            if (at <= L && isLetterOrMarks10(S(at))) {
                                k = at + 1;
                            } else {
                                k = at;
                                break;
                            }
                        }
                        run = {b, k};
                    }
                    tb.choices.push_back({t, b, k, k, started, o, ateLetter});
                    if (!tryEnd(tb.choices.back())) {
                        tb.choices.pop_back();
                        goto failed;
                    }
                    continue;
                }
                const bool hasX = t + 1 <= n;
                const char16_t x = Pat(t + 1);
                const char16_t s = S(b);
                if (hasX && (isLetter(x) || isDigit(x) || isMarks10(x) || isLetterClassSymbol(x))) {
                    const Element& ex = tb.elements[t];
                    const bool xMatches =
                        b <= L && (x == s || (ex.kind == Kind::Other && tb.accepts(ex, s, opt, q)));
                    if (xMatches) {
                        consume(2);
                    } else if (b > L || s == u' ') {
                        if (t == 1)
                            ++b;
                        goto failed;
                    } else {
                        ++b; // the star takes it
                    }
                } else if (hasX && x == kAnyLetter) {
                    const bool hasY = t + 2 <= n;
                    const char16_t y = Pat(t + 2);
                    if (hasY && y == u'*' && b <= L && isLetter(s)) {
                        ++b;
                        t += 2;
                    } else {
                        const bool later = hasY && b <= L && laterOccurs(t, y, b + 1, text);
                        if (b <= L && isLetter(s) && later) {
                            ++b;
                            ateLetter = true;
                        } else if (hasY && b <= L && s == y && ateLetter) {
                            consume(3);
                        } else if (b > L || s == u' ') {
                            if (t == 1)
                                ++b;
                            goto failed;
                        } else {
                            ++b;
                        }
                    }
                } else if (hasX && x == u' ') {
                    if (b <= L && s == u' ') {
                        consume(2);
                    } else if (b > L) {
                        if (t == 1)
                            ++b;
                        goto failed;
                    } else {
                        ++b;
                    }
                } else {
                    if (b <= L && isLetterOrMarks10(s))
                        ++b;
                    else
                        ++t; // the star ends
                }
                break;
            }
            }
            if (!mismatch)
                continue;

            // A mismatch: step over a first character that could not begin a hit; go back to a
            // star two places back, unless it was followed by a space (a star between spaces
            // stands for one word, or for several with StarIsWordGroup) or gives back instead.
            if (t == 1)
                ++b;
            if (started && Pat(t - 2) == u'*' && !tb.elements[t - 3].givesBack &&
                (Pat(t - 1) != u' ' || (starIsWordGroup && Pat(t - 3) == u' '))) {
                t -= 2;
                continue;
            }
        failed:
            if (resumeAfterFailure())
                continue;
            matched = false;
            break;
        }

        if (memory) {
            tb.outEnd[attemptIndex] = matched ? e : 0;
            tb.outMPos[attemptIndex] = mPos;
            tb.outMVal[attemptIndex] = mVal;
        }

        // An attempt that consumed no literal character begins where it started.
        const int hitO = started ? o : b0 + 1;
        const bool counted = matched && e > hitO - 1 && tally.counts(hitO, e);

        // Hits may overlap: the next attempt starts one character after this one began.
        int next = started ? o : b;
        if (next <= b0)
            next = b0 + 1;
        b = next;

        if (counted && tally.add(hitO, e, m))
            return state.LastCount;
    }
    state.LastCount = tally.count;
    return tally.count;
}

int CountPatternHits(std::u16string_view pattern, std::u16string_view text, bool stopAtFirst,
                     int start, int initialCount, const SearchOptions& options,
                     const CompiledQuery& query, MatchState& state, WholeTextPass* wholeText) {
    // A long text (a surah, the whole text) is worth a fresh matcher, and keeping its working
    // memory in the cache would hold megabytes for nothing.
    constexpr std::size_t kCachedTextLimit = 16384;
    if (text.size() > kCachedTextLimit) {
        PatternMatcher matcher(pattern, options, query);
        return matcher.count(text, stopAtFirst, start, initialCount, state, wholeText);
    }
    // Callers count one pattern over thousands of verses: keep the last few prepared, and look
    // first at the one used last. A matcher that is counting (a between-verses pass counts the
    // exclusion parts from inside its own call) is never reused nor replaced.
    struct Recent {
        std::array<std::unique_ptr<PatternMatcher>, 16> slots;
        std::size_t last = 0;
        std::size_t next = 0;
    };
    thread_local Recent recent;
    const auto fits = [&](const std::unique_ptr<PatternMatcher>& m) {
        return m && !m->busy() && m->uses(options, query) && m->pattern() == pattern;
    };
    PatternMatcher* matcher = nullptr;
    if (fits(recent.slots[recent.last])) {
        matcher = recent.slots[recent.last].get();
    } else {
        for (std::size_t i = 0; i < recent.slots.size() && !matcher; ++i)
            if (fits(recent.slots[i])) {
                matcher = recent.slots[i].get();
                recent.last = i;
            }
    }
    if (!matcher) {
        for (std::size_t k = 0; k < recent.slots.size() && !matcher; ++k) {
            const std::size_t i = (recent.next + k) % recent.slots.size();
            if (recent.slots[i] && recent.slots[i]->busy())
                continue;
            recent.slots[i] = std::make_unique<PatternMatcher>(pattern, options, query);
            matcher = recent.slots[i].get();
            recent.last = i;
            recent.next = (i + 1) % recent.slots.size();
        }
    }
    if (!matcher) {
        PatternMatcher own(pattern, options, query); // every slot is counting
        return own.count(text, stopAtFirst, start, initialCount, state, wholeText);
    }
    return matcher->count(text, stopAtFirst, start, initialCount, state, wholeText);
}

int CountWholeWordHits(std::u16string_view word, std::u16string_view text, bool first) {
    const int n = static_cast<int>(word.size());
    const int L = static_cast<int>(text.size());
    if (n == 0 || L < 1)
        return 0;
    const auto S = [&](int i) -> char16_t { return i >= 1 && i <= L ? text[i - 1] : u'\0'; };
    int i = 1;
    int count = 0;
    while (i <= L) {
        while (i < L && S(i) != word[0])
            ++i;
        int matchedChars = 0;
        int a = 0;
        while (matchedChars < n && i <= L && S(i) == word[matchedChars]) {
            ++i;
            ++matchedChars;
            if (matchedChars == 1)
                a = i;
        }
        if (matchedChars == n) {
            if (!isLetterOrMarks10(S(a - 2)) && !isLetterOrMarks10(S(i))) {
                if (first)
                    return 1;
                ++count;
            }
        } else if (matchedChars > 0) {
            i = a;
        } else {
            ++i; // the first character did not match here
        }
    }
    return count;
}

} // namespace mizwar
