#include "letter_codes/code_table.h"

#include <array>

namespace mizwar {

namespace {

// Every character with a row lies in the Arabic block U+0600..U+06FF: the row index of each
// character of the block, or -1, so that a verse's letters are looked up without searching.
constexpr std::array<std::int8_t, 256> kRowInArabicBlock = [] {
    std::array<std::int8_t, 256> rows{};
    rows.fill(-1);
    for (std::size_t k = 0; k < kCodeRowCharacters.size(); ++k)
        rows[kCodeRowCharacters[k] - 0x0600] = static_cast<std::int8_t>(k);
    return rows;
}();

} // namespace

std::optional<std::size_t> codeRowIndexOf(char16_t c) {
    if (c < 0x0600 || c > 0x06FF || kRowInArabicBlock[c - 0x0600] < 0)
        return std::nullopt;
    return static_cast<std::size_t>(kRowInArabicBlock[c - 0x0600]);
}

std::int32_t CodeTable::valueOf(char16_t c) const {
    const auto k = codeRowIndexOf(c);
    return k ? values[*k] : 0;
}

} // namespace mizwar
