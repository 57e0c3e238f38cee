#pragma once

// The rows of the between-verses window: one row per hit that runs across a verse boundary,
// with its first and last verse and the text of every verse it spans.

#include <string>
#include <utility>
#include <vector>

namespace mizwar {

class CorpusStore;

struct BetweenVersesRow {
    int firstVerse = 0;  // VerseNo
    int lastVerse = 0;   // VerseNo
    std::u16string from; // column 1: "الآية " + verse in surah + " سُورة " + SurahLabel
    std::u16string to;   // column 2: the same for the last verse
    std::u16string
        text; // column 3: each verse's line, a space, its number in Arabic-Indic digits, a space
};

// What the last search left for the between-verses window.
struct BetweenVersesResult {
    std::vector<BetweenVersesRow> rows;
    // The caption of the window's top panel: "النتائج " and the number of rows.
    std::u16string caption() const;
};

// One row per (first verse, last verse) pair, in order, from the active lines of `corpus`.
std::vector<BetweenVersesRow> BetweenVersesRows(const CorpusStore& corpus,
                                                const std::vector<std::pair<int, int>>& pairs);

// "الآية " + the verse's number in its surah + " سُورة " + its SurahLabel.
std::u16string BetweenVersesReference(int verseNo);

} // namespace mizwar
