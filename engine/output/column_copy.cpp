/*
 * Copies one table column for the clipboard. The typed answer becomes a place, the place becomes a
 * column index among the visible columns, and the header plus each row's cell become CR LF lines.
 */
#include "output/column_copy.h"

#include "output/clipboard_text.h"
#include "table/verse_table.h"

#include <vector>

namespace mizwar {

std::optional<int> visibleTableColumn(const VerseTable& table, int place) {
    std::vector<int> columns;
    // Column 0 is skipped in verse mode, so place 1 is column 1 there but column 0 in surah mode.
    for (int c = table.mode() == TableMode::Verses ? 1 : 0; c <= col::Measure; ++c)
        columns.push_back(c);
    if (table.options().percentageShown)
        columns.push_back(col::Percentage);
    if (table.repetitionShown())
        columns.push_back(col::Repetition);
    if (place < 1 || place > static_cast<int>(columns.size()))
        return std::nullopt;
    return columns[static_cast<std::size_t>(place - 1)];
}

std::optional<std::u16string> CopyColumn(const VerseTable& table, std::u16string_view answer) {
    // ASCII digits only, and few of them: anything longer designates no column.
    if (answer.empty() || answer.size() > 3)
        return std::nullopt;
    int place = 0;
    for (char16_t c : answer) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        place = place * 10 + (c - u'0');
    }
    const auto column = visibleTableColumn(table, place);
    if (!column)
        return std::nullopt;
    std::vector<std::u16string> lines{table.header(*column)};
    // An empty table still gives its header line on its own.
    if (!table.isEmpty())
        for (int r = 1; r <= table.rowCount(); ++r)
            lines.push_back(table.cell(r, *column));
    return ClipboardText(lines);
}

} // namespace mizwar
