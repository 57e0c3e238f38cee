#pragma once

#include <string>
#include <string_view>

namespace mizwar {

// The order in which the table's key lines are sorted: the Arabic locale's order, ignoring letter
// case (marks and other accents still count). It is the one place of the engine that asks ICU.
//
// A key is a byte string: comparing two keys with `<` (memcmp) orders their texts exactly as the
// locale order does, so a sort builds each key once and then compares bytes.
std::string localeSortKey(std::u16string_view text);

// Compares two texts in the same order: negative, zero or positive.
int localeCompare(std::u16string_view a, std::u16string_view b);

} // namespace mizwar
