/*
 * Builds a one-sheet workbook from the sorting window's table. The information bar goes in the
 * first cell, the headers two rows below it, and the table rows from the fourth row down. Only the
 * element column is written as plain text; every other cell is converted from its shown form.
 */
#include "sorting/element_table_sheet.h"

#include "sorting/element_table_copy.h"

namespace mizwar {

SheetModel TableSheet(const SortingWindowState& w, ColumnMeasureChoice measure) {
    const ElementTable& t = w.table;
    const int columns = ElementTableColumns(t);
    Sheet sheet;
    sheet.name = u"فرز الكلمات والحروف";
    sheet.at(0, 0) = SheetCell::textCell(t.infoBar);
    const std::vector<std::u16string> headers = ElementTableHeaders(t, measure);
    for (std::size_t c = 0; c < headers.size(); ++c)
        sheet.at(2, c) = SheetCell::textCell(headers[c]);
    for (std::size_t r = 0; r < t.rows.size(); ++r)
        for (int c = 1; c <= columns; ++c) {
            const std::u16string cell = t.rows[r].cell(c);
            // Table column c (1-based) lands in sheet column c - 1, and row r lands in sheet row 3
            // + r, just under the headers in sheet row 2 (0-based). Sheet row 1 is left blank.
            sheet.at(3 + r, static_cast<std::size_t>(c - 1)) =
                c == element_col::Element ? SheetCell::textCell(cell) : SheetCell::fromShown(cell);
        }
    estimateColumnWidths(sheet, 14, 8, 60, true, 0, columns - 1);
    SheetModel model;
    model.sheets.push_back(std::move(sheet));
    // Only the table rows are counted here, not the bar, the blank row or the header row.
    model.dataRows = static_cast<std::int64_t>(t.rows.size());
    return model;
}

} // namespace mizwar
