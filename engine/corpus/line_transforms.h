#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// Which rules of `MergeWaw` apply: the Uthmani text also merges a waw carrying shadda and fatha.
enum class WawScript { Uthmani, Standard };

// `MergeWaw`: makes the merged lines (conjunction waw joined to the next word) from separated
// lines. A space is dropped when it follows a word that is exactly "وَ" (or, in the Uthmani text,
// "وَّ"), that is when the character before that waw is neither a letter nor one of `Marks9`: a
// space, the start of the line or (in the whole text) a line break. So "هُوَ" keeps its space.
// The lines have no spaces at their ends, so working line by line gives what a walk over the
// whole text with line breaks between the lines gives.
std::u16string mergeWawLine(std::u16string_view line, WawScript script);
std::vector<std::u16string> MergeWaw(const std::vector<std::u16string>& lines, WawScript script);

// The skeleton folding that makes the first script from the Uthmani text: drops every character
// of `SkeletonStripSet`, writes أ إ ا ٱ as ا, ؤ as و, ئ ى ي as ي, ة as ه. Spaces are untouched,
// so the word division stays that of the input.
std::u16string skeletonFold(std::u16string_view line);
std::vector<std::u16string> skeletonFold(const std::vector<std::u16string>& lines);

// `StripMarks`: drops every character of `Marks9` (the eight marks and the dagger alef).
std::u16string StripMarks(std::u16string_view line);
std::vector<std::u16string> StripMarks(const std::vector<std::u16string>& lines);

// Words of a line: maximal runs of non-space characters.
int wordsOfLine(std::u16string_view line);

} // namespace mizwar
