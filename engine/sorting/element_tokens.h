#pragma once

// The words of a text as the sorting window reads them, and their distinct forms in order of
// first appearance.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mizwar {

// A character of a word: a letter (Unicode letter category) or one of the ten marks (the eight
// vowel marks, the dagger alef and the small yeh). Anything else ends a word.
bool WordTokenChar(char16_t c);

// The words of `text` from `start` (0-based) to its end, in order: each a maximal run of
// WordTokenChar. The views point into `text`.
std::vector<std::u16string_view> WordTokens(std::u16string_view text, std::size_t start = 0);

// One distinct element: its text, how often it occurs, and the place of its first occurrence
// among all occurrences (1-based).
struct DistinctElement {
    std::u16string_view element;
    std::int64_t count = 0;
    std::int64_t firstOccurrence = 0;
};

// An element of at most four code units as one number, its units from the most significant
// end (no unit is 0 in a text, so the length is implied); 0 for a longer one.
inline std::uint64_t PackedShortText(std::u16string_view e) {
    if (e.size() > 4)
        return 0;
    std::uint64_t key = 0;
    for (const char16_t c : e)
        key = (key << 16) | c;
    return key;
}

// Counts distinct elements as they come, in order of first appearance, compared exactly (marks and
// case count). The views it keeps point where the added ones pointed.
class DistinctCounter {
public:
    DistinctCounter();
    void add(std::u16string_view element) { add(element, PackedShortText(element)); }
    // The same with PackedShortText(element) worked out by the caller as it read the element.
    void add(std::u16string_view element, std::uint64_t packed);
    // The occurrences added so far.
    std::int64_t total() const { return total_; }
    const std::vector<DistinctElement>& elements() const { return distinct_; }
    std::vector<DistinctElement> take() { return std::move(distinct_); }

private:
    struct Slot {
        // An element of up to four code units is its own key (its units and its length), so
        // most look-ups never read the text; a longer one is compared by its hash, then itself.
        std::uint64_t key = 0;
        std::uint32_t length = 0;
        std::uint32_t at = 0; // position in distinct_ + 1; 0 for a free slot
    };
    void grow();

    std::vector<DistinctElement> distinct_;
    // An open-addressing table, at most half full.
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::int64_t total_ = 0;
};

// The distinct elements of a sequence in order of first appearance, compared exactly (marks and
// case count). One hash look-up per occurrence, so the whole text (some 77,000 words, 18,000
// distinct) is counted in one pass; there is no limit on the number of distinct elements. The
// views point where the occurrences pointed.
std::vector<DistinctElement> CountDistinct(const std::vector<std::u16string_view>& occurrences);

} // namespace mizwar
