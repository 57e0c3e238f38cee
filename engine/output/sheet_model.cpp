/*
 * Turns shown strings into typed spreadsheet cells, writes cells at any position by growing the
 * row grid on demand, and estimates column widths from the longest text of each column. The export
 * builders fill a Sheet through at() with cells from textCell or fromShown, then call
 * estimateColumnWidths, which appends SheetColumns entries to the sheet's column list.
 */
#include "output/sheet_model.h"

#include <algorithm>
#include <cmath>

namespace mizwar {

SheetCell SheetCell::textCell(std::u16string text) {
    SheetCell cell;
    // An empty string gives an Empty cell, so a blank place writes nothing typed.
    cell.kind = text.empty() ? Kind::Empty : Kind::Text;
    cell.text = std::move(text);
    return cell;
}

SheetCell SheetCell::fromShown(std::u16string text, bool decimals) {
    std::size_t p = 0;
    const bool negative = !text.empty() && text[0] == u'-';
    if (negative)
        p = 1;
    std::size_t digits = 0;
    double value = 0;
    while (p < text.size() && text[p] >= u'0' && text[p] <= u'9') {
        value = value * 10 + (text[p] - u'0');
        ++digits;
        ++p;
    }
    const std::size_t wholeDigits = digits;
    // A point is taken only with `decimals` and a character after it: for "12." p stays on the
    // point, fails the end check below, and the cell stays text.
    if (decimals && p < text.size() && text[p] == u'.' && p + 1 < text.size()) {
        double scale = 0.1;
        ++p;
        while (p < text.size() && text[p] >= u'0' && text[p] <= u'9') {
            value += (text[p] - u'0') * scale;
            scale /= 10;
            ++digits;
            ++p;
        }
    }
    // Fractional digits count toward the 15 too; "" or a lone "-" has no whole digit and stays
    // text.
    if (wholeDigits == 0 || p != text.size() || digits > 15)
        return textCell(std::move(text));
    SheetCell cell;
    cell.kind = Kind::Number;
    cell.number = negative ? -value : value;
    // Padding is kept only for a whole number with a leading zero: "002" gives 3 and "-05" gives
    // 2, while "0" and "012.5" give none.
    if (wholeDigits > 1 && text[negative ? 1 : 0] == u'0' && digits == wholeDigits)
        cell.zeroPadding = static_cast<int>(wholeDigits);
    cell.text = std::move(text);
    return cell;
}

SheetCell& Sheet::at(std::size_t row, std::size_t column) {
    // Grows the rows, then the row itself, so writing (2, 4) into an empty sheet leaves every
    // earlier cell Empty.
    if (rows.size() <= row)
        rows.resize(row + 1);
    if (rows[row].size() <= column)
        rows[row].resize(column + 1);
    return rows[row][column];
}

void estimateColumnWidths(Sheet& sheet, double fontSize, double minimum, double maximum,
                          bool rightAligned, int firstColumn, int lastColumn) {
    // A character of the default 11-point font is one unit of width; a larger font widens it.
    const double scale = fontSize / 11.0;
    for (int c = firstColumn; c <= lastColumn; ++c) {
        std::size_t widest = 0;
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            // The merged first row spreads over its columns: it does not widen one of them.
            if (r == 0 && sheet.mergedColumns > 0)
                continue;
            const auto& row = sheet.rows[r];
            if (static_cast<std::size_t>(c) < row.size())
                widest = std::max(widest, row[static_cast<std::size_t>(c)].text.size());
        }
        // For 10 characters at font 16: 10 × 16/11 ≈ 14.55, ceiled to 15, plus 2 gives 17, then
        // clamped to the range.
        const double width =
            std::clamp(std::ceil(static_cast<double>(widest) * scale) + 2, minimum, maximum);
        sheet.columns.push_back({c, c, width, fontSize, rightAligned});
    }
}

} // namespace mizwar
