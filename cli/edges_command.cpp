// mizwar-cli edges: the verses (or surahs) that begin with a text, end with it, or begin with one
// and end with another, as the verse statistics menu finds them (F6 to F8); with --words the
// words that do, as its word listings list them (Ctrl+F6 to Ctrl+F8).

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
#include <optional>
#include <string>

namespace mizwar::cli {
namespace {

// begins and ends are optionals, so an option that was not given is told apart from an empty
// query.
struct EdgesRequest {
    std::optional<std::string> begins, ends;
    bool words = false;
    CorpusOptions corpus;
    SearchInput search;
    CountingInput counting;
    OutputOptions output;
};

int runEdges(CommandContext& ctx, const EdgesRequest& request) {
    // At least one of the two edges is required; giving both is allowed.
    if (!request.begins && !request.ends)
        throw UsageError("--begins or --ends is required");
    // Word listings do not take the --then queries, which apply only to the verse rows.
    if (request.words && !request.search.thenQueries.empty())
        throw UsageError("--then goes with the verse rows, not with --words");
    const SearchOptions options = request.search.options();
    // The run builds the session from the corpus, search and counting input; the session belongs
    // to the run and is used through it.
    SearchingRun run("edges", request.corpus, request.search, request.counting, options);
    Session& session = run.session();

    // Both edges give Both, one alone gives Begins or Ends; for example --begins "يا" alone gives
    // Begins.
    const EdgeMode mode = request.begins && request.ends ? EdgeMode::Both
                          : request.begins               ? EdgeMode::Begins
                                                         : EdgeMode::Ends;
    // first is the begins text when given, else the ends text; second is filled only in Both mode
    // and is empty otherwise.
    const std::u16string first = utf8ToUtf16(request.begins ? *request.begins : *request.ends);
    const std::u16string second =
        mode == EdgeMode::Both ? utf8ToUtf16(*request.ends) : std::u16string();
    // Words are listed through the sorting context, while the verse search goes through the search
    // context.
    if (request.words)
        return run.writeListing(ctx, SortEdgeWords(session.sortingContext(), mode, first, second),
                                request.output.json);
    const TextSearchResult found =
        VerseEdgeSearch(session.searchContext(), mode, first, second, false);
    // Only the searched part of the result is written.
    return run.writeVerses(ctx, found.searched, request.output.json);
}

CommandRun defineEdges(CLI::App& app) {
    auto request = std::make_shared<EdgesRequest>();
    addText(app, "--begins", request->begins, "the text the verses (words) begin with", "QUERY");
    addText(app, "--ends", request->ends,
            "the text they end with (with --begins: both, each with its own exclusions and count)",
            "QUERY");
    addFlag(app, "--words", request->words,
            "the words of the text that do, with their counts, instead of the verses");
    addCorpusOptions(app, request->corpus);
    addSearchOptions(app, request->search);
    // Takes the once, chosen and measure options; the hamza and dagger flags come with the
    // defaults.
    addCountingOptions(app, request->counting, {.once = true, .chosen = true, .measure = true});
    addOutputOptions(app, request->output);
    return runWith(request, runEdges);
}

const CommandRegistration registration{
    {"edges",
     "the verses (or surahs, or with --words the words) that begin with a text, end with it, or "
     "begin with one and end with another",
     "mizwar-cli edges --begins \"يا\" --ends \"ون\"", defineEdges}};

} // namespace
} // namespace mizwar::cli
