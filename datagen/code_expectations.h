#pragma once

#include <cstddef>

namespace mizwar::datagen {

// The number of words the rule of the code table's row (0-based) marked when the rules were first
// measured on the sources, or -1 where no figure was taken. The data report sets each code's count
// beside it.
int expectedWordCount(size_t row);

} // namespace mizwar::datagen
