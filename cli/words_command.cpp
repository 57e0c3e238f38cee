// mizwar-cli words: the words of a number of letters (Ctrl+F9), the words or phrases around the
// hits of a query (Ctrl+F5, Ctrl+T) or the words with the nabra sign (Shift+F10), with their
// counts, as the word listings of the word and letter statistics menu list them.

#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "corpus_options.h"
#include "counting_option_group.h"
#include "output_options.h"
#include "search_option_group.h"
#include "searching_run.h"
#include "session/session.h"
#include "sorting/word_listings.h"

#include <memory>
#include <optional>
#include <string>

namespace mizwar::cli {
namespace {

struct WordsRequest {
    std::optional<std::string> length, containing;
    bool phrases = false, nabra = false;
    CorpusOptions corpus;
    SearchInput search;
    CountingInput counting;
    OutputOptions output;
};

int runWords(CommandContext& ctx, const WordsRequest& request) {
    if (givenCount(request.length, request.containing, request.nabra) != 1)
        throw UsageError("one of --length, --containing and --nabra-sign is required");
    if (request.phrases && !request.containing)
        throw UsageError("--phrases goes with --containing");
    if (!request.search.thenQueries.empty())
        throw UsageError("--then goes with the commands that list verses");
    const SearchOptions options = request.search.options();
    SearchingRun run("words", request.corpus, request.search, request.counting, options);
    Session& session = run.session();

    const SortingContext listing = session.sortingContext();
    const ListingOutcome listed =
        request.length ? SortWordsOfLength(listing, utf8ToUtf16(*request.length))
        : request.containing
            ? SortContainingWords(listing, utf8ToUtf16(*request.containing), request.phrases)
            : SortNabraWords(listing);
    return run.writeListing(ctx, listed, request.output.json);
}

CommandRun defineWords(CLI::App& app) {
    auto request = std::make_shared<WordsRequest>();
    addText(app, "--length", request->length, "the words of this number of letters", "N");
    addText(app, "--containing", request->containing,
            "the words around the hits of a query (a count N keeps the words holding it N times, "
            "0 those without it)",
            "QUERY");
    addFlag(app, "--phrases", request->phrases,
            "with --containing: no letters are added on a side where a hit begins or ends with a "
            "space");
    // "--nabra" is the counting option of the nabra letters, which every counting command takes.
    addFlag(app, "--nabra-sign", request->nabra, "the words with the nabra sign");
    addCorpusOptions(app, request->corpus);
    addSearchOptions(app, request->search);
    addCountingOptions(app, request->counting, {.once = true, .chosen = true, .measure = true});
    addOutputOptions(app, request->output);
    return runWith(request, runWords);
}

const CommandRegistration registration{
    {"words",
     "the words of a number of letters, the words (phrases) that hold a query, or the words with "
     "the nabra sign, with their counts",
     "mizwar-cli words --length 1 --rendering 6", defineWords}};

} // namespace
} // namespace mizwar::cli
