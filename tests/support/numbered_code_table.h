#pragma once

// A code table whose every row holds its own row number: ا 1 … ي 28 in alphabetical order, ء 29
// … ى 33 … fatha 37 … small yeh 46, so that a value can be read off a letter's place.

#include "letter_codes/code_table.h"

namespace mizwar::test {

inline CodeTable numberedCodeTable() {
    CodeTable t;
    for (std::size_t k = 0; k < kCodeRows; ++k)
        t.values[k] = static_cast<std::int32_t>(k + 1);
    return t;
}

} // namespace mizwar::test
