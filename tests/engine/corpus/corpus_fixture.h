#pragma once

#include "corpus/carried_data.h"

#include <string>

namespace mizwar::test {

// A small stand-in for the carried data: 6,236 verse lines, each a few words, with the lines the
// corpus rules care about put where the real text has them (the basmala at 1:1, "الم" at 2:1, a
// Nabra, verses that begin with the conjunction waw, a "وَّ", the last verse), tags and roots
// aligned with the merged Uthmani words, and 116 replacement lines.
const CarriedData& corpusFixture();

// The replacement line k of the fixture's `ma_istifhamia`.
std::u16string fixtureMaLine(int k);

// Verses of the fixture with a known content.
inline constexpr int kNabraVerse = 2; // "هَدَىٰكُمْ رَبُّكُمْ"
inline constexpr int kWawFirstVerse = 9; // "وَ مِنَ ٱلنَّاسِ مَن يَقُولُ" (2:2)
inline constexpr int kShaddaWawVerse = 10;   // "ثُمَّ وَّ قَالَ"
inline constexpr int kWawFathaTagVerse = 11; // its waw is tagged "/وَ/"

} // namespace mizwar::test
