// mizwar-cli table STEP…: the verse table as the main window leaves it after the steps, in the
// order written: searches (--query, --then, --roots), the choosers' actions (--show,
// --isolate, --add, --exclude) on surahs, parts, hizbs, pages or verses, and the row operations
// of the table's menu (--complement, --remove, --filter, --memory …). Prints the table's
// information line, the header and the rows with the fields of the table's report; --format
// prints instead the text a copy command of the program puts on the clipboard, byte for byte;
// --statistics the totals of «إحصائيات الـجـدول» and --chart the chart's points.

#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "output/column_copy.h"
#include "output/table_report_text.h"
#include "output/verse_quotations.h"
#include "output_options.h"
#include "session/session.h"
#include "table/table_cells.h"
#include "table/table_report.h"
#include "table/verse_table.h"
#include "table_input.h"
#include "table_statistics_output.h"
#include "table_steps.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

// Runs the table subcommand: it builds the verse table from the steps in TableInput and writes one
// of three kinds of output. runTable first rejects clashing options: --format with --json, --rows
// without a copy format, and statistics or chart options with --format. It then lets runTableInput
// build the session. Statistics and charts go to writeTableStatistics, plain or tsv output goes to
// writeTable, and every other format goes to copiedText over the rows chosen by --rows, or over
// all rows. formatCheck limits --format to five words or column:N with a non-empty N, and
// copiedText relies on this when it treats any other value as a column.
struct TableRequest {
    TableInput input;
    std::optional<std::string> format;
    std::optional<std::string> rows;
    TableStatisticsRequest statistics;
    OutputOptions output;
};

// Both forms take the header and rows from MakeTableReport. JSON adds the table's mode and info
// line. Text writes the info line first, then one line of tab-separated fields per row.
void writeTable(CommandContext& ctx, const VerseTable& table, bool json) {
    const TableReport report = MakeTableReport(table);
    if (json) {
        Json header = Json::array();
        for (const std::u16string& h : report.header)
            header.push_back(utf16ToUtf8(h));
        Json rows = Json::array();
        for (const auto& fields : report.rows) {
            Json row = Json::array();
            for (const std::u16string& f : fields)
                row.push_back(utf16ToUtf8(f));
            rows.push_back(row);
        }
        writeJson(ctx.out, {{"mode", table.mode() == TableMode::Verses ? "verses" : "surahs"},
                            {"info", utf16ToUtf8(table.rowInfoLine())},
                            {"header", header},
                            {"rows", rows}});
        return;
    }
    ctx.out << utf16ToUtf8(table.rowInfoLine()) << "\n";
    // Tabs go only between fields, so three fields a, b and c print as a\tb\tc, with no trailing
    // tab.
    const auto line = [&ctx](const std::vector<std::u16string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            ctx.out << (i ? "\t" : "") << utf16ToUtf8(fields[i]);
        ctx.out << "\n";
    };
    line(report.header);
    for (const auto& fields : report.rows)
        line(fields);
}

// The text of a copy command (--format) over `rows`.
std::u16string copiedText(const std::string& format, const Session& session, RowSpan rows) {
    const VerseTable& table = session.table();
    const bool verses = table.mode() == TableMode::Verses;
    // report-texts differs from report only by the flag that adds the verse texts. Both pass the
    // last search text and the corpus's counting options.
    if (format == "report" || format == "report-texts")
        return CopyTableReport(table, rows, format == "report-texts",
                               session.searchState().lastSearchText,
                               session.corpus().countingOptions());
    if (format == "one-by-one")
        return CopyVersesOneByOne(table, session.corpus(), rows);
    // grouped needs a table of verses; on a table of surahs it is a usage error rather than a
    // refusal.
    if (format == "grouped") {
        if (!verses)
            throw UsageError("--format grouped: a table of verses");
        return CopyVersesGrouped(table, rows);
    }
    // A format that reaches here has passed formatCheck and is not tsv, because runTable handles
    // tsv itself. So it is column:N, and substr(7) skips "column:": column:12 gives "12".
    const std::string number = format.substr(7); // column:N
    const auto text = CopyColumn(table, utf8ToUtf16(number));
    // A number that names no column of the table is a refusal, not a usage error.
    if (!text)
        throw Refusal("table", kWrongColumnNumber);
    return *text;
}

int runTable(CommandContext& ctx, const TableRequest& request) {
    if (request.format && request.output.json)
        throw UsageError("--format and --json do not go together");
    // --rows with no --format, or with tsv, is rejected, because those outputs always print the
    // whole table.
    if (request.rows && (!request.format || *request.format == "tsv"))
        throw UsageError("--rows goes with --format report, report-texts, grouped, one-by-one or "
                         "column:N");
    const TableStatisticsRequest& statistics = request.statistics;
    // Any of --statistics, --chart, --sum or --all-rows selects the summary. --sum or --all-rows
    // without its partner still gets here and is rejected inside writeTableStatistics.
    const bool summary = statistics.wanted() || statistics.sum || statistics.allRows;
    if (summary && request.format)
        throw UsageError("--statistics and --chart do not go with --format");
    NoticePrompts prompts;
    // A refused step throws out of runTableInput, so from here on the session holds the table
    // after all the steps.
    const auto session = runTableInput(request.input, prompts, "table");
    if (summary) {
        writeTableStatistics(ctx, *session, statistics, request.output.json);
        return kOk;
    }
    const VerseTable& table = session->table();
    if (!request.format || *request.format == "tsv") {
        writeTable(ctx, table, request.output.json);
        return kOk;
    }
    // An empty table is reported as having no results before --rows is read, so the user does not
    // get a row-range error instead.
    if (table.isEmpty())
        throw Refusal("table", cells::kNoResults);
    const RowSpan rows =
        request.rows ? rowsOfTable(*request.rows, table, "--rows") : allRowsOf(table);
    // The copied text is written as it is, with no newline added, so its line ends are the copy
    // command's own.
    ctx.out << utf16ToUtf8(copiedText(*request.format, *session, rows));
    return kOk;
}

CLI::Validator formatCheck() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            static const char* const words[] = {"report", "report-texts", "tsv", "grouped",
                                                "one-by-one"};
            for (const char* w : words)
                if (value == w)
                    return {};
            // The size test rejects a bare "column:". The digits after it are checked only when
            // CopyColumn looks for the column.
            if (value.starts_with("column:") && value.size() > 7)
                return {};
            return "--format: report, report-texts, tsv, grouped, one-by-one or column:N";
        },
        "report|report-texts|tsv|grouped|one-by-one|column:N");
}

CommandRun defineTable(CLI::App& app) {
    auto request = std::make_shared<TableRequest>();
    addTableInput(app, request->input);
    addText(app, "--format", request->format,
            "what the copy commands give, CR LF line ends (default tsv: the table's lines): "
            "report, report-texts (with the verse texts), grouped, one-by-one, column:N",
            "FORMAT")
        ->check(formatCheck())
        ->group(kOutputGroup);
    addText(app, "--rows", request->rows,
            "the selected rows A-B the copy commands work on (default: all rows)", "A-B")
        ->group(kOutputGroup);
    addTableStatisticsOptions(app, request->statistics);
    addOutputOptions(app, request->output);
    return runWith(request, runTable);
}

const CommandRegistration registration{
    {"table",
     "the verse table after steps run in order: searches, the choosers' show, isolate, add and "
     "exclude of surahs, parts, hizbs, pages or verses, and the row operations of its menu",
     "mizwar-cli table --show parts:1,30 --exclude meccan", defineTable}};

} // namespace
} // namespace mizwar::cli
