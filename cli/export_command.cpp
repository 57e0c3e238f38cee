// mizwar-cli export STEP… --out F.xlsx: the verse table the steps leave (as `table` builds it),
// written as the program's spreadsheet; export --whole-text --out F.txt: the whole text, one
// verse a line. A file that cannot be written whole leaves the old one as it was (exit 1).

#include "base/build_info.h"
#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "output/command_arguments.h"
#include "output/reproducing_command.h"
#include "output/table_export.h"
#include "output/whole_text_export.h"
#include "output/xlsx_writer.h"
#include "output_options.h"
#include "session/session.h"
#include "table/verse_table.h"
#include "table_input.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace mizwar::cli {
namespace {

// Holds what the options of `defineExport` fill in. It is shared through a `shared_ptr`, so the
// parser's bindings and the run closure read the same object.
struct ExportRequest {
    TableInput input;
    std::optional<std::string> out;
    bool wholeText = false;
    OutputOptions output;
};

// Takes one of two paths. With `--whole-text` it writes every active line of the corpus through
// `ExportQuranText`. Otherwise it runs the table input, as `table` does, and writes the resulting
// verse table as an .xlsx sheet model. On either path, an error text from the writer becomes a
// `Refusal`, and JSON is printed only after the file was written.
int runExport(CommandContext& ctx, const ExportRequest& request) {
    if (!request.out)
        throw UsageError("--out FILE is required");
    const std::filesystem::path file(*request.out);
    NoticePrompts prompts;
    if (request.wholeText) {
        // The whole text ignores the table, so any step that would fill one is refused rather than
        // silently dropped.
        if (request.input.steps.fillsTable())
            throw UsageError("--whole-text takes no steps");
        checkCorpusOptions(request.input.corpus);
        const CorpusStore corpus = corpusFor(
            request.input.corpus,
            request.input.counting.options(renderingCode(request.input.corpus.rendering)));
        // Builds the reproducing command written into the text file: the program and command
        // words, then the corpus options, then `--out` with the file name.
        Arguments arguments{u"mizwar-cli", u"export", u"--whole-text"};
        const Arguments corpusArgs = corpusArguments(corpus.options());
        arguments.insert(arguments.end(), corpusArgs.begin(), corpusArgs.end());
        // Only the file name goes into the command, not its directory, so the recorded command
        // does not depend on where the file was put.
        arguments.insert(arguments.end(), {u"--out", file.filename().u16string()});
        if (const auto error = ExportQuranText(corpus, file, shellCommandText(arguments)))
            throw Refusal("export", *error);
        // There is no sheet and no info line for a text file, so these keys are null and rows is
        // the count of active lines.
        if (request.output.json)
            writeJson(ctx.out, {{"file", file.string()},
                                {"sheet", nullptr},
                                {"rows", corpus.ActiveLines().size()},
                                {"info_line", nullptr}});
        return kOk;
    }
    TableRecipe recipe;
    // The recipe is filled by `runTableInput` as it runs the steps, and `ReproducingCommand` later
    // turns it back into the command text stored with the sheet.
    const auto session = runTableInput(request.input, prompts, "export", &recipe);
    const VerseTable& table = session->table();
    SourceDetails source =
        sourceDetailsNow(session->corpus().options(), session->corpus().countingOptions());
    source.searchText = session->searchState().lastSearchText;
    // When the table is unsorted (`kNoSort`), the sort label is left empty instead of asking the
    // table for one.
    source.sortLabel =
        std::u16string(table.sortState().column == kNoSort ? u"" : table.sortLabel());
    source.command = ReproducingCommand(recipe, table, session->corpus().options(),
                                        session->corpus().countingOptions())
                         .text();
    // The sheet model is built in full before anything is written, so the JSON below can report
    // its first sheet's name and its data row count.
    const SheetModel model = ExportTableToExcel(table, source);
    if (const auto error = WriteXlsx(model, file))
        throw Refusal("export", *error);
    if (request.output.json)
        writeJson(ctx.out, {{"file", file.string()},
                            {"sheet", utf16ToUtf8(model.sheets.front().name)},
                            {"rows", model.dataRows},
                            {"info_line", utf16ToUtf8(table.rowInfoLine())}});
    return kOk;
}

// Binds `--out`, `--whole-text`, the table input and the output options to one shared request, and
// returns the run that reads it.
CommandRun defineExport(CLI::App& app) {
    auto request = std::make_shared<ExportRequest>();
    addText(app, "--out", request->out, "the file to write (replaced whole, or left as it was)",
            "FILE");
    addFlag(app, "--whole-text", request->wholeText,
            "the whole text, one verse a line (UTF-8 with a byte-order mark, CR LF), instead of "
            "the table");
    addTableInput(app, request->input);
    addOutputOptions(app, request->output);
    return runWith(request, runExport);
}

const CommandRegistration registration{
    {"export",
     "the verse table after the steps of `table` as an .xlsx workbook, or the whole text as a "
     "text file",
     "mizwar-cli export --query الله --out allah.xlsx", defineExport}};

} // namespace
} // namespace mizwar::cli
