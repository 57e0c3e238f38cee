#pragma once

// How often each letter (or mark) of a text occurs, in order of first appearance. The letter box
// and the chosen-letters sum are read from it.

#include "counting/counting_options.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace mizwar {

class LetterFrequencyTable {
public:
    struct Entry {
        char16_t key;
        std::int64_t count;
    };

    // In letters mode (MarksInLetterBox off) every position is tallied under its LetterKey; in
    // marks mode (`marksInLetterBox` on) under the raw character. Spaces, digits and line breaks
    // take keys of their own. The key 0 (a hamza that does not count) is tallied apart and never
    // listed. There is no bound on the number of keys.
    static LetterFrequencyTable build(std::u16string_view text, const CountingOptions& options);

    // The entries in order of first appearance, without the key 0.
    const std::vector<Entry>& entries() const { return entries_; }
    // The count of `key`, 0 when it does not occur (and always for the key 0).
    std::int64_t countOf(char16_t key) const;
    // How many positions had the key 0.
    std::int64_t uncountedHamzas() const { return uncounted_; }

private:
    void add(char16_t key);

    std::vector<Entry> entries_;
    // Where each key stands in entries_: an array for the Arabic block, a map for the rest.
    std::vector<std::int32_t> arabicIndex_ = std::vector<std::int32_t>(256, -1);
    std::unordered_map<char16_t, std::size_t> otherIndex_;
    std::int64_t uncounted_ = 0;
};

} // namespace mizwar
