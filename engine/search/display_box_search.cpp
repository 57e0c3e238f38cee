/*
 * Runs the display box's per-hit mode. start counts a query in the shown text, and startWithHits
 * takes hits that were found elsewhere; either one stores the hits, the text and the caller's
 * button states. step moves a one-based cursor over the hits, and colouredHits, statusLine and
 * buttons all read that cursor. Each start calls end first, so only one hit list is ever live, and
 * end hands back the button states that were saved at the start. GeneralForm turns a selection
 * into a pattern whose letters are any-letter placeholders.
 */
#include "search/display_box_search.h"

#include "search/char_flags.h"
#include "search/compiled_query.h"
#include "search/pattern_matcher.h"

#include <algorithm>
#include <string>

namespace mizwar {

namespace {

// Widens the characters of std::to_string one code unit at a time, which works because the output
// is plain ASCII.
std::u16string dec(long long n) {
    const std::string a = std::to_string(n);
    return {a.begin(), a.end()};
}

} // namespace

bool DisplayBoxSearch::start(std::u16string_view query, std::u16string_view displayText,
                             const SearchOptions& options, HistoryButtonStates saved) {
    // A search that finds nothing also ends a running per-hit mode.
    if (active_)
        end();
    // An empty pattern or an empty text returns false only after the running mode has already been
    // ended above.
    const QueryPart part = CompilePart(query, options);
    if (part.Pattern.empty() || displayText.empty())
        return false;
    CompiledQuery compiled;
    MatchState state;
    state.RecordHits = true;
    state.RecordPerHit = true;
    PatternMatcher matcher(part.Pattern, options, compiled);
    matcher.useNumberRuleOf(part);
    const int n = matcher.count(displayText, false, 1, 0, state);
    if (n <= 0)
        return false;
    std::vector<HitRange> hits;
    // Each recorded per-hit entry becomes one hit, and only its first range is kept. An entry that
    // parses to nothing still gets a default HitRange, so every entry keeps its own slot in the
    // list.
    for (const std::u16string& entry : state.PerHitList) {
        const auto ranges = ParseHitList(entry, static_cast<int>(displayText.size()));
        hits.push_back(ranges.empty() ? HitRange{} : ranges.front());
    }
    return startWithHits(std::move(hits), displayText, saved);
}

bool DisplayBoxSearch::startWithHits(std::vector<HitRange> hits, std::u16string_view displayText,
                                     HistoryButtonStates saved) {
    if (active_)
        end();
    if (hits.empty())
        return false;
    hits_ = std::move(hits);
    displayText_ = std::u16string(displayText);
    saved_ = saved;
    active_ = true;
    stepped_ = false;
    // The cursor starts on hit 1 with stepped_ false, so every hit is coloured and the status line
    // reads "1/n" until the first step.
    current_ = 1;
    return true;
}

void DisplayBoxSearch::step(HitStep step) {
    if (!active_)
        return;
    switch (step) {
    case HitStep::First:
        current_ = 1;
        break;
    case HitStep::Next:
        current_ = std::min(current_ + 1, hitCount());
        break;
    case HitStep::Last:
        current_ = hitCount();
        break;
    case HitStep::Previous:
        current_ = std::max(current_ - 1, 1);
        break;
    }
    stepped_ = true;
}

std::vector<HitRange> DisplayBoxSearch::colouredHits() const {
    if (!active_)
        return {};
    if (!stepped_)
        return hits_;
    return {hits_[static_cast<std::size_t>(current_ - 1)]};
}

std::u16string DisplayBoxSearch::statusLine() const {
    if (!active_)
        return {};
    return dec(current_) + u"/" + dec(hitCount());
}

HistoryButtonStates DisplayBoxSearch::buttons() const {
    HistoryButtonStates b;
    if (!active_)
        return saved_;
    // With 3 hits and current_ 3, Next and Last are off while First and Previous are on. With a
    // single hit, all four buttons are off.
    b.last = b.next = current_ < hitCount();
    b.first = b.previous = current_ > 1;
    return b;
}

HistoryButtonStates DisplayBoxSearch::end() {
    active_ = false;
    stepped_ = false;
    current_ = 0;
    hits_.clear();
    displayText_.clear();
    return saved_;
}

std::u16string GeneralForm(std::u16string_view selection) {
    const auto isBlank = [](char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
    };
    std::size_t from = 0;
    std::size_t to = selection.size();
    while (from < to && isBlank(selection[from]))
        ++from;
    while (to > from && isBlank(selection[to - 1]))
        --to;
    std::u16string out;
    out.reserve(to - from);
    for (std::size_t i = from; i < to; ++i) {
        const char16_t c = selection[i];
        // Trimming happens before the mapping, so inner blanks survive as literal characters of
        // the pattern.
        out.push_back(search_chars::isLetter(c) && c != u'\u06E6' ? search_chars::kAnyLetter : c);
    }
    return out;
}

} // namespace mizwar
