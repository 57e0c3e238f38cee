#pragma once

#include <string>
#include <string_view>

namespace mizwar {

// The first script without dots (rendering '2') is the text of the first script shown with every
// letter in its dotless form: ب ت ث as ٮ, ن as ں, ي as ى, ج خ as ح, ذ as د, ز as ر, ش as س, ض as ص,
// ظ as ط, غ as ع, ف as ڡ, ق as ٯ, ة as ه (and the hamza seats ؤ ئ as و ى). Only what is drawn
// changes: searches and counts keep reading the dotted text. Each character maps to exactly one
// character, so positions in the shown text are those of the text itself.
char16_t dotlessLetter(char16_t c);
std::u16string dotlessText(std::u16string_view text);

} // namespace mizwar
