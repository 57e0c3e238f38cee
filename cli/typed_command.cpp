// mizwar-cli typed: the window «إحصاء نص مكتوب أو منسوخ» for a text given or read from a file: the
// summary of its words (the default), one row per word (--each), the words that begin or end with
// a text (--begins, --ends, both), the words that hold a query (--contains), printed as `sort`
// prints the sorting window after its caption; or the statement line of the text or of a part of
// it (--line, --select).

#include "base/utf.h"
#include "code_table_input.h"
#include "command.h"
#include "command_line.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "counting_option_group.h"
#include "letter_codes/code_file.h"
#include "listing_output.h"
#include "notice_prompts.h"
#include "output_options.h"
#include "search_option_group.h"
#include "session/session.h"
#include "sorting/typed_text_window.h"
#include "text_file_input.h"
#include "verse_spec.h"

#include <charconv>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace mizwar::cli {
namespace {

namespace fs = std::filesystem;

// --select FROM:TO: characters FROM to TO of the text, 1-based and inclusive.
struct CharacterSpan {
    // Both ends default to 1; spanOf overwrites them, and it only returns a span with 1 <= from <=
    // to.
    std::size_t from = 1;
    std::size_t to = 1;
};

// Parses FROM:TO split at the first colon; each side must be wholly digits read into std::size_t
// and at least 1, and TO must not be below FROM. "3:7" gives {3, 7}; "7:3", "0:2", "3:", "3:7x",
// "1:2:3", text with no colon and a number too large for std::size_t all give nothing.
std::optional<CharacterSpan> spanOf(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    CharacterSpan span;
    // from_chars reports an empty or non-digit side as an error and, for an unsigned target, takes
    // no minus sign; requiring `end` to reach the last character refuses trailing text such as
    // "7x".
    const auto read = [](std::string_view digits, std::size_t& into) {
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), into);
        return error == std::errc() && end == digits.data() + digits.size() && into >= 1;
    };
    const std::string_view all = text;
    if (!read(all.substr(0, colon), span.from) || !read(all.substr(colon + 1), span.to) ||
        span.to < span.from)
        return std::nullopt;
    return span;
}

// Runs spanOf on the raw value and answers an empty string to accept it or a message to refuse it,
// so the check and the later parse accept the same values.
CLI::Validator spanCheck() {
    return CLI::Validator(
        [](const std::string& text) {
            return spanOf(text) ? std::string()
                                : std::string("FROM:TO, two positions from 1 with FROM <= TO");
        },
        "FROM:TO");
}

// Filled by the option bindings of defineTyped while the command line is parsed, then read by
// runTyped; the shared_ptr keeps it alive for both.
struct TypedRequest {
    std::optional<std::string> text, file, begins, ends, contains, table;
    std::optional<CharacterSpan> select;
    bool each = false, line = false, numericOrder = false;
    CorpusOptions corpus;
    SearchInput search;
    CountingInput counting;
    OutputOptions output;
};

// The code state of --table: the feature on with the table's values, the scheme named by a
// «.zelvo» file's name as loading it in the program names it.
CodeState codeStateOf(const TypedRequest& request) {
    // Without --table the result is a default-constructed CodeState. With a table, its values are
    // taken, the feature is turned on and the numeric-order flag copied.
    CodeState codes;
    if (!request.table)
        return codes;
    const CodeTableInput input = readCodeTableInput("typed", request.table);
    const fs::path& path = input.path;
    const CodeFileContents& file = input.file;
    codes.table = file.table;
    // path::extension compares case-sensitively, so ".ZELVO" names no scheme and the default one
    // stays; the stem drops only the last extension ("a.b.zelvo" gives "a.b").
    if (path.extension() == ".zelvo")
        codes.scheme = CodeScheme(utf8ToUtf16(path.stem().string()));
    codes.featureOn = true;
    codes.numericOrder = request.numericOrder;
    return codes;
}

// Checks the usage first: one of --text and --file, at most one listing kind, --select only with
// --line, --numeric-order only with --table; the corpus, search and counting options are then
// built, so these usage errors are thrown before the text file is opened. With no kind given the
// summary is listed.
int runTyped(CommandContext& ctx, const TypedRequest& request) {
    if (givenCount(request.text, request.file) != 1)
        throw UsageError("one of --text and --file is required");
    // --begins and --ends count as one kind between them, so giving both is allowed and selects
    // TypedTextCommand::Both below.
    const int kinds =
        givenCount(request.each, request.begins || request.ends, request.contains, request.line);
    if (kinds > 1)
        throw UsageError("one of --each, --begins/--ends, --contains and --line");
    if (request.select && !request.line)
        throw UsageError("--select goes with --line");
    if (request.numericOrder && !request.table)
        throw UsageError("--numeric-order goes with --table");
    checkCorpusOptions(request.corpus);
    const SearchOptions searchOptions = request.search.options();
    // The counting options are derived from the rendering's code, so the rendering chosen for the
    // corpus also shapes how a typed text is counted.
    const CountingOptions o = request.counting.options(renderingCode(request.corpus.rendering));
    const std::u16string text =
        request.text ? utf8ToUtf16(*request.text) : readTextFileArgument("typed", *request.file);
    // Read before the branch because both the statement line and the word listings use the code
    // state; a --table file is read only after the text.
    const CodeState codes = codeStateOf(request);

    // This branch builds no Session: the line comes from the text, the counting options and the
    // code state.
    if (request.line) {
        std::u16string_view selected = text;
        if (request.select) {
            // FROM becomes a 0-based offset clamped to the text's length, so substr never starts
            // past the end, and TO - offset units are taken, which substr cuts at the end.
            // --select 3:5 on a text of 7 units: offset 2, length 3, units 3 to 5; --select 9:12
            // on it: offset 7, an empty selection. Positions count UTF-16 code units.
            const std::size_t from = std::min(request.select->from - 1, text.size());
            selected = selected.substr(from, request.select->to - from);
        }
        // The whole text is passed along with the selected part of it.
        const std::u16string line = TypedTextStatement(text, selected, o, codes);
        // JSON output is an object with the line under "line"; text output prints the line alone.
        if (request.output.json) {
            Json doc = Json::object();
            doc["line"] = utf16ToUtf8(line);
            writeJson(ctx.out, doc);
        } else {
            ctx.out << utf16ToUtf8(line) << "\n";
        }
        return kOk;
    }

    // No kind given leaves the summary with no answers. Since at most one kind passed the check
    // above, at most one branch is taken; for both --begins and --ends the answers are the
    // beginning, then the ending.
    TypedTextCommand command = TypedTextCommand::Summary;
    std::vector<std::u16string> answers;
    if (request.each) {
        command = TypedTextCommand::EachWord;
    } else if (request.contains) {
        command = TypedTextCommand::Containing;
        answers = {utf8ToUtf16(*request.contains)};
    } else if (request.begins && request.ends) {
        command = TypedTextCommand::Both;
        answers = {utf8ToUtf16(*request.begins), utf8ToUtf16(*request.ends)};
    } else if (request.begins || request.ends) {
        // A single --begins or --ends gives one answer, the text of whichever was given.
        command = request.begins ? TypedTextCommand::Begins : TypedTextCommand::Ends;
        answers = {utf8ToUtf16(request.begins ? *request.begins : *request.ends)};
    }
    // An empty answer is refused after the kind is chosen; with both --begins and --ends, either
    // one empty refuses the command.
    for (const std::u16string& answer : answers)
        if (answer.empty())
            throw UsageError("--begins, --ends and --contains take a text that is not empty");

    // The same prompts object is handed to the Session and, when SortTypedText refuses, to
    // refusalOf, whose result is thrown.
    NoticePrompts prompts;
    // The Session starts from default Settings over the corpus that the corpus options and the
    // counting options choose.
    Session session(Settings{}, prompts, corpusFor(request.corpus, o));
    // The search options and the code state are set on the session before its sorting context is
    // taken for the sort.
    session.searchOptions() = searchOptions;
    session.codes() = codes;
    if (!SortTypedText(session.sortingContext(), text, command, answers))
        throw refusalOf("typed", prompts);
    // The caption line is printed only for text output; JSON output gets the caption through
    // writeElementRows instead.
    if (!request.output.json)
        ctx.out << utf16ToUtf8(session.sorting().caption) << "\n";
    writeElementRows(ctx, session.sorting().table, session.sorting().caption, o,
                     request.output.json);
    return kOk;
}

// Each option binding writes into the shared request; the returned run is built by runWith from
// that request and runTyped.
CommandRun defineTyped(CLI::App& app) {
    auto request = std::make_shared<TypedRequest>();
    addText(app, "--text", request->text, "the typed text", "TEXT");
    addText(app, "--file", request->file,
            "a text file (UTF-8, or UTF-16 with its byte order mark; at most 16 MiB)", "FILE");
    addFlag(app, "--each", request->each, "one row per word instead of one per distinct word");
    addText(app, "--begins", request->begins, "the words that begin with this text", "TEXT");
    addText(app, "--ends", request->ends,
            "the words that end with this text (with --begins: and begin with that one)", "TEXT");
    addText(app, "--contains", request->contains,
            "the words in which the search finds this query (with the search options)", "QUERY");
    addFlag(app, "--line", request->line,
            "the statement line of the text: its words and letters, and its code value (or "
            "numeric order) with --table");
    // Validated by spanCheck and parsed by spanOf, so the check and the parse accept the same
    // values.
    addParsed(app, "--select", request->select, spanOf, spanCheck(),
              "with --line: only characters FROM to TO of the text (1-based, inclusive)",
              "FROM:TO");
    // An empty --table value is refused by notEmptyCheck while parsing.
    addText(app, "--table", request->table,
            "a code table file: the statement line adds the text's code value", "FILE")
        ->check(notEmptyCheck());
    addFlag(app, "--numeric-order", request->numericOrder,
            "with --table: the numeric order instead of the code value");
    addCorpusOptions(app, request->corpus);
    // The search options are registered without the surah choice (surahs = false).
    addSearchOptions(app, request->search, {.surahs = false});
    addCountingOptions(app, request->counting, {.once = true, .chosen = true, .measure = true});
    addOutputOptions(app, request->output);
    return runWith(request, runTyped);
}

// A namespace-scope object in the unnamed namespace holding the command's name, one-line help, an
// example and its definer, built before main runs.
const CommandRegistration registration{
    {"typed",
     "the words of a typed text or a text file with their counts, one by one, by their "
     "beginning, ending or content, or its statement line",
     "mizwar-cli typed --text 'بسم الله الرحمن الرحيم' --begins ال", defineTyped}};

} // namespace
} // namespace mizwar::cli
