/*
 * Turns a hit list of "length.offset." pairs into ranges. Each decimal number is read up to its
 * full stop, and reading ends at the first malformed number, keeping the ranges already read.
 */
#include "search/hit_list.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace mizwar {

namespace {

// The decimal number from `at` up to the next full stop; `at` moves past the stop.
std::optional<std::int64_t> readNumber(std::u16string_view text, std::size_t& at) {
    const std::size_t stop = text.find(u'.', at);
    // A missing full stop or an empty number fails the read.
    if (stop == std::u16string_view::npos || stop == at)
        return std::nullopt;
    std::int64_t n = 0;
    for (std::size_t i = at; i < stop; ++i) {
        const char16_t c = text[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Clamping at INT32_MAX keeps the later casts to int in range.
        n = std::min<std::int64_t>(n * 10 + (c - u'0'), INT32_MAX);
    }
    at = stop + 1;
    return n;
}

} // namespace

std::vector<HitRange> ParseHitList(std::u16string_view hits, int textLength) {
    std::vector<HitRange> out;
    std::size_t at = 0;
    while (at < hits.size()) {
        const auto length = readNumber(hits, at);
        if (!length)
            break;
        const auto offset = readNumber(hits, at);
        if (!offset)
            break;
        HitRange r{static_cast<int>(*offset), static_cast<int>(*length)};
        // A negative textLength turns these checks off. Otherwise a range with length 5 at offset
        // 8 in a 10-character text is clipped to length 2.
        if (textLength >= 0) {
            if (r.offset >= textLength || r.length <= 0)
                continue;
            r.length = std::min(r.length, textLength - r.offset);
        }
        out.push_back(r);
    }
    return out;
}

} // namespace mizwar
