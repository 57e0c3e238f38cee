// mizwar-cli table STEP…: the verse table as the main window leaves it after the steps, in the
// order written: searches (--query, --then, --roots) and the choosers' actions (--show,
// --isolate, --add, --exclude) on surahs, parts, hizbs, pages or verses. Prints the table's
// information line, the header and the rows with the fields of the table's report.

#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "counting_option_group.h"
#include "listing_output.h"
#include "notice_prompts.h"
#include "output_options.h"
#include "search_option_group.h"
#include "session/session.h"
#include "table/table_report.h"
#include "table/verse_table.h"
#include "table_steps.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

struct TableRequest {
    TableSteps steps;
    bool surahs = false;
    CorpusOptions corpus;
    SearchInput search;
    CountingInput counting;
    OutputOptions output;
};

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
    const auto line = [&ctx](const std::vector<std::u16string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            ctx.out << (i ? "\t" : "") << utf16ToUtf8(fields[i]);
        ctx.out << "\n";
    };
    line(report.header);
    for (const auto& fields : report.rows)
        line(fields);
}

int runTable(CommandContext& ctx, const TableRequest& request) {
    if (!request.steps.fillsTable())
        throw UsageError("at least one step: --query, --then, --roots, --show, --isolate, --add "
                         "or --exclude");
    checkCorpusOptions(request.corpus);
    const SearchOptions searchOptions = request.search.options();
    const CountingOptions o = request.counting.options(renderingCode(request.corpus.rendering));

    NoticePrompts prompts;
    Session session(Settings{}, prompts, CorpusStore::fromEmbeddedData(request.corpus, o));
    // The table starts as the program starts it: every verse, or with --surahs every surah.
    if (request.surahs)
        session.table().ShowAllSurahs();
    else
        session.table().ShowAllVerses();
    request.steps.run(session, searchOptions, prompts, "table");
    writeTable(ctx, session.table(), request.output.json);
    return kOk;
}

CommandRun defineTable(CLI::App& app) {
    auto request = std::make_shared<TableRequest>();
    addFlag(app, "--surahs", request->surahs, "the table starts with the 114 surahs");
    addCorpusOptions(app, request->corpus);
    addSearchOptions(app, request->search, {.surahs = false});
    addTableSteps(app, request->steps);
    addCountingOptions(app, request->counting, {.once = true, .chosen = true, .measure = true});
    addOutputOptions(app, request->output);
    return runWith(request, runTable);
}

const CommandRegistration registration{
    {"table",
     "the verse table after steps run in order: searches and the choosers' show, isolate, add and "
     "exclude of surahs, parts, hizbs, pages or verses",
     "mizwar-cli table --show parts:1,30 --exclude meccan", defineTable}};

} // namespace
} // namespace mizwar::cli
