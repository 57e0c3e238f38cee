/*
 * Accepts an OK text as the answer unless it is blank; a refused text leaves the earlier answer
 * unchanged.
 */
#include "base/input_answer.h"

#include <algorithm>

namespace mizwar {

bool isBlankAnswer(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c <= u' '; });
}

bool InputAnswer::offer(std::u16string_view text) {
    if (isBlankAnswer(text))
        return false;
    text_.assign(text);
    return true;
}

} // namespace mizwar
