#pragma once

// The spreadsheets of the verse table and of the other windows' grids, built as `SheetModel`s
// for `WriteXlsx`. The table is only read: nothing of it, nor the clipboard, changes.

#include "output/sheet_model.h"

#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace mizwar {

class VerseTable;
struct CorpusOptions;
struct CountingOptions;

// What the second sheet «المصدر» says of where the figures come from.
struct SourceDetails {
    std::u16string options;    // the corpus and counting options, as command-line options
    std::u16string searchText; // the search of the table (empty: none)
    std::u16string sortLabel;  // the sort column (empty: unsorted)
    std::u16string date;       // the day of the export
    std::u16string command;    // the command that gives the same rows (empty: none)
};

// The day of `time` as "2026/12/14" (UTC), for SourceDetails::date.
std::u16string exportDate(std::time_t time);

// What every export made now says of its source: the corpus and counting options as the options
// of mizwar-cli (the defaults unsaid; a measure the command line lacks said in words), and the
// day. The search, the sort and the command are the caller's.
SourceDetails sourceDetailsNow(const CorpusOptions& corpus, const CountingOptions& counting);

// `ExportTableToExcel`: sheet «جدول الآيات» (or «جدول السور»), right to left: the information
// line in A1 (merged over A1:H1), the command line in A2 when there is one, the visible columns
// from row 3 with their headers (the surah cell split into its number and name in verse mode),
// font size 16; then the sheet «المصدر».
SheetModel ExportTableToExcel(const VerseTable& table, const SourceDetails& source);

// A window's grid: rows[0] holds the headers, each row its cells by grid column.
using GridRows = std::vector<std::vector<std::u16string>>;

// `ExportGridToExcel`: grid columns 1, 2, 3 in B, C, D (and 0, 4 in A, E withColumns0And4),
// headers in row 1, right aligned, font size 14; then the sheet «المصدر».
SheetModel ExportGridToExcel(const GridRows& grid, bool withColumns0And4,
                             const SourceDetails& source);

// Every column of a grid, from A on (the windows whose whole grid is exported: the grouping
// window, the comparison's words); headers in row 1, right aligned, font size 14; then the sheet
// «المصدر».
SheetModel ExportWholeGridToExcel(const GridRows& grid, const SourceDetails& source);

} // namespace mizwar
