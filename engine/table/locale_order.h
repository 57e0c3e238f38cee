#pragma once

#include <optional>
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

// The first level of the same order (letters, digits and signs, not marks or case), as a string
// of weights: texts whose primary keys differ compare as their primary keys do, so a sort needs
// the full comparison only among texts with equal primary keys. Much cheaper to make than a full
// sort key: the weights of each character are looked up once and kept. Nothing for a text with a
// character whose weights cannot be made this way (then only full comparisons are sound).
std::optional<std::u16string> localePrimaryKey(std::u16string_view text);
// The same, appended to `out` (so that many keys can share one buffer); false as above.
bool appendLocalePrimaryKey(std::u16string_view text, std::u16string& out);

} // namespace mizwar
