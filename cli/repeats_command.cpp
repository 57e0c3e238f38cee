// mizwar-cli repeats: the searches of the menu «إحصاء الآيات» that compare the verses (or surahs)
// with one another: the rows singled out by a property, the verses identical to a verse or holding
// it, the distinct and the repeated verses, the verses that begin and end with the same letter,
// and the rows without a repeated word or letter. With --query (and --then) they work on the rows
// the search leaves, as with «البحث في الجدول».

#include "command.h"
#include "command_line.h"
#include "corpus_options.h"
#include "counting_option_group.h"
#include "output_options.h"
#include "search/alike_verses.h"
#include "search_option_group.h"
#include "searching_run.h"
#include "session/root_commands.h"
#include "session/session.h"
#include "table/verse_table.h"
#include "verse_spec.h"

#include <memory>
#include <optional>
#include <string>

namespace mizwar::cli {
namespace {

// Parses the repeats command's options into a RepeatsRequest and checks that exactly one of its
// eight searches is chosen. It also refuses the searches that compare verse texts when --surahs is
// given. It then runs the chosen search on a SearchingRun's session and writes the table's rows.
// With --query, the run's first search fills the table and the chosen search works on the rows
// left. Without it, the searches on the shown row first show every verse. kKeys and kRepeatedUnits
// map the spellings of --singular and --no-repeated to the engine's values.
constexpr std::pair<const char*, SingularKey> kKeys[] = {
    {"text", SingularKey::Text},
    {"number", SingularKey::Number},
    {"words", SingularKey::Words},
    {"measure", SingularKey::Measure},
    {"first-letter", SingularKey::FirstLetter},
    {"last-letter", SingularKey::LastLetter},
    {"first-word", SingularKey::FirstWord},
    {"last-word", SingularKey::LastWord},
};
// --no-repeated words yields true and --no-repeated letters yields false; that bool is the unit
// RowsWithoutRepeats is asked for.
constexpr std::pair<const char*, bool> kRepeatedUnits[] = {{"words", true}, {"letters", false}};

// Filled by the option parsers. Each of the first eight fields is one search, and runRepeats needs
// exactly one of them. The value held by singular, identical, containing or noRepeated is that
// search's argument.
struct RepeatsRequest {
    std::optional<SingularKey> singular;
    std::optional<std::string> identical;
    std::optional<std::string> containing;
    bool sameEnds = false;
    bool distinct = false;
    bool repeated = false;
    bool groups = false;
    std::optional<bool> noRepeated;
    // Present with --query: the search run before the chosen one, whose rows the chosen search
    // then works on.
    std::optional<std::string> query;
    bool roots = false;
    CorpusOptions corpus;
    SearchInput search;
    CountingInput counting;
    OutputOptions output;
};

// The choice, --surahs and --then checks come before SearchingRun is built, so these usage errors
// are reported without loading a corpus; --roots can only be checked once the session exists.
int runRepeats(CommandContext& ctx, const RepeatsRequest& request) {
    // The count must be exactly 1, so giving none of the searches, or two of them, is a usage
    // error.
    const int commands =
        givenCount(request.singular, request.identical, request.containing, request.sameEnds,
                   request.distinct, request.repeated, request.groups, request.noRepeated);
    if (commands != 1)
        throw UsageError("one of --singular, --identical, --containing, --same-ends, --distinct, "
                         "--repeated, --groups and --no-repeated is required");
    // Every search except --no-repeated and a --singular on a key other than text compares verse
    // texts. So --singular number --surahs passes, but --distinct --surahs or --singular text
    // --surahs is refused.
    const bool versesOnly = request.identical || request.containing || request.sameEnds ||
                            request.distinct || request.repeated || request.groups ||
                            request.singular == SingularKey::Text;
    if (versesOnly && request.search.surahs)
        throw UsageError("this search compares verses; it cannot be used with --surahs");
    // --then only chains after a --query search, so without --query it is refused rather than
    // ignored.
    if (!request.query && !request.search.thenQueries.empty())
        throw UsageError("--then goes with --query");
    // Built before the run, which takes the same options; a pair of clicks the panel does not
    // allow throws here.
    const SearchOptions options = request.search.options();
    SearchingRun run("repeats", request.corpus, request.search, request.counting, options);
    Session& session = run.session();
    // A false result from ToggleRootState means the session cannot enter the root state, so
    // --roots is refused.
    if (request.roots && !ToggleRootState(session))
        throw UsageError("--roots needs the word division of the Uthmani text: --rendering 1 to 4 "
                         "and --ma 3");
    const bool json = request.output.json;

    const bool inTable = request.query.has_value();
    // When searchFirst returns false, the rows are written with searched false and the chosen
    // search never runs.
    if (inTable && !run.searchFirst(options, *request.query))
        return run.writeVerses(ctx, false, json);
    VerseTable& table = session.table();
    // The commands on the row shown and on the table's rows look at all verses without a query.
    const bool onTable = request.identical || request.containing || request.sameEnds;
    // With --query the table already holds the query's rows, so ShowAllVerses is only called
    // without it.
    if (onTable && !inTable)
        table.ShowAllVerses();
    if (request.identical || request.containing) {
        // verseOf turns the S:V text into the verse number compared with each row's VerseNo
        // column; the option's verseCheck checked the form at parsing.
        const VerseNo verse =
            *verseOf(request.identical ? *request.identical : *request.containing);
        int shown = 0;
        // Rows are numbered from 1, and the loop stops at the first row whose VerseNo is the
        // verse. A --query that left that verse out matches no row, and the command refuses.
        if (!table.isEmpty())
            for (int r = 1; r <= table.rowCount() && shown == 0; ++r)
                if (DigitsToInt(table.cell(r, col::VerseNo)) == verse)
                    shown = r;
        if (shown == 0)
            throw Refusal("repeats", kNoSuchVerse);
        // The found row becomes the shown row; the search context below is taken only after this
        // and after ShowAllVerses.
        table.ShowRow(shown);
    }

    const SearchContext s = session.searchContext();
    TextSearchResult found;
    // The column the count is written to; only the Distinct kind moves it to col::Spare.
    int countColumn = col::Repetition;
    if (request.singular) {
        // inTable tells the search whether --query filled the table before it.
        found = SingularRows(s, *request.singular, inTable);
    } else if (request.identical) {
        found = IdenticalVerses(s);
    } else if (request.containing) {
        found = ContainingVerses(s);
    } else if (request.sameEnds) {
        // A search that left no row leaves nothing to look at.
        found.searched = true;
        // With no rows, SameFirstAndLastLetter is not called and found keeps only searched set to
        // true.
        if (!table.isEmpty())
            found = SameFirstAndLastLetter(s);
    } else if (request.noRepeated) {
        found = RowsWithoutRepeats(s, *request.noRepeated, inTable);
    } else {
        // Only distinct, repeated or groups can reach here, since exactly one search was chosen;
        // groups is the case left when the other two are false.
        const RepeatKind kind = request.distinct   ? RepeatKind::Distinct
                                : request.repeated ? RepeatKind::Repeats
                                                   : RepeatKind::Groups;
        if (kind == RepeatKind::Distinct)
            countColumn = col::Spare;
        found = RepeatedVerses(s, kind, inTable);
    }
    return run.writeVerses(ctx, found.searched, json, false, false, countColumn);
}

// Binds each option to a field of one shared RepeatsRequest; runWith gets the same pointer, so
// runRepeats reads what parsing wrote.
CommandRun defineRepeats(CLI::App& app) {
    auto request = std::make_shared<RepeatsRequest>();
    // kKeys gives the spellings --singular accepts, such as first-letter or last-word.
    addChoice(app, "--singular", request->singular, kKeys,
              "the rows no other row shares this with: the whole text, the verse number (surahs: "
              "the number of verses), the words, the measure, the first or last letter, the first "
              "or last word (root in the root state)");
    // The parser keeps the text unchanged; the S:V becomes a verse number only inside runRepeats.
    addParsed(
        app, "--identical", request->identical, [](const std::string& t) { return t; },
        verseCheck(), "every verse whose text is the text of this verse", "S:V");
    addParsed(
        app, "--containing", request->containing, [](const std::string& t) { return t; },
        verseCheck(), "every verse that holds the text of this verse (searched with «مطابق»)",
        "S:V");
    addFlag(app, "--same-ends", request->sameEnds,
            "the verses whose last letter is their first, with that letter's count");
    addFlag(app, "--distinct", request->distinct,
            "each verse text once, at its first verse, with the number of its verses");
    addFlag(app, "--repeated", request->repeated,
            "the verses whose text an earlier verse already has");
    addFlag(app, "--groups", request->groups,
            "the first verse of each text that two verses or more have, with their number");
    addChoice(app, "--no-repeated", request->noRepeated, kRepeatedUnits,
              "the rows in which no word (root in the root state), or no letter, occurs twice");
    addText(app, "--query", request->query,
            "work on the verses a search finds (with the search options and --then), as with "
            "«البحث في الجدول»",
            "QUERY");
    addFlag(app, "--roots", request->roots,
            "the root state: the first and last words and the repeated words are roots "
            "(--rendering 1 to 4, --ma 3)");
    addCorpusOptions(app, request->corpus);
    addSearchOptions(app, request->search);
    addCountingOptions(app, request->counting, {.once = true, .chosen = true, .measure = true});
    addOutputOptions(app, request->output);
    return runWith(request, runRepeats);
}

// The command's name, summary, example and the function that defines its options, given to
// CommandRegistration when the program starts.
const CommandRegistration registration{
    {"repeats",
     "the verses (or surahs) singled out by a property no other has, identical to a verse or "
     "holding it, distinct or repeated, beginning and ending with the same letter, or without a "
     "repeated word or letter",
     "mizwar-cli repeats --groups --rendering 6", defineRepeats}};

} // namespace
} // namespace mizwar::cli
