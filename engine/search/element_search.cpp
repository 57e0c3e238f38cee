/*
 * Carries out the element-list search. The constructor compiles each element into an EdgeQuery and
 * keeps a longest-first copy of the list; prepareFor builds, per element, a bitmap of the texts
 * that may hold it; test clears the shared hit list and sends the text to one combining routine
 * for the mode. Every routine goes through countOf, which counts one element, drops it on a failed
 * count condition or an exclusion, and can mask its hits with '-' in the working copy.
 * SearchElementTexts and SearchElementWords drive the search over verses and over distinct words.
 */
#include "search/element_search.h"

#include "search/hit_list.h"

#include <algorithm>
#include <unordered_map>

namespace mizwar {

std::optional<ElementMode> elementModeFromNumber(int number) {
    // The cast below relies on the enum values being exactly 1 to 9.
    if (number < 1 || number > 9)
        return std::nullopt;
    return static_cast<ElementMode>(number);
}

std::u16string ElementSearchLabel(ElementMode mode, std::span<const std::u16string> elements) {
    std::u16string label;
    switch (mode) {
    case ElementMode::BeginsWithOne:
        label = u"تبدأ: ";
        break;
    case ElementMode::EndsWithOne:
        label = u"تنتهي: ";
        break;
    case ElementMode::BeginsAndEnds:
        label = u"تبدأ ب تنتهي ب: ";
        break;
    case ElementMode::BeginsAndEndsWithSame:
        label = u"تبدأ وتنتهي ب: ";
        break;
    case ElementMode::AtLeastOne:
        label = u"أحد العناصر: ";
        break;
    case ElementMode::AtLeastOneCountedOnce:
        label = u"أحد العناصر ( يُحسب مرة ): ";
        break;
    case ElementMode::AllAnyOrder:
        label = u"لا يهم الترتيب: ";
        break;
    case ElementMode::AllInOrder:
        label = u"مرتبة لا يهم السبق: ";
        break;
    case ElementMode::AllInOrderAfterEach:
        label = u"مرتبة مع السبق: ";
        break;
    }
    // With 101 elements or more the list is not written out, only the prefix and «عناصر القائمة».
    if (elements.size() > 100)
        return label + u"عناصر القائمة";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0)
            label += u' ';
        label += elements[i];
    }
    return label;
}

ElementSearch::ElementSearch(std::span<const std::u16string> elements, ElementMode mode,
                             bool overlap, SearchOptions& options, bool wordScope)
    : options_(options), mode_(mode), overlap_(overlap) {
    // The mode is replaced before any element is compiled, so test never reaches the counted-once
    // branch in word scope.
    if (wordScope && mode_ == ElementMode::AtLeastOneCountedOnce)
        mode_ = ElementMode::AtLeastOne;
    for (const std::u16string& text : elements) {
        // A phrase-only list in word scope leaves elements_ empty, and test then returns a failing
        // outcome.
        if (text.empty() || (wordScope && text.find(u' ') != std::u16string::npos))
            continue;
        auto e = std::make_unique<Element>();
        e->text = text;
        e->query = std::make_unique<EdgeQuery>(text, options_);
        // The first refusal overwrites any earlier notice and is kept. Before a refusal, notice_
        // is overwritten while it is still empty, so it holds the first notice that is not empty.
        if (e->query->refused() && !refused_) {
            refused_ = true;
            notice_ = e->query->notice();
        } else if (notice_.empty()) {
            notice_ = e->query->notice();
        }
        e->letters = PatternLetterCount(e->query->query().Pattern, options_);
        elements_.push_back(std::move(e));
    }
    for (auto& e : elements_)
        longestFirst_.push_back(e.get());
    // An element with more letters comes first, and equal counts are ordered by text, descending.
    // Masking in AllAnyOrder then lets "كتب" take its characters before a shorter "ب" could hide
    // its last letter.
    std::stable_sort(longestFirst_.begin(), longestFirst_.end(),
                     [](const Element* a, const Element* b) {
                         if (a->letters != b->letters)
                             return a->letters > b->letters;
                         return a->text > b->text;
                     });
    // countOf needs every count to append its hit ranges, both to truncate them on failure and to
    // mask them.
    state_.RecordHits = true;
}

ElementSearch::~ElementSearch() = default;

std::int64_t ElementSearch::countOf(Element& e, std::u16string& work, int start, bool mask) {
    // The hit list's size before this element lets its own hits be dropped or parsed apart from
    // earlier ones.
    const std::size_t mark = state_.HitList.size();
    std::int64_t c = 0;
    // A skipped element and a start past the end both reset the first-hit positions to 0, so
    // callers never read a previous element's positions.
    if (!mayHold(e))
        state_.FirstHitStart = state_.FirstHitEnd = 0;
    else if (start <= static_cast<int>(work.size()))
        c = e.query->countFrom(work, start, state_);
    else
        state_.FirstHitStart = state_.FirstHitEnd = 0;
    // The exclusion is looked for in the working copy, which may already carry earlier elements'
    // masks.
    if (c > 0 && (!e.query->countAccepted(c) || e.query->holdsExclusion(work, state_)))
        c = 0;
    if (c == 0) {
        // Hits appended by a rejected element are cut off at the mark.
        state_.HitList.resize(mark);
        return 0;
    }
    if (mask) {
        // Later elements cannot use the characters this one took.
        for (const HitRange& h : ParseHitList(std::u16string_view(state_.HitList).substr(mark),
                                              static_cast<int>(work.size())))
            std::fill_n(work.begin() + h.offset, h.length, u'-');
    }
    return c;
}

// For example, element counts 3, 0 and 2 give repetition 5 and found 2; counted-once mode reports
// 2.
ElementOutcome ElementSearch::anyOf(std::u16string_view text) {
    ElementOutcome out;
    work_.assign(text);
    std::int64_t found = 0;
    for (auto& e : elements_) {
        const std::int64_t c = countOf(*e, work_, 1, !overlap_);
        out.repetition += c;
        found += c > 0;
    }
    out.passes = out.repetition > 0;
    if (mode_ == ElementMode::AtLeastOneCountedOnce)
        out.repetition = found;
    return out;
}

ElementOutcome ElementSearch::allAnyOrder(std::u16string_view text) {
    ElementOutcome out;
    work_.assign(text);
    for (Element* e : longestFirst_) {
        const std::int64_t c = countOf(*e, work_, 1, !overlap_);
        // One missing element fails the text with a default outcome.
        if (c == 0)
            return {};
        out.repetition += c;
    }
    if (!overlap_) {
        // The hits are shown where they stand in the whole text.
        state_.HitList.clear();
        // Each element is counted again on a fresh unmasked copy. Its recorded hits then include
        // occurrences an earlier mask hid, while repetition keeps the masked counts.
        for (Element* e : longestFirst_) {
            work_.assign(text);
            countOf(*e, work_, 1, false);
        }
    }
    out.passes = true;
    return out;
}

ElementOutcome ElementSearch::allInOrder(std::u16string_view text) {
    work_.assign(text);
    int from = 1;
    for (auto& e : elements_) {
        if (countOf(*e, work_, from, !overlap_) == 0)
            return {};
        // The next element is searched from the previous one's first hit. With a first hit at
        // 5..8, it is searched from 5 with overlap and from 8 without.
        from = overlap_ ? state_.FirstHitStart : state_.FirstHitEnd;
    }
    // Found in order: the counts are taken again over the whole text.
    state_.HitList.clear();
    ElementOutcome out;
    // A fresh copy is needed because the ordering pass left masks in work_.
    work_.assign(text);
    for (auto& e : elements_)
        out.repetition += countOf(*e, work_, 1, !overlap_);
    out.passes = true;
    return out;
}

ElementOutcome ElementSearch::allAfterEach(std::u16string_view text) {
    ElementOutcome out;
    work_.assign(text);
    int previous = 0;
    for (auto& e : elements_) {
        const std::int64_t c = countOf(*e, work_, 1, !overlap_);
        if (c == 0)
            return {};
        // Every element is counted over the whole text. Its first hit must come strictly after the
        // previous element's: 3 then 7 passes, 3 then 3 fails. `previous` starts at 0, so any
        // first element passes.
        const int at = overlap_ ? state_.FirstHitStart : state_.FirstHitEnd;
        if (at <= previous)
            return {};
        previous = at;
        out.repetition += c;
    }
    out.passes = true;
    return out;
}

ElementOutcome ElementSearch::edges(std::u16string_view text) {
    Element* first = nullptr;
    Element* last = nullptr;
    // Only EndsWithOne skips the beginning test and only BeginsWithOne skips the ending test. In
    // both loops the first element in list order wins.
    const bool wantBegin = mode_ != ElementMode::EndsWithOne;
    const bool wantEnd = mode_ != ElementMode::BeginsWithOne;
    if (wantBegin) {
        for (auto& e : elements_)
            if (mayHold(*e) && e->query->begins(text, state_)) {
                first = e.get();
                break;
            }
        if (!first)
            return {};
    }
    // `first` cannot be null here, since this mode wants a beginning. The same element that begins
    // the text must also end it.
    if (mode_ == ElementMode::BeginsAndEndsWithSame) {
        if (!first->query->ends(text, state_))
            return {};
        last = first;
    } else if (wantEnd) {
        for (auto& e : elements_)
            if (mayHold(*e) && e->query->ends(text, state_)) {
                last = e.get();
                break;
            }
        if (!last)
            return {};
    }
    ElementOutcome out;
    out.passes = true;
    // begins and ends record no hits. The hits shown come from these whole-text counts: the
    // beginning element's (the ending one's for EndsWithOne), plus for BeginsAndEnds the distinct
    // ending element's.
    Element* counted = first ? first : last;
    out.repetition = counted->query->count(text, state_);
    if (mode_ == ElementMode::BeginsAndEnds && last != first)
        out.repetition += last->query->count(text, state_);
    return out;
}

void ElementSearch::prepareFor(std::span<const std::u16string> texts) {
    texts_ = texts;
    const PatternBatch batch(texts);
    for (auto& e : elements_) {
        const CompiledQuery& q = e->query->query();
        // An element without a pattern gets all bits set, so it is never skipped. 130 texts give
        // (130+63)/64 = 3 words.
        e->mayHold = q.Pattern.empty() ? std::vector<std::uint64_t>((texts.size() + 63) / 64, ~0ull)
                                       : batch.mayHold(q.Pattern, options_, q);
    }
}

ElementOutcome ElementSearch::testText(std::size_t index) {
    // current_ is reset afterwards so that a direct test() call ignores the bitmaps.
    current_ = index;
    ElementOutcome out = test(texts_[index]);
    current_ = kNoText;
    return out;
}

ElementOutcome ElementSearch::test(std::u16string_view text) {
    // A refused or empty list fails every text.
    if (refused_ || elements_.empty())
        return {};
    state_.HitList.clear();
    ElementOutcome out;
    switch (mode_) {
    case ElementMode::AtLeastOne:
    case ElementMode::AtLeastOneCountedOnce:
        out = anyOf(text);
        break;
    case ElementMode::AllAnyOrder:
        out = allAnyOrder(text);
        break;
    case ElementMode::AllInOrder:
        out = allInOrder(text);
        break;
    case ElementMode::AllInOrderAfterEach:
        out = allAfterEach(text);
        break;
    case ElementMode::BeginsWithOne:
    case ElementMode::EndsWithOne:
    case ElementMode::BeginsAndEnds:
    case ElementMode::BeginsAndEndsWithSame:
        out = edges(text);
        break;
    }
    // Hits are copied out only for a passing text.
    if (out.passes)
        out.hits = state_.HitList;
    return out;
}

std::vector<PassingText> SearchElementTexts(ElementSearch& search,
                                            std::span<const std::u16string> texts,
                                            Progress* progress) {
    // The gauge moves every this many texts.
    constexpr std::size_t kTextsPerStep = 64;
    std::vector<PassingText> rows;
    search.prepareFor(texts);
    if (progress)
        progress->start(static_cast<long long>(texts.size()));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (progress) {
            // A cancelled search returns the rows found so far without calling finish.
            if (progress->cancelled())
                return rows;
            // The gauge steps at texts 0, 64, 128 and so on.
            if (i % kTextsPerStep == 0)
                progress->step(static_cast<long long>(i));
        }
        ElementOutcome o = search.testText(i);
        if (o.passes)
            rows.push_back({i, std::move(o)});
    }
    if (progress)
        progress->finish();
    return rows;
}

std::vector<ElementWord> SearchElementWords(ElementSearch& search,
                                            std::span<const std::u16string_view> words) {
    // The scope forces mode 0 and restores the whole option on every return.
    IndependenceModeScope mode(search.options(), 0);
    // The distinct words in order of first appearance, with their occurrences.
    std::vector<std::u16string> distinct;
    std::vector<std::int64_t> occurrences;
    std::unordered_map<std::u16string_view, std::size_t> place;
    for (std::u16string_view w : words) {
        // The map keys are views into the caller's words.
        auto [at, fresh] = place.try_emplace(w, distinct.size());
        if (fresh) {
            distinct.emplace_back(w);
            occurrences.push_back(0);
        }
        ++occurrences[at->second];
    }
    std::vector<ElementWord> out;
    search.prepareFor(distinct);
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        ElementOutcome o = search.testText(i);
        if (o.passes)
            out.push_back({distinct[i], occurrences[i], std::move(o.hits)});
    }
    return out;
}

} // namespace mizwar
