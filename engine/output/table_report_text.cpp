/*
 * Builds the clipboard report of a range of table rows: the heading lines, then the header and the
 * rows as tab-separated lines between hyphen separators, with each verse's text under its row in
 * verse mode when asked. MakeTableReport supplies the cell strings, and ClipboardText joins the
 * lines.
 */
#include "output/table_report_text.h"

#include "counting/counting_primitives.h"
#include "output/clipboard_text.h"
#include "table/table_cells.h"
#include "table/table_report.h"
#include "table/verse_table.h"

#include <vector>

namespace mizwar {

namespace {

// Fields are joined by single tabs with no trailing tab; an empty list gives an empty line.
std::u16string tabJoined(const std::vector<std::u16string>& fields) {
    std::u16string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += u'\t';
        line += fields[i];
    }
    return line;
}

} // namespace

std::u16string reportSeparator(const VerseTable& table) {
    // At most 73 + 7 + 13 + 6 = 99 hyphens, with both extra columns shown in surah mode.
    std::size_t length = 73;
    if (table.repetitionShown())
        length += 7;
    if (table.options().percentageShown)
        length += 13;
    if (table.mode() == TableMode::Surahs)
        length += 6;
    return std::u16string(length, u'-');
}

std::u16string CopyTableReport(const VerseTable& table, RowSpan rows, bool withTexts,
                               std::u16string_view searchText, const CountingOptions& counting) {
    const bool texts = withTexts && table.mode() == TableMode::Verses;
    std::vector<std::u16string> lines;
    if (table.repetitionShown())
        lines.push_back(u"عبارة البحث : ( " + std::u16string(searchText) + u" )" + u" عدد حروفها " +
                        cells::dec(CountLetters(searchText, counting)));
    lines.push_back(table.infoLabel());
    if (table.sortState().column != kNoSort)
        lines.push_back(u"فرز حسب " + std::u16string(table.sortLabel()));
    const std::u16string separator = reportSeparator(table);
    const TableReport report = MakeTableReport(table, rows.first, rows.last);
    lines.push_back(separator);
    lines.push_back(tabJoined(report.header));
    lines.push_back(separator);
    for (std::size_t i = 0; i < report.rows.size(); ++i) {
        lines.push_back(tabJoined(report.rows[i]));
        if (texts) {
            lines.emplace_back();
            // The i-th report row is read as table row rows.first + i, and its text is indented by
            // nine spaces.
            lines.push_back(u"         " + table.cell(rows.first + static_cast<int>(i), col::Text));
            lines.push_back(separator);
        }
    }
    // With texts, each row already ends in a separator, so only the plain report needs a closing
    // one.
    if (!texts)
        lines.push_back(separator);
    return ClipboardText(lines);
}

} // namespace mizwar
