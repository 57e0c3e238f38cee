#pragma once

// The searches of a list of elements (letters, marks, words or phrases, each a query of the
// search language) taken together under one combination mode: a text passes when one element
// occurs in it, when all of them do (in any order, in list order, or each after the previous
// one), or when it begins or ends with an element. Each element is compiled as a query of its
// own, so the letter and mark classes of one element never replace another's.

#include "base/prompts.h"
#include "search/edge_search.h"
#include "search/pattern_batch.h"
#include "search/pattern_matcher.h"
#include "search/search_options.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// How the elements of the list are combined; the values are the numbers the window's buttons
// carry.
enum class ElementMode {
    BeginsWithOne = 1,         // «تبدأ بأحد العناصر»
    EndsWithOne = 2,           // «تنتهي بأحد العناصر»
    BeginsAndEnds = 3,         // «تبدأ بـ وتنتهي بـ»
    AtLeastOne = 4,            // «عنصر على الأقل»
    AllAnyOrder = 5,           // «معا لا يهم الترتيب»
    AllInOrder = 6,            // «معا مرتبة لا يهم السبق»
    AllInOrderAfterEach = 7,   // «معا مرتبة مع السبق»
    BeginsAndEndsWithSame = 8, // «تبدأ وتنتهي بأحد العناصر»
    AtLeastOneCountedOnce = 9, // «عنصر على الأقل ( يُحسب مرة )»
};

// The mode of a button number 1..9; nothing for any other number (no mode chosen yet).
std::optional<ElementMode> elementModeFromNumber(int number);

// The label of the results: the mode's prefix and the elements joined by spaces, or
// «عناصر القائمة» for a list of more than 100 elements.
std::u16string ElementSearchLabel(ElementMode mode, std::span<const std::u16string> elements);

// What one text gave.
struct ElementOutcome {
    bool passes = false;
    // The sum of the element counts; in AtLeastOneCountedOnce the number of elements found.
    std::int64_t repetition = 0;
    // The hits to colour, as a hit list ("length.offset." pairs).
    std::u16string hits;
};

// The list compiled once for many texts. `overlap` lets the hits of different elements share
// characters; without it each element's hits are masked in a working copy of the text before
// the next element is looked for. In `wordScope` the elements holding a space are dropped and
// AtLeastOneCountedOnce is taken as AtLeastOne. The options must outlive the search; their
// effective independence mode is read at every test.
class ElementSearch {
public:
    ElementSearch(std::span<const std::u16string> elements, ElementMode mode, bool overlap,
                  SearchOptions& options, bool wordScope = false);
    ~ElementSearch();
    ElementSearch(const ElementSearch&) = delete;
    ElementSearch& operator=(const ElementSearch&) = delete;

    // The compiler's sentence about an element to show: the first refused element's, else the
    // first one given (an unpaired bracket, searched as written). A list with a refused element
    // searches nothing.
    const std::u16string& notice() const { return notice_; }
    bool refused() const { return refused_; }
    // Nothing left to look for (an empty list, or in word scope a list of phrases only).
    bool empty() const { return elements_.empty(); }
    ElementMode mode() const { return mode_; }
    SearchOptions& options() { return options_; }

    ElementOutcome test(std::u16string_view text);

    // For a search over many texts: indexes `texts` (which must outlive the calls) so that
    // testText passes over, for each element, the texts that cannot hold a hit of it.
    void prepareFor(std::span<const std::u16string> texts);
    // test() on texts[index] of the prepared texts.
    ElementOutcome testText(std::size_t index);

private:
    struct Element {
        std::u16string text;
        std::unique_ptr<EdgeQuery> query;
        int letters = 0;
        // With prepared texts: bit i set when text i may hold a hit of the element.
        std::vector<std::uint64_t> mayHold;
    };
    // Whether the current text may hold a hit of `e`.
    bool mayHold(const Element& e) const {
        return current_ == kNoText || e.mayHold.empty() ||
               (e.mayHold[current_ / 64] >> (current_ % 64) & 1u) != 0;
    }
    // The count of `e` from `start`, 0 when its query does not accept the text; appends its hits
    // to state_.HitList, and with `mask` masks them in `work`.
    std::int64_t countOf(Element& e, std::u16string& work, int start, bool mask);
    ElementOutcome anyOf(std::u16string_view text);
    ElementOutcome allAnyOrder(std::u16string_view text);
    ElementOutcome allInOrder(std::u16string_view text);
    ElementOutcome allAfterEach(std::u16string_view text);
    ElementOutcome edges(std::u16string_view text);

    SearchOptions& options_;
    ElementMode mode_;
    bool overlap_;
    std::vector<std::unique_ptr<Element>> elements_;
    // The elements longest first, for AllAnyOrder.
    std::vector<Element*> longestFirst_;
    std::u16string notice_;
    bool refused_ = false;
    MatchState state_;
    std::u16string work_;
    std::span<const std::u16string> texts_;
    // The prepared text being tested, or none (test() on a text of its own).
    static constexpr std::size_t kNoText = static_cast<std::size_t>(-1);
    std::size_t current_ = kNoText;
};

// The verse scope over `texts`: for each passing text its 0-based index and outcome, in order.
struct PassingText {
    std::size_t index = 0;
    ElementOutcome outcome;
};
// With `progress`, its gauge follows the texts and it is asked between texts whether to stop;
// stopped, the texts found so far are given.
std::vector<PassingText> SearchElementTexts(ElementSearch& search,
                                            std::span<const std::u16string> texts,
                                            Progress* progress = nullptr);

// The word scope: each distinct word of `words` (exact comparison) is tested once, in
// independence mode 0 (the chosen mode is put back); the passing ones in order of first
// appearance with their occurrences and hits.
struct ElementWord {
    std::u16string word;
    std::int64_t occurrences = 0;
    std::u16string hits;
};
std::vector<ElementWord> SearchElementWords(ElementSearch& search,
                                            std::span<const std::u16string_view> words);

} // namespace mizwar
