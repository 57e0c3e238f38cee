// mizwar-cli search QUERY: runs the search box's search over every verse (or surah) and prints the
// accepted rows; the options are clicks on the search options panel, made in the order given.

#include "base/utf.h"
#include "command.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "counting/number_text.h"
#include "listing_output.h"
#include "notice_prompts.h"
#include "output_options.h"
#include "search_option_group.h"
#include "session/session.h"
#include "table/verse_table.h"
#include "verse_spec.h"

#include <chrono>
#include <memory>
#include <ostream>
#include <string>

namespace mizwar::cli {
namespace {

// Builds a Session from the corpus options and derives the panel options from the click order with
// SearchInput::options. It runs the query and each --then through SearchInput::run, then writes
// the accepted rows, with the between-verses lines when --between was ticked.
struct SearchRequest {
    std::string query;
    CorpusOptions corpus;
    SearchInput search;
    OutputOptions output;
};

int runSearch(CommandContext& ctx, const SearchRequest& request) {
    // options() comes first, so a refused pair of clicks is reported before the corpus is loaded.
    const SearchOptions options = request.search.options();
    checkCorpusOptions(request.corpus);

    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    NoticePrompts prompts;
    Session session(Settings{}, prompts, corpusFor(request.corpus));
    // corpusReady is read after the Session exists, so the first figure also covers building the
    // session.
    const auto corpusReady = Clock::now();
    const SearchOutcome outcome = request.search.run(session, options, request.query);
    if (request.output.timing) {
        // For the speed comparisons: the start-up and the search itself, apart.
        const auto ms = [](Clock::duration d) {
            return std::chrono::duration<double, std::milli>(d).count();
        };
        ctx.err << "corpus ready\t" << ms(corpusReady - started) << " ms\nsearch\t"
                << ms(Clock::now() - corpusReady) << " ms\n";
    }
    // A search that did not run turns the collected notices into the refusal; otherwise the
    // notices go to stderr.
    if (!outcome.text.searched)
        throw Refusal(prompts.lines());
    prompts.writeTo(ctx.err);

    // Without between-verses the rows are written with the default extras.
    if (!options.BetweenVerses) {
        writeVerseRows(ctx, session, request.query, request.output.json);
        return kOk;
    }
    // The session's between-verses rows paired with the hits of the last search run, which may be
    // a --then query.
    const BetweenLines between{session.searchState().betweenVerses.rows,
                               outcome.text.betweenVerses};
    VerseRowsExtras extras;
    extras.between = &between;
    writeVerseRows(ctx, session, request.query, request.output.json, extras);
    return kOk;
}

CommandRun defineSearch(CLI::App& app) {
    auto request = std::make_shared<SearchRequest>();
    app.add_option("QUERY", request->query, "the query, as written in the search box")->required();
    addCorpusOptions(app, request->corpus);
    addSearchOptions(app, request->search);
    addOutputOptions(app, request->output, true);
    return runWith(request, runSearch);
}

const CommandRegistration registration{
    {"search", "the verses (or surahs) a query finds, with the number of hits in each",
     "mizwar-cli search \"قال\" --mode 3 --then \"موسى\"", defineSearch}};

} // namespace
} // namespace mizwar::cli
