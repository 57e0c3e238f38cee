#pragma once

// A workbook as plain data: the sheets, their cells with their types, the merged range, the
// columns' widths, fonts and alignment. The exports of the verse table and of the other windows'
// grids build one; `WriteXlsx` writes any of them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

struct SheetCell {
    enum class Kind { Empty, Text, Number };
    Kind kind = Kind::Empty;
    std::u16string text; // as the window shows it (also kept for a number)
    double number = 0;
    // Digits a number is padded to with zeros ("002" keeps its zeros as a number of format "000").
    int zeroPadding = 0;

    static SheetCell textCell(std::u16string text);
    // A whole number of at most 15 digits (with an optional minus sign) becomes a number, with
    // `decimals` also one with a fractional part ("012.50000"); anything else stays text, so a
    // factor string «2.3» or a number of more digits than a spreadsheet holds exactly is kept as
    // written.
    static SheetCell fromShown(std::u16string text, bool decimals = false);
};

// Columns first..last (0-based) share a width (in characters), a font size and an alignment.
struct SheetColumns {
    int first = 0;
    int last = 0;
    double width = 8.43;
    double fontSize = 11;
    bool rightAligned = false;
};

struct Sheet {
    std::u16string name;
    bool rightToLeft = true;
    // rows[r][c] is the cell of row r + 1, column c + 1.
    std::vector<std::vector<SheetCell>> rows;
    // A merged range on the first row: columns 0..mergedColumns - 1 (none when 0).
    int mergedColumns = 0;
    std::vector<SheetColumns> columns;

    SheetCell& at(std::size_t row, std::size_t column);
};

struct SheetModel {
    std::vector<Sheet> sheets;
    // Rows of data of the first sheet (what the command line reports).
    std::int64_t dataRows = 0;
};

// The widest cell of each column (in characters) as a column width, between `minimum` and
// `maximum`: the writer has no way to fit the columns to their text, so their width is estimated.
void estimateColumnWidths(Sheet& sheet, double fontSize, double minimum, double maximum,
                          bool rightAligned, int firstColumn, int lastColumn);

} // namespace mizwar
