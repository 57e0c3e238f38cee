// mizwar-cli stretch: the stretch between two word (or letter) numbers of the whole text or of
// the verse table's text, as the panel «الفرز بين كلمتين في المصحف» counts it: its statistics
// lines as `statement` writes them, or with --list its words (roots, letters) one by one as `sort`
// writes the sorting window's table.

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
#include "session/root_commands.h"
#include "session/session.h"
#include "sorting/stretch.h"
#include "table/verse_table.h"
#include "verse_spec.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

// Runs the stretch subcommand. It reads two word or letter numbers and builds a session whose
// verse table is either the whole text or, with --table, the verses of one search, verse range or
// surah list. It then prints the stretch between the two numbers. runStretch checks the option
// pairings and turns the numbers into bounds before any session exists, optionally enters the root
// state, builds the table and flushes the gathered notices to stderr. Without --list it prints the
// statistics lines; with --list it fills the session's sorting state and writes that state's
// caption and table. defineStretch binds every option to one shared request that runWith later
// hands to runStretch.
struct StretchCommandRequest {
    std::string first, second;
    bool letters = false, table = false, roots = false, list = false;
    std::optional<std::string> query;
    std::optional<VerseRange> verses;
    std::optional<std::vector<SurahNo>> surahs;
    CorpusOptions corpus;
    SearchInput search;
    CountingInput counting;
    OutputOptions output;
};

// Plain output writes each line's text() on a line of its own. JSON writes one object with a
// "lines" array of label, value and factors, where the value is taken from the line's number
// field.
void printLines(CommandContext& ctx, const std::vector<StretchLine>& lines, bool json) {
    if (!json) {
        for (const StretchLine& line : lines)
            ctx.out << utf16ToUtf8(line.text()) << "\n";
        return;
    }
    Json list = Json::array();
    for (const StretchLine& line : lines)
        list.push_back({{"label", utf16ToUtf8(line.label)},
                        {"value", utf16ToUtf8(line.number)},
                        {"factors", utf16ToUtf8(line.factors)}});
    writeJson(ctx.out, Json{{"lines", list}});
}

// The verse table the numbers count in: the verses a search finds, a range of verses or a list
// of surahs, in that order.
void buildTable(Session& session, const StretchCommandRequest& request, NoticePrompts& prompts) {
    VerseTable& table = session.table();
    // A search starts from every verse so that it covers the whole text. An outcome that was not
    // searched becomes the command's refusal, built from the notices gathered so far.
    if (request.query) {
        table.ShowAllVerses();
        const SearchOutcome outcome =
            request.search.run(session, request.search.options(), *request.query);
        if (!outcome.text.searched)
            throw refusalOf("stretch", prompts);
        return;
    }
    if (request.surahs) {
        table.ShowAllSurahs();
        // Rows are numbered from 1 in the order the surahs are written, so --surahs 114,1 puts
        // surah 114 in row 1. keepRows is then given r, the count of rows just set.
        int r = 0;
        for (const SurahNo s : *request.surahs)
            table.setSurahRow(++r, s);
        table.keepRows(r, true);
        return;
    }
    // Only --verses can reach this point, because runStretch lets --table through only with
    // exactly one source. Each verse from `from` to `to` gets a row with its active line, so a
    // range of 7 verses fills rows 1 to 7.
    table.ShowAllVerses();
    int r = 0;
    for (VerseNo v = request.verses->from; v <= request.verses->to; ++v)
        table.setVerseRow(++r, v, session.corpus().ActiveLine(v));
    table.keepRows(r, true);
}

int runStretch(CommandContext& ctx, const StretchCommandRequest& request) {
    // givenCount counts the sources that were set. --table needs exactly one, and no source may
    // come without --table. So --verses alone, or --query together with --verses, is a usage
    // error.
    const int tables = givenCount(request.query, request.verses, request.surahs);
    if (request.table != (tables == 1) || tables > 1)
        throw UsageError("--table goes with one of --query, --verses and --surahs, and they "
                         "with --table");
    checkCorpusOptions(request.corpus);
    // The counting options depend on the rendering code. They serve both the corpus and, with
    // --list, the writing of the element rows.
    const CountingOptions o = request.counting.options(renderingCode(request.corpus.rendering));

    std::u16string first = utf8ToUtf16(request.first), second = utf8ToUtf16(request.second);
    // The two numbers are read before any session is built, so numbers that cannot be read are
    // refused first. An empty result is the refusal.
    const std::optional<StretchBounds> bounds = ReadStretchBounds(first, second);
    if (!bounds)
        throw Refusal(kBadStretchNumbers);

    NoticePrompts prompts;
    Session session(Settings{}, prompts, corpusFor(request.corpus, o));
    // The root state is switched on before the table is built. A toggle that fails is reported as
    // the usage error below.
    if (request.roots && !ToggleRootState(session))
        throw UsageError("the roots need the word division of the Uthmani text: --rendering 1 to "
                         "4 and --ma 3");
    // Without --table, the table holds every verse and the request counts in the whole text.
    if (request.table)
        buildTable(session, request, prompts);
    else
        session.table().ShowAllVerses();
    // Notices from building the corpus, the root state and the table go to stderr before any
    // result is written to stdout.
    prompts.writeTo(ctx.err);

    // The third field is true exactly when --table is absent, that is, when counting in the whole
    // text.
    const StretchRequest asked{*bounds, request.letters ? StretchUnit::Letters : StretchUnit::Words,
                               !request.table};
    if (!request.list) {
        printLines(ctx, StretchStatisticsOf(session.sortingContext(), asked), request.output.json);
        return kOk;
    }
    // ShowStretchListing puts the listing into the session's sorting state, so the caption and
    // table are read back from session.sorting(). Plain mode writes the caption line first; JSON
    // takes it through writeElementRows.
    NoProgress progress;
    std::optional<StretchListing> listing = ListStretch(session.sortingContext(), asked, progress);
    ShowStretchListing(session.sorting(), std::move(*listing));
    if (!request.output.json)
        ctx.out << utf16ToUtf8(session.sorting().caption) << "\n";
    writeElementRows(ctx, session.sorting().table, session.sorting().caption, o,
                     request.output.json);
    return kOk;
}

// Every option writes into one shared request, so the values CLI11 parses are the ones runStretch
// later reads.
CommandRun defineStretch(CLI::App& app) {
    auto request = std::make_shared<StretchCommandRequest>();
    app.add_option("A", request->first, "the number of the first word (letter), up to 6 digits")
        ->required();
    app.add_option("B", request->second,
                   "the number of the last word (letter); the two may come in either order")
        ->required();
    addFlag(app, "--letters", request->letters, "letter numbers instead of word numbers");
    addFlag(app, "--table", request->table,
            "count in the verse table's text (with --query, --verses or --surahs) instead of the "
            "whole text");
    addText(app, "--query", request->query,
            "the table is the verses this search finds (with the search options)", "QUERY")
        ->check(notEmptyCheck());
    addParsed(app, "--verses", request->verses, verseRangeOf, verseRangeCheck(),
              "the table is these verses", "S:V[-S:V]");
    addParsed(app, "--surahs", request->surahs, surahListOf, surahListCheck(),
              "the table is these surahs, in the order written: numbers and ranges, e.g. "
              "1,2,110-114",
              "LIST");
    addFlag(app, "--roots", request->roots,
            "in the root state: the words are the roots of the verses (the letters stay the "
            "text's)");
    addFlag(app, "--list", request->list,
            "the words (roots, letters) one by one, as the sorting window lists them");
    addCorpusOptions(app, request->corpus);
    addSearchOptions(app, request->search, {.surahs = false});
    addCountingOptions(app, request->counting, {.once = true, .chosen = true, .measure = true});
    addOutputOptions(app, request->output);
    return runWith(request, runStretch);
}

// A namespace-scope object built at static initialization from the name, the summary, an example
// and the definer.
const CommandRegistration registration{
    {"stretch",
     "the statistics (or the words or letters one by one) between two word or letter numbers",
     "mizwar-cli stretch 1 10", defineStretch}};

} // namespace
} // namespace mizwar::cli
