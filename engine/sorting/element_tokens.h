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

// The distinct elements of a sequence in order of first appearance, compared exactly (marks and
// case count). One hash look-up per occurrence, so the whole text (some 77,000 words, 18,000
// distinct) is counted in one pass; there is no limit on the number of distinct elements. The
// views point where the occurrences pointed.
std::vector<DistinctElement> CountDistinct(const std::vector<std::u16string_view>& occurrences);

} // namespace mizwar
