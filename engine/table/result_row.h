#pragma once

#include <array>
#include <string>

namespace mizwar {

// What the verse table lists: verses (one row per verse) or surahs (one row per surah).
enum class TableMode { Verses, Surahs };

// The columns of the verse table. Their meaning depends on the mode:
//   col  verses                         surahs
//    0   VerseNo (hidden)               position of the row (1..n)
//    1   position of the row (1..n)     SurahNo
//    2   SurahLabel "002-البقرة"         surah name
//    3   VerseInSurah                   revelation order (`RevelationOrder`)
//    4   verse text                     verse count of the surah
//    5   words                          words of the surah
//    6   letters-column measure         the same over the surah text
//    7   percentage                     the same
//    8   repetition (hit count)         the same
//    9   spare (statistics requests)    the same
//   10   word data (tags or roots)      -
//   11   hit list                       hit list
// Columns 0..7 are shown, and 8 while the repetition column is shown; 9..11 are never shown.
namespace col {
inline constexpr int VerseNo = 0;      // verse mode
inline constexpr int SurahNo = 1;      // surah mode
inline constexpr int Label = 2;        // SurahLabel, or the surah name
inline constexpr int VerseInSurah = 3; // or the revelation order
inline constexpr int Text = 4;         // the verse text, or the verse count of a surah
inline constexpr int Words = 5;
inline constexpr int Measure = 6;
inline constexpr int Percentage = 7;
inline constexpr int Repetition = 8;
inline constexpr int Spare = 9;
inline constexpr int WordData = 10;
inline constexpr int Hits = 11;
} // namespace col

inline constexpr int kTableColumns = 12;

// The column that holds the row's position 1..n: it is written when a row comes into being and
// never moves with the row.
inline constexpr int positionColumn(TableMode mode) {
    return mode == TableMode::Verses ? 1 : 0;
}
// The column that identifies the row: VerseNo or SurahNo.
inline constexpr int numberColumn(TableMode mode) {
    return mode == TableMode::Verses ? 0 : 1;
}

// `ResultRow`: the cells of one data row of the verse table, each as the grid shows it (numbers
// as decimal text). Indexed by the column numbers above.
struct ResultRow {
    std::array<std::u16string, kTableColumns> cells;

    std::u16string& operator[](int column) { return cells[static_cast<std::size_t>(column)]; }
    const std::u16string& operator[](int column) const {
        return cells[static_cast<std::size_t>(column)];
    }
};

} // namespace mizwar
