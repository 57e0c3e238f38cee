// mizwar-cli contains: the verses (or surahs) that hold the letters and marks of a query in its
// order, each by a character of its own in any order, or one of them at least, as the verse
// statistics menu finds them (Alt+F9 to Alt+F11); with --words the words that do, as its word
// listings list them (Shift+F7 to Shift+F9).

#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "corpus_options.h"
#include "counting_option_group.h"
#include "output_options.h"
#include "search/edge_search.h"
#include "search_option_group.h"
#include "searching_run.h"
#include "session/session.h"
#include "sorting/word_listings.h"

#include <memory>
#include <string>

namespace mizwar::cli {
namespace {

struct ContainsRequest {
    std::string query;
    bool ordered = false, unordered = false, any = false;
    bool positions = false, words = false;
    CorpusOptions corpus;
    SearchInput search;
    CountingInput counting;
    OutputOptions output;
};

int runContains(CommandContext& ctx, const ContainsRequest& request) {
    if (givenCount(request.ordered, request.unordered, request.any) != 1)
        throw UsageError("one of --ordered, --unordered and --at-least-one is required");
    if (request.words && (request.positions || !request.search.thenQueries.empty()))
        throw UsageError("--positions and --then go with the verse rows, not with --words");
    SearchOptions options = request.search.options();
    options.SumLetterPositions = request.positions;
    SearchingRun run("contains", request.corpus, request.search, request.counting, options);
    Session& session = run.session();

    const ContainmentMode mode = request.ordered     ? ContainmentMode::InOrder
                                 : request.unordered ? ContainmentMode::AnyOrder
                                                     : ContainmentMode::AtLeastOne;
    const std::u16string query = utf8ToUtf16(request.query);
    if (request.words)
        return run.writeListing(ctx,
                                SortLetterContainingWords(session.sortingContext(), mode, query),
                                request.output.json);
    const TextSearchResult found =
        VerseContainmentSearch(session.searchContext(), mode, query, false);
    return run.writeVerses(ctx, found.searched, request.output.json);
}

CommandRun defineContains(CLI::App& app) {
    auto request = std::make_shared<ContainsRequest>();
    app.add_option("QUERY", request->query,
                   "the letters and marks («%» the short vowels, «~» with the tanwin and the "
                   "sukun, «^» with the shadda too, «@» the tanwin)")
        ->required();
    addFlag(app, "--ordered", request->ordered, "all of them, in the query's order");
    addFlag(app, "--unordered", request->unordered,
            "all of them, each by a character of its own, in any order");
    // "--any" is the search option «معا عند البحث بالنقطة» off, which every searching command
    // takes.
    addFlag(app, "--at-least-one", request->any, "one of them at least");
    addFlag(app, "--positions", request->positions,
            "the count of a row is the sum of the letter positions of the occurrences");
    addFlag(app, "--words", request->words,
            "the words of the text that hold them, with their counts, instead of the verses");
    addCorpusOptions(app, request->corpus);
    addSearchOptions(app, request->search);
    addCountingOptions(app, request->counting, {.once = true, .chosen = true, .measure = true});
    addOutputOptions(app, request->output);
    return runWith(request, runContains);
}

const CommandRegistration registration{
    {"contains",
     "the verses (or surahs, or with --words the words) that hold the letters and marks of a "
     "query, in order, in any order or one of them at least",
     "mizwar-cli contains \"ممم\" --unordered", defineContains}};

} // namespace
} // namespace mizwar::cli
