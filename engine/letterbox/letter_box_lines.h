#pragma once

// The lines of the letter box «مربع الحروف» (`BuildLetterBoxLines`) and how its commands read them
// back.
//
// Layout, q being the number of entries and s = 1 in marks mode:
//   0      "الحروف " q                (marks mode: "الحركات " q)
//   1      "المجموع " total           (marks mode only)
//   1+s    "----------------"
//   ...    q entries " " count " = " letter   (marks mode: the mark's name)
//          " ----------------"
//          "حروف لم تذكر " absent     (marks mode: "حركات لم تذكر ")
//          " ----------------"
//   ...    "0 = " member, for each member of the box's alphabet that does not occur
// The entry block is the lines strictly between the first line that begins with "---" and the
// first that begins with " ---".

#include "counting/counting_options.h"
#include "letterbox/letter_order.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mizwar {

using LetterBoxLines = std::vector<std::u16string>;

// The characters the box lists, in the order of its "0 = " lines: in marks mode
// (`marksInLetterBox`) Marks8, then the dagger alef with `daggerAlefIsMark`; with `AllSeparated`
// the letters of the rendering; otherwise `LetterListAlphabet` (Alphabet28 or Alphabet29).
std::u16string LetterBoxAlphabet(const CountingOptions& options);

// The box filled from `text`: every member of the box's alphabet that occurs, with its count
// zero-padded to at least `width` digits, in `order`; then the members that do not occur. In
// letters mode each character counts under its LetterKey, in marks mode as itself. An empty text
// gives no lines (the box stays as it was).
//
// Counts are ordered as numbers, ties by the rest of the line in code-point order (the descending
// order reverses the whole list, ties too); the alphabetical order uses the Arabic locale's order.
LetterBoxLines BuildLetterBoxLines(std::u16string_view text, const CountingOptions& options,
                                   LetterOrder order, int width);
// The same, except that an empty text is a text without letters: the lines say «الحروف 0» and list
// every member as absent (the command line, which has no box to keep, shows them).
LetterBoxLines FilledLetterBoxLines(std::u16string_view text, const CountingOptions& options,
                                    LetterOrder order, int width);

// The lines [first, last) of the entry block; an empty range when the box has none.
std::pair<std::size_t, std::size_t> entryBlock(const LetterBoxLines& lines);

// The name part of an entry or "0 = " line (what follows its " = " or "= "), empty for other lines.
std::u16string_view entryName(std::u16string_view line);

// «عكس الترتيب الحالي»: the entry block in the reverse order, the other lines as they were.
void reverseEntries(LetterBoxLines& lines);

// The characters of the entries, in box order: the letters of each entry line, or in marks mode
// the mark named by it (for «وضع الحروف في مربع البحث» and «وضع الحروف في مربع جمع الحروف»).
std::u16string entryCharacters(const LetterBoxLines& lines, bool marksMode);
// The same over entry lines ("count = name") given on their own.
std::u16string entryCharactersOf(std::span<const std::u16string> entries, bool marksMode);

} // namespace mizwar
