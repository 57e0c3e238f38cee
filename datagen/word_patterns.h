#pragma once

#include "sources.h"

#include <string>

namespace mizwar::datagen {

// The pattern (wazn) of a stem with a root: its written form with the root letters in order
// replaced by ف ع ل (ف ع ل ل for four letters), a doubled last radical read in the shadda, the
// final case vowel (and a tanwin's alef) dropped, the dagger alef written as a full alef, other
// small signs left out. ٱسْم gives افْع, رَبّ gives فَعّ, يَحْمُوم gives يَفْعُول. Empty for a stem
// without a root.
std::u16string wordPattern(const Segment& stem);

// The code table's word-pattern code (و…) whose pattern is `pattern`, or "" when none is. A final
// sukun is not told apart.
std::u16string patternCode(std::u16string_view pattern);

} // namespace mizwar::datagen
