#pragma once

// Sorting the sorting window's table by a click on a column header.

#include "sorting/element_table.h"

namespace mizwar {

// What a header click did.
enum class HeaderClick {
    Refused,          // fewer than two rows, a column that does not sort, or the measure in
                      // letters mode: nothing changed
    Sorted,           // the rows were sorted by the column
    Reversed,         // the column was already the sort column: the rows were reversed
    RepetitionWindow, // a Ctrl-click on a column other than the element: the caller opens the
                      // repetition-of-repetition window for that column; the table is unchanged
};

// A click on the header of `column` (1 sequence, 2 element, 3 measure, 4 repetition), with or
// without Ctrl:
//   1       "المصحف": by the order key, ascending;
//   2       "البداية": by the element in the locale's order, ascending;
//   Ctrl+2  "النهاية": by the element read from its last character, ascending;
//   3       by the measure, largest first (numbers compared as numbers, with their sign);
//   4       "التكرار": by the repetition, most frequent first.
// Ties are broken by the order key and then the sequence (in the descending sorts the later first
// appearance comes first), so every sort gives one order. A click on the column already sorted
// reverses the rows and flips the header mark; a plain click on the element while the ending sort
// is current sorts by the beginning. The sequence column stays 1..n from the top; every other
// column, the carried value included, travels with its row.
HeaderClick ClickElementHeader(ElementTable& table, int column, bool ctrl = false);

// Sorts by one order (not a reversal), whatever the current sort. False when the table holds
// fewer than two rows or `which` is None.
bool SortElements(ElementTable& table, ElementSort which);

// Reverses the rows and flips the header mark.
void ReverseElements(ElementTable& table);

} // namespace mizwar
