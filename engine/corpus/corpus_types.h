#pragma once

#include <optional>
#include <string_view>

namespace mizwar {

// `VerseNo`: the absolute number of a verse in text order, 1..6,236. Every verse list is indexed
// from 0, so the verse v stands at index v - 1.
using VerseNo = int;
// `SurahNo`: 1..114.
using SurahNo = int;

inline constexpr int kVerseTotal = 6236;
inline constexpr int kSurahTotal = 114;
inline constexpr int kPartTotal = 30;
inline constexpr int kHizbTotal = 60;
inline constexpr int kPageTotal = 604;

// `TextRendering`: the six renderings of the text, by their codes '1'..'6' (the settings keep the
// code as text).
enum class TextRendering : char16_t {
    FirstScript = u'1',         // skeleton folding of the Uthmani text
    FirstScriptDotless = u'2',  // the same text, shown with dotless letters
    Uthmani = u'3',             // the vocalised Uthmani text
    UthmaniWithoutMarks = u'4', // the Uthmani text without marks
    Standard = u'5',            // the vocalised standard orthography
    StandardWithoutMarks = u'6' // the standard orthography without marks
};

// The rendering of a code '1'..'6'; nothing for any other code.
std::optional<TextRendering> renderingFromCode(char16_t code);
inline char16_t renderingCode(TextRendering r) {
    return static_cast<char16_t>(r);
}
inline bool isStandardOrthography(TextRendering r) {
    return r == TextRendering::Standard || r == TextRendering::StandardWithoutMarks;
}
inline bool isFirstScript(TextRendering r) {
    return r == TextRendering::FirstScript || r == TextRendering::FirstScriptDotless;
}

// `WawMode`: the conjunction waw written as its own word (separated, as stored) or joined to the
// next word (merged, the default).
enum class WawMode { Merged, Separated };

// `InterrogativeMaMode`, by its settings code: '1' interrogative ma joined to the next word,
// '2' separated from it, '3' the text as stored (default).
enum class InterrogativeMaMode : char16_t { Joined = u'1', Separated = u'2', AsStored = u'3' };

std::optional<InterrogativeMaMode> interrogativeMaFromCode(char16_t code);
inline char16_t interrogativeMaCode(InterrogativeMaMode m) {
    return static_cast<char16_t>(m);
}

// The two page numberings: the modern one of the King Fahd Complex (default) and the older one.
enum class PageNumbering { Modern, Older };

// What `RevelationPlace` classifies: a single verse or a whole surah.
enum class RevelationUnit { Verse, Surah };

// The units a verse belongs to besides its surah.
enum class UnitKind { Page, Part, Hizb };

// How a unit number is written: bare ("7", "02") or labelled ("007 - الصفحة").
enum class UnitLabelForm { Bare, Labelled };

} // namespace mizwar
