#pragma once

// How the words a root search took are shown: coloured in the display box by their
// colour letters, and listed in the small display box beside it.

#include "search/hit_list.h"

#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

struct RootQuery;

// One entry of column 11: a word index (0-based in the row) and its colour letter "a".."o".
struct RootHitMark {
    int word = 0;
    char16_t letter = u'a';
    bool operator==(const RootHitMark&) const = default;
};

// Reads column 11 ("3a5b12a"); reading stops at anything else.
std::vector<RootHitMark> ParseRootHits(std::u16string_view hits);

// The words of a text, counted at spaces: each word's offset and length. A verse number written
// in Arabic-Indic digits (a surah shown with its verse numbers) is not a word.
std::vector<HitRange> TextWordSpans(std::u16string_view text);

// A coloured stretch of the display box: the word's range and its colour letter.
struct RootColouredRange {
    HitRange range;
    char16_t letter = u'a';
    bool operator==(const RootColouredRange&) const = default;
};

// The words of `displayText` named by column 11, each once (the letter of its first mark); a
// word index beyond the text is passed over.
std::vector<RootColouredRange> RootColouredWords(std::u16string_view displayText,
                                                 std::u16string_view hits);

// One piece of a line of the small display box, drawn in the colour of `letter` (0: the display
// text colour).
struct ColouredPiece {
    std::u16string text;
    char16_t letter = 0;
    bool operator==(const ColouredPiece&) const = default;
};
using ColouredLine = std::vector<ColouredPiece>;

// What the small display box shows for a row of a root search. In the modes 5 to 8 one line per
// block:
// "- " and the block's words, each followed by a space. In the other modes one group per run of
// equal letters: a line "-- " + the item (or "عدد الكلمات" when the query has more than fifteen
// distinct items) + " " + the number of words of the run, then those words one per line.
// `letters` holds the colour letter of each item of `query`.
std::vector<ColouredLine> RootSmallDisplay(std::u16string_view displayText,
                                           std::u16string_view hits, int mode,
                                           const RootQuery& query, std::u16string_view letters);

} // namespace mizwar
