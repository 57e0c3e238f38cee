/*
 * Implements two kinds of verse search. EdgeQuery keeps the rows whose text begins or ends with a
 * compiled query, and ContainmentQuery keeps the rows whose text holds the query's characters in
 * order, in any order, or at least one of them. Each query is compiled once in its constructor,
 * and its row tests are then run on every row that RowsToSearch yields. VerseEdgeSearch and
 * VerseContainmentSearch share the same order of steps: mayStart checks, notices, refusal, setting
 * lastSearchText, the row loop, and finally FinishSearchRows. Passing rows are written through
 * RowWriter along with their counts and hit lists.
 */
#include "search/edge_search.h"

#include "base/prompts.h"
#include "counting/letter_classes.h"
#include "search/char_flags.h"
#include "search/search_state.h"
#include "table/verse_table.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace mizwar {

namespace {

// A letter as the endings and the letter positions count them: the small yeh is not one.
bool countedLetter(char16_t c) {
    // isLetter alone still treats the small yeh as a letter, and the word-boundary test in
    // EndingTail relies on that.
    return search_chars::isLetter(c) && c != kSmallYeh;
}

} // namespace

// Returns the index from which the matcher must start so that a hit ends the text, or nullopt when
// no such hit can exist. For "ab c" with letters 1, the walk stops at index 3. Mode 0 then steps
// back over the space and returns 2. Mode 1 would see the space before 'c' and return 3.
std::optional<std::size_t> EndingTail(std::u16string_view text, int letters,
                                      std::size_t patternLength, int mode) {
    if (letters <= 0) {
        // A pattern with no counted letters is placed by its raw length instead, and that is
        // refused in mode 3.
        if (mode == 3 || patternLength == 0 || patternLength > text.size())
            return std::nullopt;
        return text.size() - patternLength;
    }
    std::size_t at = text.size();
    int seen = 0;
    while (at > 0 && seen < letters) {
        --at;
        if (countedLetter(text[at]))
            ++seen;
    }
    if (seen < letters)
        return std::nullopt;
    if (mode == 0) {
        // Mode 0 also takes in the non-letters just before the hit's first letter, such as marks
        // or spaces, so a pattern that starts with them can still match.
        while (at > 0 && !countedLetter(text[at - 1]))
            --at;
        return at;
    }
    // A hit that must begin a word cannot begin inside one.
    if ((mode == 1 || mode == 3) && at > 0 &&
        (search_chars::isLetter(text[at - 1]) || search_chars::isMarks9(text[at - 1])))
        return std::nullopt;
    return at;
}

// ---- Begins and ends --------------------------------------------------------------------------

EdgeQuery::EdgeQuery(std::u16string_view query, SearchOptions& options) : options_(options) {
    // A refused query leaves main_ and exclusions_ empty, so every test reports no hit.
    CompileQuery(query, options_, query_);
    if (query_.Refused)
        return;
    if (!query_.Pattern.empty()) {
        main_ = std::make_unique<PatternMatcher>(query_.Pattern, options_, query_);
        mainLetters_ = PatternLetterCount(query_.Pattern, options_);
    }
    // Parts[0] is the main part; an exclusion that leaves no pattern has nothing to find.
    for (std::size_t i = 1; i < query_.Parts.size(); ++i) {
        const QueryPart& e = query_.Parts[i];
        if (e.Pattern.empty())
            continue;
        // p.part points into query_.Parts, so Parts must not be changed after construction or
        // these pointers dangle.
        exclusions_.push_back({&e, std::make_unique<PatternMatcher>(e.Pattern, options_, query_),
                               PatternLetterCount(e.Pattern, options_)});
        exclusions_.back().matcher->useNumberRuleOf(e);
    }
}

EdgeQuery::~EdgeQuery() = default;

bool EdgeQuery::beginsWith(PatternMatcher& m, std::u16string_view text, MatchState& state) {
    // Recording is switched off for the test and restored afterwards, so the edge tests add
    // nothing to state.HitList. Hits are recorded only by the later count call.
    const bool recording = state.RecordHits;
    state.RecordHits = false;
    const bool yes = m.count(text, true, 1, 0, state) == 1;
    state.RecordHits = recording;
    return yes;
}

bool EdgeQuery::endsWith(PatternMatcher& m, int letters, std::u16string_view text,
                         MatchState& state) {
    const auto tail =
        EndingTail(text, letters, m.pattern().size(), options_.IndependenceMode.effective);
    if (!tail)
        return false;
    const bool recording = state.RecordHits;
    state.RecordHits = false;
    // tail is a zero-based index, and the matcher's start is one-based, as the other calls pass 1
    // for the start of the text.
    const bool yes = m.count(text, false, static_cast<int>(*tail) + 1, 0, state) > 0;
    state.RecordHits = recording;
    return yes;
}

bool EdgeQuery::excluded(std::u16string_view text, MatchState& state) {
    if (exclusions_.empty())
        return false;
    // Exclusions are looked for anywhere, not as whole words.
    const int mode = options_.IndependenceMode.effective;
    // options_ is the caller's SearchOptions held by reference, so the mode is changed in place
    // and must be restored on every path out of this function.
    options_.IndependenceMode.effective = 0;
    const bool recording = state.RecordHits;
    state.RecordHits = false;
    bool drop = false;
    for (Part& p : exclusions_) {
        if (ExclusionConditionHolds(p.part->CountOperator, p.part->CountNumber,
                                    p.matcher->count(text, false, 1, 0, state))) {
            drop = true;
            break;
        }
    }
    state.RecordHits = recording;
    options_.IndependenceMode.effective = mode;
    return drop;
}

bool EdgeQuery::begins(std::u16string_view text, MatchState& state) {
    if (main_)
        return beginsWith(*main_, text, state) && !excluded(text, state);
    // With no main part, a row passes when none of the exclusions begins it. With neither a main
    // part nor exclusions, nothing passes.
    for (Part& p : exclusions_)
        if (beginsWith(*p.matcher, text, state))
            return false;
    return !exclusions_.empty();
}

bool EdgeQuery::ends(std::u16string_view text, MatchState& state) {
    if (main_)
        return endsWith(*main_, mainLetters_, text, state) && !excluded(text, state);
    for (Part& p : exclusions_)
        if (endsWith(*p.matcher, p.letters, text, state))
            return false;
    return !exclusions_.empty();
}

std::int64_t EdgeQuery::count(std::u16string_view text, MatchState& state) {
    return main_ ? main_->count(text, false, 1, 0, state) : 0;
}

std::int64_t EdgeQuery::countFrom(std::u16string_view text, int start, MatchState& state) {
    // A start below 1 is clamped to the first position.
    return main_ ? main_->count(text, false, std::max(start, 1), 0, state) : 0;
}

namespace {

// The rows of a finished search go into the table as every search writes them.
struct RowWriter {
    VerseTable& table;
    bool verses;
    // One-based index of the last row written. It also becomes rowsAdded.
    int n = 0;
    bool countWritten = false;

    void add(const RowToSearch& row, std::int64_t count, const std::u16string& hits) {
        ++n;
        if (verses)
            table.setVerseRow(n, row.number, row.text);
        else
            table.setSurahRow(n, row.number);
        // A zero count leaves the repetition cell and hit list unset, and countWritten records
        // whether any row got a count.
        if (count > 0) {
            table.setRepetition(n, count);
            if (!hits.empty())
                table.setHitList(n, hits);
            countWritten = true;
        }
    }
};

// The checks every verse search makes before it looks at a row: an empty table to search in, an
// empty query. True when the search may go on.
bool mayStart(SearchContext& s, bool inTable, bool emptyQuery, std::u16string_view emptySentence,
              TextSearchResult& result) {
    // The empty-table check applies only to a search within the table's rows.
    if (inTable && s.table.isEmpty()) {
        s.prompts.showNotice(std::u16string(kNoRowsToSearch));
        return false;
    }
    if (emptyQuery) {
        s.prompts.showNotice(std::u16string(emptySentence));
        result.focusSearchBox = true;
        return false;
    }
    return true;
}

} // namespace

TextSearchResult VerseEdgeSearch(SearchContext s, EdgeMode mode, std::u16string_view first,
                                 std::u16string_view second, bool inTable) {
    TextSearchResult result;
    const bool both = mode == EdgeMode::Both;
    // Both mode needs both texts, so an empty second text stops the search just like an empty
    // first one.
    if (!mayStart(s, inTable, first.empty() || (both && second.empty()), kWriteTextToSearch,
                  result))
        return result;

    // The hit must begin (end) the verse, not a word in it: whatever mode is chosen, mode 0.
    IndependenceModeScope modeZero(s.options, 0);
    EdgeQuery a(first, s.options);
    std::optional<EdgeQuery> b;
    if (both)
        b.emplace(second, s.options);
    // Notices from both queries are shown before the refusal check, so the user sees why a query
    // was refused.
    for (const EdgeQuery* q : {&a, b ? &*b : nullptr})
        if (q && !q->notice().empty())
            s.prompts.showNotice(q->notice());
    if (a.refused() || (b && b->refused())) {
        result.focusSearchBox = true;
        return result;
    }
    if (a.nothingToSearch() || (b && b->nothingToSearch())) {
        s.prompts.showNotice(std::u16string(kWriteTextToSearch));
        result.focusSearchBox = true;
        return result;
    }

    switch (mode) {
    case EdgeMode::Begins:
        s.state.lastSearchText = u"تبدأ: " + std::u16string(first);
        break;
    case EdgeMode::Ends:
        s.state.lastSearchText = u"تنتهي: " + std::u16string(first);
        break;
    case EdgeMode::Both:
        s.state.lastSearchText =
            u"تبدأ: " + std::u16string(first) + u" تنتهي: " + std::u16string(second);
        break;
    }
    s.state.wordSearchResult = true;
    s.table.options().rootSearchResult = false;

    // When both texts are the same, the hits are counted once. A verse with 2 hits of "x" then
    // scores 2, not 4.
    const bool secondCounts = both && second != first;
    const std::vector<RowToSearch> rows = RowsToSearch(s, inTable);
    RowWriter out{s.table, s.table.mode() == TableMode::Verses};
    MatchState state;
    for (const RowToSearch& row : rows) {
        const bool passes = mode == EdgeMode::Begins ? a.begins(row.text, state)
                            : mode == EdgeMode::Ends
                                ? a.ends(row.text, state)
                                : a.begins(row.text, state) && b->ends(row.text, state);
        if (!passes)
            continue;
        state.HitList.clear();
        // Recording stays on for the rest of the loop. The edge tests switch it off themselves and
        // restore it, and the second query's hits are appended to the same HitList.
        state.RecordHits = true;
        const std::int64_t ca = a.count(row.text, state);
        // A row that passes the edge test is still dropped when its count fails the query's count
        // condition.
        if (!a.countAccepted(ca))
            continue;
        std::int64_t count = ca;
        if (secondCounts) {
            const std::int64_t cb = b->count(row.text, state);
            if (!b->countAccepted(cb))
                continue;
            count += cb;
        }
        out.add(row, count, state.HitList);
    }
    result.searched = true;
    result.rowsAdded = out.n;
    result.countWritten = out.countWritten;
    FinishSearchRows(s.table, out.n, out.countWritten, true);
    return result;
}

// ---- Containment ------------------------------------------------------------------------------

std::u16string ExpandMarkSymbols(std::u16string_view query) {
    // The short vowels, then the tanwin marks and the sukun, then the shadda.
    static constexpr std::u16string_view kVowels = u"\u064E\u064F\u0650";
    // The order of the characters within each group decides the order in which they are appended
    // to the query.
    static constexpr std::u16string_view kTanwin = u"\u064B\u064D\u064C";
    std::u16string out;
    out.reserve(query.size());
    for (char16_t c : query) {
        switch (c) {
        // Each symbol expands into a run of mark characters, and other characters are copied as
        // they are. "ب%" becomes ب followed by the three short vowels.
        case u'%':
            out += kVowels;
            break;
        case u'~':
            out += kVowels;
            out += kTanwin;
            out.push_back(kSukun);
            break;
        case u'^':
            out += kVowels;
            out += kTanwin;
            out.push_back(kSukun);
            out.push_back(kShadda);
            break;
        case u'@':
            out += kTanwin;
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

namespace {

// The characters a compiled part stands for: what the compiler adds for the matcher (the "="
// of exact mode, the stars) is not a character to look for.
std::u16string partCharacters(std::u16string_view pattern) {
    std::u16string out;
    for (char16_t c : pattern)
        if (c != u'=' && c != u'*')
            out.push_back(c);
    return out;
}

} // namespace

ContainmentQuery::ContainmentQuery(std::u16string_view query, const SearchOptions& options)
    : options_(options) {
    // The digits of a containment query are counts, never letters of a number search.
    SearchOptions reading = options;
    // The caller's options are copied, so turning off number search here leaves the search's own
    // settings unchanged.
    reading.NumberSearch.effective = false;
    CompileQuery(ExpandMarkSymbols(query), reading, query_);
    if (query_.Refused)
        return;
    chars_ = partCharacters(query_.Pattern);

    // One bit per distinct character of the main part, then one per exclusion part.
    std::u16string distinct;
    // Each distinct character gets one bit, and charBit_ maps every position to the bit of its
    // character. demand_ counts how often each character occurs. For "ببت" the distinct characters
    // are "بت", charBit_ is {0,0,1} and demand_ is {2,1}.
    for (char16_t c : chars_) {
        std::size_t at = distinct.find(c);
        if (at == std::u16string::npos) {
            at = distinct.size();
            distinct.push_back(c);
            demand_.push_back(0);
        }
        charBit_.push_back(at);
        ++demand_[at];
    }
    std::u16string firsts; // the first character of each exclusion part, by bit
    for (std::size_t i = 1; i < query_.Parts.size(); ++i) {
        const std::u16string e = partCharacters(query_.Parts[i].Pattern);
        // Only the first character of each exclusion part gets a bit, and only while there are
        // bits left after the main part's characters.
        if (!e.empty() && distinct.size() + firsts.size() < Bits().size())
            firsts.push_back(e.front());
    }
    if (distinct.size() + firsts.size() > Bits().size()) {
        distinct.clear(); // beyond the query length limits; nothing to look for
        chars_.clear();
    }

    // Which text characters each query character takes. CharMatches decides; the candidates are
    // the character itself and the members of every set it may stand for.
    setOf_.assign(std::size_t{1} << 16, 0);
    sets_.assign(1, Bits());
    std::unordered_map<char16_t, Bits> byChar;
    const std::u16string_view sets[] = {AlefSet,
                                        HamzaSet,
                                        WawSet,
                                        HaaSet,
                                        YaaSet,
                                        JoiningLetters,
                                        NonJoiningWithHamza,
                                        DottedLetters,
                                        UndottedLetters,
                                        OneDotLetters};
    const auto take = [&](char16_t p, std::size_t bit) {
        const auto consider = [&](char16_t s) {
            // CharMatches alone decides the matches, and the sets only supply the candidates it
            // tests. A text character therefore gains a bit only when it really matches the query
            // character.
            if (!CharMatches(p, s, options_, &query_.LetterClassSets))
                return;
            byChar[s].set(bit);
        };
        consider(p);
        for (std::u16string_view set : sets)
            for (char16_t s : set)
                consider(s);
        if (search_chars::isLetterPlaceholder(p))
            for (char16_t s : query_.LetterClassSets[static_cast<std::size_t>(p - u'a')])
                consider(s);
        if (p == search_chars::kAnyLetter)
            anyLetterBits_.set(bit);
    };
    for (std::size_t i = 0; i < distinct.size(); ++i)
        take(distinct[i], i);
    for (std::size_t i = 0; i < firsts.size(); ++i) {
        exclusionBits_.set(distinct.size() + i);
        take(firsts[i], distinct.size() + i);
    }
    // Text characters that have the same bits share one entry in sets_, so the row tests compare
    // small ids instead of bitsets.
    for (const auto& [c, bits] : byChar) {
        auto at = std::find(sets_.begin(), sets_.end(), bits);
        if (at == sets_.end())
            at = sets_.insert(sets_.end(), bits);
        setOf_[c] = static_cast<std::uint16_t>(at - sets_.begin());
    }
    // "؟" is taken by any letter: every letter's set gains its bits.
    if (anyLetterBits_.any()) {
        // widened caches the new id for each old id, so all letters that shared a set still share
        // one after widening. A widened set always holds anyLetterBits_ and is never empty, so its
        // id is never 0, which lets 0 mark an id that is not yet computed. The resize follows the
        // growth of sets_ after an insert.
        std::vector<std::uint16_t> widened(sets_.size(), 0);
        for (std::size_t c = 0; c < setOf_.size(); ++c) {
            if (!countedLetter(static_cast<char16_t>(c)))
                continue;
            std::uint16_t& w = widened[setOf_[c]];
            if (w == 0) {
                const Bits bits = sets_[setOf_[c]] | anyLetterBits_;
                auto at = std::find(sets_.begin(), sets_.end(), bits);
                if (at == sets_.end())
                    at = sets_.insert(sets_.end(), bits);
                w = static_cast<std::uint16_t>(at - sets_.begin());
                widened.resize(sets_.size(), 0);
            }
            setOf_[c] = w;
        }
    }
    for (const Bits& bits : sets_) {
        // takers_ is the number of main-part characters a set can stand for. An exclusion bit does
        // not count towards it.
        excludes_.push_back((bits & exclusionBits_).any());
        int takers = 0;
        for (std::size_t i = 0; i < demand_.size(); ++i)
            takers += bits.test(i) ? 1 : 0;
        takers_.push_back(takers);
    }
}

bool ContainmentQuery::passes(std::u16string_view text, ContainmentMode mode) const {
    const std::size_t distinct = demand_.size();
    // How many characters of the text fall in each set (the query characters they can be taken
    // for).
    std::vector<std::size_t> inSet(mode == ContainmentMode::AnyOrder ? sets_.size() : 0, 0);
    bool found = false;
    std::size_t next = 0; // InOrder: the query character looked for
    for (char16_t c : text) {
        const std::uint16_t id = setOf_[c];
        if (id == 0)
            continue;
        // A text character that can stand for the first character of any exclusion rejects the row
        // at once, whatever the mode.
        if (excludes_[id])
            return false;
        switch (mode) {
        case ContainmentMode::InOrder:
            // Taking the first character that fits is never worse for a sequence.
            if (next < chars_.size() && sets_[id].test(charBit_[next]))
                ++next;
            break;
        case ContainmentMode::AnyOrder:
            ++inSet[id];
            break;
        case ContainmentMode::AtLeastOne:
            found = found || takers_[id] > 0;
            break;
        }
    }
    // When only exclusions are present, reaching this point means no exclusion character was
    // found.
    if (distinct == 0)
        return true; // exclusions only
    if (mode == ContainmentMode::InOrder)
        return next == chars_.size();
    if (mode == ContainmentMode::AtLeastOne)
        return found;

    // Each query character needs characters of its own: a flow from the query characters (as
    // many units as the query holds each) through the sets that can stand for them (as many as
    // the text holds). Unifications and classes let one text character stand for several query
    // characters, so taking the first that fits can fail where another choice succeeds.
    std::vector<std::pair<const Bits*, std::size_t>> groups;
    for (std::size_t id = 1; id < inSet.size(); ++id)
        if (inSet[id] > 0 && takers_[id] > 0)
            groups.emplace_back(&sets_[id], inSet[id]);
    std::size_t need = 0;
    bool shared = false;
    // First check: each query character alone must be offered at least as many text characters as
    // it needs. shared records whether some group can stand for two different query characters. If
    // none can, the groups are disjoint and this check already decides the answer.
    for (std::size_t i = 0; i < distinct; ++i) {
        std::size_t have = 0;
        for (const auto& [bits, n] : groups) {
            if (!bits->test(i))
                continue;
            have += n;
            for (std::size_t j = 0; j < distinct && !shared; ++j)
                shared = j != i && bits->test(j);
        }
        if (have < demand_[i])
            return false;
        need += demand_[i];
    }
    if (!shared)
        return true;
    if (distinct <= 16) {
        // Few characters: every set S of query characters must find among the groups that can
        // stand for one of them at least as many characters as S needs (Hall's condition, which
        // is what the flow below decides).
        std::vector<std::pair<std::uint32_t, std::size_t>> masks;
        for (const auto& [bits, n] : groups) {
            std::uint32_t m = 0;
            for (std::size_t i = 0; i < distinct; ++i)
                m |= bits->test(i) ? std::uint32_t{1} << i : 0;
            masks.emplace_back(m, n);
        }
        // Checks all 2^D nonempty subsets. Take query characters X and Y, each needed once, and a
        // text with one character that can stand for both: each passes alone, but the subset {X,Y}
        // wants 2 and is offered only 1, so the row fails.
        for (std::uint32_t subset = 1; subset < (std::uint32_t{1} << distinct); ++subset) {
            std::size_t wanted = 0;
            for (std::size_t i = 0; i < distinct; ++i)
                wanted += (subset >> i) & 1 ? demand_[i] : 0;
            std::size_t offered = 0;
            for (const auto& [m, n] : masks)
                offered += (m & subset) != 0 ? n : 0;
            if (offered < wanted)
                return false;
        }
        return true;
    }
    // Nodes: 0 source, 1..D the query characters, D+1..D+G the groups, D+G+1 the sink.
    const std::size_t D = distinct, G = groups.size(), V = D + G + 2, sink = V - 1;
    std::vector<std::int64_t> cap(V * V, 0);
    const auto at = [V](std::size_t u, std::size_t v) { return u * V + v; };
    for (std::size_t i = 0; i < D; ++i) {
        cap[at(0, 1 + i)] = static_cast<std::int64_t>(demand_[i]);
        for (std::size_t g = 0; g < G; ++g)
            if (groups[g].first->test(i))
                cap[at(1 + i, 1 + D + g)] = std::numeric_limits<std::int32_t>::max();
    }
    for (std::size_t g = 0; g < G; ++g)
        cap[at(1 + D + g, sink)] = static_cast<std::int64_t>(groups[g].second);
    std::size_t flow = 0;
    std::vector<std::size_t> parent(V);
    std::vector<std::size_t> queue;
    // Augmenting paths are found by breadth-first search over a dense capacity matrix. Each path
    // pushes its bottleneck, and the reverse capacity is raised so that a later path can undo an
    // earlier choice. The search stops with true once flow reaches the total demand, or with false
    // when no path remains.
    while (flow < need) {
        std::fill(parent.begin(), parent.end(), V);
        parent[0] = 0;
        queue.assign(1, 0);
        for (std::size_t k = 0; k < queue.size() && parent[sink] == V; ++k) {
            const std::size_t u = queue[k];
            for (std::size_t v = 0; v < V; ++v) {
                if (parent[v] == V && cap[at(u, v)] > 0) {
                    parent[v] = u;
                    queue.push_back(v);
                }
            }
        }
        if (parent[sink] == V)
            return false;
        std::int64_t push = std::numeric_limits<std::int64_t>::max();
        for (std::size_t v = sink; v != 0; v = parent[v])
            push = std::min(push, cap[at(parent[v], v)]);
        for (std::size_t v = sink; v != 0; v = parent[v]) {
            cap[at(parent[v], v)] -= push;
            cap[at(v, parent[v])] += push;
        }
        flow += static_cast<std::size_t>(push);
    }
    return true;
}

ContainmentQuery::Tally ContainmentQuery::tally(std::u16string_view text,
                                                std::u16string* hits) const {
    Tally t;
    std::int64_t letters = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char16_t c = text[k];
        // letters is raised before the character is scored, so a letter's position counts itself.
        // A mark scores the position of the letter before it.
        if (countedLetter(c))
            ++letters;
        const std::int64_t takers = takers_[setOf_[c]];
        if (takers == 0)
            continue;
        // A text character that can stand for two query characters adds 2 to occurrences, and
        // twice its position to positions.
        t.occurrences += takers;
        t.positions += takers * letters;
        if (hits) {
            const std::string offset = std::to_string(k);
            *hits += u"1.";
            hits->append(offset.begin(), offset.end());
            hits->push_back(u'.');
        }
    }
    return t;
}

bool ContainmentQuery::countAccepted(std::int64_t occurrences) const {
    // No operator together with a negative number means the query has no count condition.
    if (query_.CountOperator == kNoOperator && query_.CountNumber < 0)
        return true;
    return CountConditionHolds(query_.CountOperator, query_.CountNumber, occurrences);
}

TextSearchResult VerseContainmentSearch(SearchContext s, ContainmentMode mode,
                                        std::u16string_view query, bool inTable) {
    TextSearchResult result;
    if (!mayStart(s, inTable, query.empty(), kWriteLettersToSearch, result))
        return result;
    const ContainmentQuery q(query, s.options);
    if (!q.notice().empty())
        s.prompts.showNotice(q.notice());
    if (q.refused()) {
        result.focusSearchBox = true;
        return result;
    }
    if (q.nothingToSearch()) {
        s.prompts.showNotice(std::u16string(kWriteLettersToSearch));
        result.focusSearchBox = true;
        return result;
    }
    static constexpr std::u16string_view kPrefixes[] = {u"مرتبة: ", u"غير مرتبة: ", u"أحدها: "};
    // kPrefixes is indexed by the mode's value minus one, so the mode values start at 1 and must
    // stay within the three labels.
    s.state.lastSearchText =
        std::u16string(kPrefixes[static_cast<int>(mode) - 1]) + std::u16string(query);
    s.state.wordSearchResult = true;
    s.table.options().rootSearchResult = false;

    const bool verses = s.table.mode() == TableMode::Verses;
    const std::vector<RowToSearch> rows = RowsToSearch(s, inTable);
    RowWriter out{s.table, verses};
    std::u16string hits;
    for (const RowToSearch& row : rows) {
        if (!q.passes(row.text, mode))
            continue;
        hits.clear();
        // Hit lists are built only for verse rows, and surah rows receive an empty list.
        const ContainmentQuery::Tally t = q.tally(row.text, verses ? &hits : nullptr);
        if (!q.countAccepted(t.occurrences))
            continue;
        // The count condition is always tested on occurrences, even when the value written is the
        // sum of the letter positions.
        out.add(row, s.options.SumLetterPositions ? t.positions : t.occurrences, hits);
    }
    result.searched = true;
    result.rowsAdded = out.n;
    result.countWritten = out.countWritten;
    FinishSearchRows(s.table, out.n, out.countWritten, true);
    return result;
}

} // namespace mizwar
