#include "base/mark_order.h"

#include <algorithm>

namespace mizwar {

namespace {

constexpr char16_t kShadda = u'\u0651';

// The marks the stored text writes after a shadda: fathatan, dammatan, kasratan, fatha, damma,
// kasra (U+064B..U+0650).
bool followsShadda(char16_t c) {
    return c >= u'\u064B' && c <= u'\u0650';
}

} // namespace

std::u16string marksInStoredOrder(std::u16string_view text) {
    std::u16string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] != kShadda)
            continue;
        std::size_t first = i;
        while (first > 0 && followsShadda(out[first - 1]))
            --first;
        // The shadda goes before the marks typed ahead of it; they keep their order.
        std::rotate(out.begin() + static_cast<std::ptrdiff_t>(first),
                    out.begin() + static_cast<std::ptrdiff_t>(i),
                    out.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
    return out;
}

} // namespace mizwar
