#pragma once

#include "table/result_row.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// Sort columns that are not grid columns: the verse endings (the arrow is drawn on column 4)
// and "no sort" (after a change that made the last order meaningless; matches no column).
inline constexpr int kVerseEndingsSort = 100;
inline constexpr int kNoSort = -1;

// The order the table is in.
struct SortState {
    int column = 1;          // the column of the last sort (1 verses / 0 surahs after a fill)
    bool descending = false; // whether the last sort ran descending; toggled by a reversal

    // The mushaf order of a freshly filled table.
    static SortState mushafOrder(TableMode mode) { return {positionColumn(mode), false}; }
    // The column whose header shows the arrow, or -1 for none.
    int arrowColumn() const {
        return column == kVerseEndingsSort ? 4
                                           : (column >= 0 && column < kTableColumns ? column : -1);
    }
};

// The caption of a sort key ("المصحف", "الكلمات" …); exports print "فرز حسب " + it. Empty for
// kNoSort.
std::u16string_view sortLabel(TableMode mode, int column);

// Whether a column sorts in the direction of «ترتيب تنـازلـي للأعمدة التي بها أرقام فقط» (numeric
// columns) rather than ascending.
bool sortsByNumericDirection(TableMode mode, int column);

// The key line of each row for a sort by `column` (or kVerseEndingsSort), made of the row's
// fields zero-padded so that they compare as numbers; the row's VerseNo or SurahNo breaks ties.
// `measureIsCode` widens the measure field to 8 digits. A number wider than its field widens the
// field for every row, so it still sorts as a number, and negative values (code values may be)
// sort below zero in numeric order.
std::vector<std::u16string> buildSortKeys(TableMode mode, int column,
                                          const std::vector<ResultRow>& rows, bool measureIsCode);

// The order of the rows (indexes into `keys`) after sorting the keys in the locale order;
// descending reads the sorted list from the end, so ties come in descending VerseNo order.
std::vector<std::size_t> sortedOrder(const std::vector<std::u16string>& keys, bool descending);

// The percentage column's text: at least three integer digits and five decimals, rounded
// (25 gives "025.00000"). A value that is not a finite number gives "000.00000".
std::u16string percentageCell(double value);

} // namespace mizwar
