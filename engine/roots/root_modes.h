#pragma once

// The eleven combination modes of the root search, applied to one row (a verse, a surah or the
// whole text) once it is known which words each root item matches. Words are numbered from 0
// within the row, items from 0 in query order.

#include <cstdint>
#include <vector>

namespace mizwar {

// The modes by the Tag of their button.
namespace root_mode {
inline constexpr int AtLeastOne = 1;  // «جذر على الأقل»
inline constexpr int AllTogether = 2; // «الجذور معا»
inline constexpr int InOrder = 3;     // «الجذور مرتبة لا يهم السبق»
inline constexpr int InOrderFirstPositions = 4; // «الجذور مرتبة مع السبق»
inline constexpr int Consecutive = 5;           // «الجذور متتالية»
inline constexpr int ConsecutiveNoOverlap = 6;  // «الجذور متتالية دون تداخل»
inline constexpr int ConsecutiveOrdered = 7;    // «الجذور متتالية مرتبة»
inline constexpr int ConsecutiveOrderedNoOverlap = 8; // «الجذور متتالية مرتبة دون تداخل»
inline constexpr int AllTogetherPositionOnce = 9; // «الجذور معا : الموضع مرة واحدة»
inline constexpr int AtLeastOnePositionOnce = 10; // «جذر على الأقل : الموضع مرة واحدة»
inline constexpr int AtLeastOneRootOnce = 12; // «جذر على الأقل : الجذر مرة واحدة»
} // namespace root_mode

bool isRootMode(int tag);
// The modes 5 to 8, which look for blocks of consecutive words.
inline constexpr bool isRootBlockMode(int mode) {
    return mode >= 5 && mode <= 8;
}

// Which words of a row each item matches.
class RootMatchTable {
public:
    RootMatchTable(int items, int words);
    void set(int item, int word);
    bool at(int item, int word) const {
        return cells_[static_cast<std::size_t>(item) * static_cast<std::size_t>(words_) +
                      static_cast<std::size_t>(word)] != 0;
    }
    // The words an item matches, ascending.
    const std::vector<int>& wordsOf(int item) const {
        return byItem_[static_cast<std::size_t>(item)];
    }
    int items() const { return items_; }
    int words() const { return words_; }

private:
    int items_, words_;
    std::vector<std::uint8_t> cells_;
    std::vector<std::vector<int>> byItem_;
};

// A word the mode took, with the item it was taken for (column 11 records them in this order).
struct RootWordMark {
    int word = 0;
    int item = 0;
    bool operator==(const RootWordMark&) const = default;
};

// A block of consecutive words (modes 5 to 8): its first word and the item each word was
// assigned, in word order.
struct RootBlock {
    int start = 0;
    std::vector<int> items;
    bool operator==(const RootBlock&) const = default;
};

// The blocks of a block mode (5 to 8) in a row. Each attempt starting at word s assigns the
// words s, s+1, … in turn: in modes 5 and 6 each word takes the first item, in query order, not
// yet used in the block that it matches (never revised); in 7 and 8 word s+k must match item k.
// A broken attempt is retried from s+1; after a complete block the next attempt starts at s+1
// (5, 7: blocks overlap) or after its last word (6, 8).
std::vector<RootBlock> FindRootBlocks(int mode, const RootMatchTable& table);

struct RootModeResult {
    std::int64_t count = 0; // the row is accepted when positive
    std::vector<RootWordMark> marks;
};

// The count of `mode` for one row, and the words it took. `countPrefixes` holds each item's count
// prefix (kNoRootCount when none). Modes 1, 12, 10, 2, 9, 3, 4 and 5 to 8 as the root search
// defines them; any other value counts nothing.
RootModeResult ApplyRootMode(int mode, const RootMatchTable& table,
                             const std::vector<std::int64_t>& countPrefixes);

} // namespace mizwar
