// mizwar-cli roots QUERY: runs a query of the root state (roots, prefixes, suffixes, codes of the
// tag strings) over every verse (or surah) and prints the accepted rows: VerseNo, S:V, the mode's
// count and the words it took (each word's index in the verse and its colour letter). Each --then
// searches the rows the query before left. With --list, the last query lists the words (roots,
// tag strings) it takes instead, each with its occurrences.

#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "counting/number_text.h"
#include "listing_output.h"
#include "notice_prompts.h"
#include "output_options.h"
#include "roots/root_listing.h"
#include "session/root_commands.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "table/verse_table.h"
#include "verse_spec.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace mizwar::cli {
namespace {

// Runs root-state queries on a fresh Session: after the root state is switched on and the mode
// chosen, each query searches the rows the one before left, and the rows are printed with the
// words each took. With --list the last query is not searched. RunRootListing lists the elements
// that query takes over the numbers of the rows the earlier queries left, and printListing prints
// them as text or JSON. kModes lists the values --mode accepts; there is no mode 11.
constexpr std::pair<const char*, int> kModes[] = {
    {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4},   {"5", 5},   {"6", 6},
    {"7", 7}, {"8", 8}, {"9", 9}, {"10", 10}, {"12", 12},
};
// tags is 0 and roots is 1; the value reaches RunSearch as the kind of entry the query matches.
constexpr std::pair<const char*, int> kEntries[] = {{"tags", 0}, {"roots", 1}};
constexpr std::pair<const char*, RootListingKind> kListings[] = {
    {"words", RootListingKind::Words},
    {"roots", RootListingKind::Roots},
    {"tags", RootListingKind::Tags},
};

// Copies the view into a std::u16string for utf16ToUtf8.
std::string toUtf8(std::u16string_view s) {
    return utf16ToUtf8(std::u16string(s));
}

// query and then thenQueries are searched in that order; entryKind holds kEntries' value, and
// list, when set, turns the last query into a listing.
struct RootsRequest {
    std::string query;
    std::vector<std::string> thenQueries;
    int mode = 1;
    int entryKind = 0;
    bool surahs = false;
    bool between = false;
    std::optional<RootListingKind> list;
    CorpusOptions corpus;
    OutputOptions output;
};

// Text output is one tab-separated line per element (order, element, measure, repetition), then a
// totals line. caption and totalsLine appear only in the JSON. Both forms return kOk.
int printListing(CommandContext& ctx, const RootListing& listing, const std::string& query,
                 bool json) {
    if (!json) {
        for (const ListedElement& e : listing.elements)
            ctx.out << e.order << "\t" << toUtf8(e.element) << "\t" << e.measure << "\t"
                    << e.repetition << "\n";
        ctx.out << "total\t" << listing.elements.size() << " elements\t" << listing.totalOccurrences
                << " occurrences\n";
        return kOk;
    }
    Json elements = Json::array();
    for (const ListedElement& e : listing.elements)
        elements.push_back({{"order", e.order},
                            {"element", toUtf8(e.element)},
                            {"measure", e.measure},
                            {"repetition", e.repetition}});
    writeJson(ctx.out, {{"query", query},
                        {"caption", toUtf8(listing.caption)},
                        {"totals_line", toUtf8(listing.totalsLine)},
                        {"elements", elements},
                        {"total_elements", listing.elements.size()},
                        {"total_occurrences", listing.totalOccurrences}});
    return kOk;
}

int runRoots(CommandContext& ctx, const RootsRequest& request) {
    // The listing matches tag strings, so --list with --entries roots is refused before any corpus
    // is loaded.
    if (request.list && request.entryKind == 1)
        throw UsageError("--list matches the tag strings; it cannot be used with --entries roots");
    checkCorpusOptions(request.corpus);
    // The QUERY first, then each --then in the order given.
    std::vector<std::string> queries{request.query};
    queries.insert(queries.end(), request.thenQueries.begin(), request.thenQueries.end());

    NoticePrompts prompts;
    // prompts collects the session's notices. They become the refusal's lines when a search does
    // not run; otherwise they go to stderr.
    Session session(Settings{}, prompts, corpusFor(request.corpus));
    if (!ToggleRootState(session))
        throw UsageError("the root search needs the word division of the Uthmani text: "
                         "--rendering 1 to 4 and --ma 3");
    // The mode, between-verses and the surah table are set before any search, so every query runs
    // under them.
    session.roots().chooseMode(request.mode);
    session.searchOptions().BetweenVerses = request.between;
    if (request.surahs)
        session.table().ShowAllSurahs();

    // The queries before the last one (all of them without --list) fill the table, each from the
    // rows the one before left.
    const std::size_t searched = request.list ? queries.size() - 1 : queries.size();
    SearchOutcome outcome;
    for (std::size_t k = 0; k < searched; ++k) {
        session.searchState().searchBoxText = utf8ToUtf16(queries[k]);
        outcome =
            RunSearch(session, session.searchState().searchBoxText, k > 0, 0, 0, request.entryKind);
        if (!outcome.text.searched)
            throw Refusal(prompts.lines());
        // An empty table leaves nothing to search, so the remaining queries are skipped and
        // outcome stays that of the last query run.
        if (session.table().isEmpty())
            break;
    }
    if (request.list) {
        RootRows rows;
        // The table's mode gives the listing's unit and picks the column that holds each row's
        // number.
        rows.unit = session.table().mode();
        if (searched > 0) {
            // Once any query has run, the listing is held to the rows left; an empty table leaves
            // numbers empty.
            rows.all = false;
            const VerseTable& table = session.table();
            if (!table.isEmpty())
                for (const ResultRow& r : table.rows())
                    rows.numbers.push_back(
                        static_cast<int>(DigitsToInt(r[numberColumn(table.mode())])));
        }
        const RootListing listing = RunRootListing(
            session.corpus(), utf8ToUtf16(queries.back()), request.mode, *request.list, rows,
            request.between, session.corpus().countingOptions());
        // A non-empty refusal text from the listing ends the command with that refusal.
        if (!listing.refusal.empty())
            throw Refusal({stderrText(listing.refusal)});
        return printListing(ctx, listing, queries.back(), request.output.json);
    }
    // The notices the searches left are written to stderr before the rows.
    prompts.writeTo(ctx.err);

    // Pairs the session's between-verses rows with the last outcome's hits; it is passed only with
    // --between.
    const BetweenLines between{session.searchState().betweenVerses.rows,
                               outcome.text.betweenVerses};
    // The first query is the one written with the rows; words and mode ask for each row's taken
    // words under the chosen mode.
    writeVerseRows(
        ctx, session, request.query, request.output.json,
        {.between = request.between ? &between : nullptr, .words = true, .mode = request.mode});
    return kOk;
}

CommandRun defineRoots(CLI::App& app) {
    auto request = std::make_shared<RootsRequest>();
    app.add_option("QUERY", request->query,
                   "the query of the root state, as written in the search box")
        ->required();
    addChoice(app, "--mode", request->mode, kModes,
              "how the query's items combine in a row: 1 at least one, 2 all together, 3 in "
              "order, 4 in order at their first places, 5 consecutive, 6 consecutive without "
              "overlap, 7 consecutive in order, 8 the same without overlap, 9 all together each "
              "place once, 10 at least one each place once, 12 at least one each root once",
              "1", "1..10|12");
    addFlag(app, "--surahs", request->surahs, "search the 114 surahs instead of the verses");
    addFlag(app, "--between", request->between, "also the hits that run across the ends of verses");
    addChoice(app, "--entries", request->entryKind, kEntries,
              "the entries the query matches: the tag strings or the roots", "tags");
    // allow_extra_args(false) makes each --then take a single query; repeat --then for more, and
    // they are searched in order.
    app.add_option("--then", request->thenQueries, "search the rows the query before left")
        ->type_name("QUERY")
        ->allow_extra_args(false);
    addChoice(app, "--list", request->list, kListings,
              "the last query lists the words, roots or tag strings it takes instead");
    addCorpusOptions(app, request->corpus);
    addOutputOptions(app, request->output);
    return runWith(request, runRoots);
}

const CommandRegistration registration{
    {"roots", "the verses (or surahs) whose words carry roots, affixes or codes",
     "mizwar-cli roots رحم --mode 1 --list words", defineRoots}};

} // namespace
} // namespace mizwar::cli
