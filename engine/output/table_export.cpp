/*
 * Builds the spreadsheet models that export the verse table and the other windows' grids, each
 * followed by a second sheet describing where the figures come from. ExportTableToExcel maps the
 * visible table columns onto sheet columns and types each data cell through SheetCell; in verse
 * mode it splits the surah label into a number and a name. gridSheet does the same for plain
 * string grids. sourceDetailsNow and exportDate fill the SourceDetails that sourceSheet turns into
 * label and value rows.
 */
#include "output/table_export.h"

#include "base/build_info.h"
#include "output/command_arguments.h"
#include "table/verse_table.h"

#include <algorithm>

namespace mizwar {

namespace {

constexpr double kTableFontSize = 16;
constexpr double kGridFontSize = 14;

// The notice of the text's source, as its licence asks.
constexpr std::u16string_view kTextNotice =
    u"Quran text: Tanzil Quran Text (Uthmani and Simple, version 1.0.2), Copyright (C) "
    u"2008-2010 Tanzil.net, Creative Commons Attribution 3.0 (tanzil.net)";

// Seven label and value rows in A and B: the fixed text notice, options, search, sort, date,
// program version, command; an empty value becomes an Empty cell.
Sheet sourceSheet(const SourceDetails& source) {
    Sheet sheet;
    sheet.name = u"المصدر";
    const std::pair<std::u16string_view, std::u16string> lines[] = {
        {u"النص", std::u16string(kTextNotice)},
        {u"الخيارات", source.options},
        {u"عبارة البحث", source.searchText},
        {u"فرز حسب", source.sortLabel},
        {u"التاريخ", source.date},
        {u"الإصدار", u"Mizwar " + std::u16string(programVersion())},
        {u"الأمر", source.command},
    };
    for (const auto& [label, value] : lines) {
        sheet.rows.push_back(
            {SheetCell::textCell(std::u16string(label)), SheetCell::textCell(value)});
    }
    // Widths are estimated at the default 11-point font, between 8 and 120 characters.
    estimateColumnWidths(sheet, 11, 8, 120, false, 0, 1);
    return sheet;
}

std::u16string commandLine(const SourceDetails& source) {
    // An empty command leaves cell A2 empty rather than a bare "# ".
    return source.command.empty() ? std::u16string() : u"# " + source.command;
}

} // namespace

std::u16string exportDate(std::time_t time) {
    std::tm day{};
    ::gmtime_r(&time, &day);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y/%m/%d", &day);
    // strftime writes only ASCII digits and slashes here, so widening each char keeps the text; n
    // is 0 when it fails, which gives an empty date.
    return std::u16string(text, text + n);
}

SourceDetails sourceDetailsNow(const CorpusOptions& corpus, const CountingOptions& counting) {
    SourceDetails source;
    Arguments options = corpusArguments(corpus);
    // When the counting options have no arguments, a sentence in words takes their place in the
    // options line.
    if (const auto countingArgs = countingArguments(counting))
        options.insert(options.end(), countingArgs->begin(), countingArgs->end());
    else
        options.push_back(u"(عمود الحروف بمقياس ليس له خيار في mizwar-cli)");
    // Options are joined by single spaces, with no leading space.
    for (const std::u16string& option : options)
        source.options += (source.options.empty() ? u"" : u" ") + option;
    source.date = exportDate(std::time(nullptr));
    return source;
}

SheetModel ExportTableToExcel(const VerseTable& table, const SourceDetails& source) {
    const bool verses = table.mode() == TableMode::Verses;
    Sheet sheet;
    sheet.name = verses ? u"جدول الآيات" : u"جدول السور";
    // The information line in row 1 is merged across A1:H1, and estimateColumnWidths skips row 0
    // for that reason.
    sheet.mergedColumns = 8;
    sheet.at(0, 0) = SheetCell::textCell(table.rowInfoLine());
    sheet.at(1, 0) = SheetCell::textCell(commandLine(source));

    // The sheet's columns: the table column each comes from (verse mode: B and C split the
    // surah cell), and whether its numbers may have decimals.
    struct Column {
        int tableColumn;
        bool decimals = false;
    };
    std::vector<Column> columns;
    constexpr int kSurahNumber = -1, kSurahName = -2;
    // In verse mode A takes table column 1, B and C are split from the label, and D to G are the
    // verse-in-surah, text, words and measure columns; surah mode starts from column 0 and keeps
    // SurahNo and Label whole.
    if (verses)
        columns = {{1},         {kSurahNumber}, {kSurahName},  {col::VerseInSurah},
                   {col::Text}, {col::Words},   {col::Measure}};
    else
        columns = {{0},         {col::SurahNo}, {col::Label},  {col::VerseInSurah},
                   {col::Text}, {col::Words},   {col::Measure}};
    // Only the percentage column may carry decimals: "012.50000" becomes the number 12.5.
    if (table.options().percentageShown)
        columns.push_back({col::Percentage, true});
    if (table.repetitionShown())
        columns.push_back({col::Repetition});

    // An empty table exports the headers only.
    const int rows = table.isEmpty() ? 0 : table.rowCount();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const Column& column = columns[c];
        const auto cellOf = [&](int r) -> std::u16string {
            if (column.tableColumn >= 0)
                return r == 0 ? table.header(column.tableColumn)
                              : table.cell(r, column.tableColumn);
            if (r == 0)
                return column.tableColumn == kSurahNumber ? u"رقم السورة" : u"اسم السورة";
            const std::u16string& label = table.cell(r, col::Label);
            // The label is read as three number characters, one separator, then the name: "002 X"
            // gives "002" and "X". A label shorter than 4 characters gives an empty name.
            return column.tableColumn == kSurahNumber
                       ? label.substr(0, 3)
                       : label.substr(std::min<std::size_t>(4, label.size()));
        };
        sheet.at(2, c) = SheetCell::textCell(cellOf(0));
        // Names and verse texts are always text, so one made of digits is never turned into a
        // number.
        const bool text = column.tableColumn == kSurahName || column.tableColumn == col::Label ||
                          (verses && column.tableColumn == col::Text);
        // Table row r lands on sheet row index r + 2, below the two heading rows and the header
        // row.
        for (int r = 1; r <= rows; ++r)
            sheet.at(static_cast<std::size_t>(r) + 2, c) =
                text ? SheetCell::textCell(cellOf(r))
                     : SheetCell::fromShown(cellOf(r), column.decimals);
    }
    estimateColumnWidths(sheet, kTableFontSize, 6, 100, false, 0,
                         static_cast<int>(columns.size()) - 1);
    // Columns A to J carry the larger font, the empty ones too.
    if (columns.size() < 10)
        sheet.columns.push_back({static_cast<int>(columns.size()), 9, 8.43 * kTableFontSize / 11,
                                 kTableFontSize, false});

    SheetModel model;
    model.sheets.push_back(std::move(sheet));
    model.sheets.push_back(sourceSheet(source));
    // Only the data rows are counted, not the three heading rows.
    model.dataRows = rows;
    return model;
}

namespace {

// Grid columns first..last in the sheet's columns of the same places.
SheetModel gridSheet(const GridRows& grid, int first, int last, const SourceDetails& source) {
    Sheet sheet;
    sheet.name = u"الجدول";
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (int c = first; c <= last; ++c) {
            const auto column = static_cast<std::size_t>(c);
            // A row shorter than the column gives an empty string, which fromShown turns into an
            // Empty cell.
            const std::u16string text = column < grid[r].size() ? grid[r][column] : u"";
            // Each grid cell keeps its column index, so with first = 1 column A stays empty; row 0
            // holds the headers and is always text.
            sheet.at(r, column) = r == 0 ? SheetCell::textCell(text) : SheetCell::fromShown(text);
        }
    estimateColumnWidths(sheet, kGridFontSize, 6, 100, true, first, last);
    SheetModel model;
    model.sheets.push_back(std::move(sheet));
    model.sheets.push_back(sourceSheet(source));
    // The header row is not counted.
    model.dataRows = grid.empty() ? 0 : static_cast<std::int64_t>(grid.size()) - 1;
    return model;
}

} // namespace

SheetModel ExportGridToExcel(const GridRows& grid, bool withColumns0And4,
                             const SourceDetails& source) {
    // Exports either A to E or B to D.
    return withColumns0And4 ? gridSheet(grid, 0, 4, source) : gridSheet(grid, 1, 3, source);
}

SheetModel ExportWholeGridToExcel(const GridRows& grid, const SourceDetails& source) {
    std::size_t columns = 0;
    for (const auto& row : grid)
        columns = std::max(columns, row.size());
    return gridSheet(grid, 0, static_cast<int>(columns) - 1, source);
}

} // namespace mizwar
