#pragma once

#include "letter_codes/code_table.h"

#include <string>
#include <string_view>

namespace mizwar {

// The numeric order of a text ("الترتيب الرقمي"): the code value of each of its letters and marks
// in text order, written in decimal and joined by full stops, so that a verse reads as a sequence
// of numbers. Every character with a row in the code table counts, and ٱ counts as 0; every other
// character (spaces, line breaks, digits …) adds nothing. No option changes a value here: ء takes
// its own row and ى its own row. A text without such characters gives an empty text.
std::u16string NumericOrder(std::u16string_view text, const CodeTable& table);

} // namespace mizwar
