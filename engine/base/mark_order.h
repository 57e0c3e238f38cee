#pragma once

#include <string>
#include <string_view>

namespace mizwar {

// The text with its marks in the order the stored text writes them: a shadda (U+0651) stands
// right after its letter, before the vowel or tanwin it carries (fatha, damma, kasra, fathatan,
// dammatan, kasratan). People often type the vowel first; both orders look the same on screen,
// so a shadda typed after such marks is moved before them. Everything else stays as it is.
// Applied to every query, selection and typed text before it is searched or counted.
std::u16string marksInStoredOrder(std::u16string_view text);

} // namespace mizwar
