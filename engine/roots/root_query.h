#pragma once

// A query of the root state taken apart: the root items to look for (each with an optional count
// written before it) and the exclusions (written with a leading "-", or "0" directly followed by
// a letter or "؟", each with an optional count after that first character).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// No count was written.
inline constexpr std::int64_t kNoRootCount = -1;

// One item of `RootItems`.
struct RootItem {
    std::int64_t countPrefix = kNoRootCount; // the digits written before the item
    std::u16string text;                     // the item without its count
    std::u16string spelt;                    // as written: the count digits and the text
    bool operator==(const RootItem&) const = default;
};

// One item of `RootExclusions`.
struct RootExclusion {
    std::int64_t count = kNoRootCount; // the digits written after the "-" (or "0")
    std::u16string text;
    bool operator==(const RootExclusion&) const = default;
};

struct RootQuery {
    std::vector<RootItem> items;
    std::vector<RootExclusion> exclusions;
    // The query as it was read (spaces reduced), as the archive shows it.
    std::u16string text;

    bool empty() const { return items.empty() && exclusions.empty(); }
    bool hasCountPrefix() const;
    // Root items and exclusions together.
    std::size_t itemCount() const { return items.size() + exclusions.size(); }
};

// Reads a root query, its marks in the text's order (marksInStoredOrder). Runs of spaces become
// one, a space right after "-" is dropped, and the spaces at both ends go when the query holds a
// letter; the query is then split at spaces. A root item is a longest run of letters, marks, ASCII
// digits and ". - / ؟ *" (other characters separate items); its leading digits are its count. An
// exclusion keeps only those characters. An item or exclusion left without text is dropped. A root
// item equal (count included) to an earlier one is dropped unless `keepRepeats` (the modes 3 to 8
// and the display-box search, where order and repetition matter).
RootQuery ParseRootQuery(std::u16string_view query, bool keepRepeats);

// The root modes in which items are taken in order and repeats are kept: 3 to 8.
inline constexpr bool rootModeKeepsRepeats(int mode) {
    return mode >= 3 && mode <= 8;
}

} // namespace mizwar
