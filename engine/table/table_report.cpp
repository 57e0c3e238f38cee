/*
 * Builds the verse table's copy as text: one header of captions, then one list of cell strings per
 * row. The column list depends on the mode. The percentage and repetition columns are added while
 * the table shows them, and each row in range reads those cells in the same order.
 */
#include "table/table_report.h"

#include "table/verse_table.h"

#include <algorithm>

namespace mizwar {

TableReport MakeTableReport(const VerseTable& table) {
    return MakeTableReport(table, 1, table.rowCount());
}

TableReport MakeTableReport(const VerseTable& table, int first, int last) {
    TableReport report;
    std::vector<int> columns;
    if (table.mode() == TableMode::Verses) {
        report.header = {u"التسلسل", u"السُورة", u"الآية", u"الكلمات"};
        columns = {1, col::Label, col::VerseInSurah, col::Words, col::Measure};
    } else {
        report.header = {u"التسلسل", u"السُورة", u"الرقم", u"النزول", u"الآيات", u"الكلمات"};
        columns = {0,         col::Label, col::SurahNo, col::VerseInSurah,
                   col::Text, col::Words, col::Measure};
    }
    // The measure column's caption comes from the table's own header, so it follows the current
    // measure.
    report.header.push_back(table.header(col::Measure));
    if (table.options().percentageShown) {
        report.header.push_back(u"النسبة");
        columns.push_back(col::Percentage);
    }
    if (table.repetitionShown()) {
        report.header.push_back(u"التكرار");
        columns.push_back(col::Repetition);
    }
    if (table.isEmpty())
        return report;
    // The range is clamped to 1..rowCount. Asking for rows 0 to 1000 of a 50-row table gives rows
    // 1 to 50, and a first greater than last gives no rows.
    for (int r = std::max(first, 1); r <= std::min(last, table.rowCount()); ++r) {
        std::vector<std::u16string> fields;
        fields.reserve(columns.size());
        for (int c : columns)
            fields.push_back(table.cell(r, c));
        report.rows.push_back(std::move(fields));
    }
    return report;
}

} // namespace mizwar
