/*
 * Finds a character's place in the code row and its table value, zero when outside the row.
 */
#include "codes/code_table.h"

namespace mizwar {

std::optional<std::size_t> codeRowIndexOf(char16_t c) {
    const auto k = kCodeRowCharacters.find(c);
    if (k == std::u16string_view::npos)
        return std::nullopt;
    return k;
}

std::int32_t CodeTable::valueOf(char16_t c) const {
    const auto k = codeRowIndexOf(c);
    return k ? values[*k] : 0;
}

} // namespace mizwar
