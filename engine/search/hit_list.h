#pragma once

// A hit list as the matcher writes it ("length.offset." per hit) read back into ranges, for the
// display box that colours the hits of the current row.

#include <string_view>
#include <vector>

namespace mizwar {

// One coloured stretch of a display text: a 0-based offset and a length, in UTF-16 code units.
struct HitRange {
    int offset = 0;
    int length = 0;
    bool operator==(const HitRange&) const = default;
};

// Reads a hit list: pairs of decimal numbers, each followed by a full stop, the length first and
// the 0-based offset second. A pair that is cut short or not a number ends the list; a range
// that lies outside a text of `textLength` characters is dropped and one that runs past its end
// is shortened (a negative `textLength` keeps every range as written).
std::vector<HitRange> ParseHitList(std::u16string_view hits, int textLength = -1);

} // namespace mizwar
