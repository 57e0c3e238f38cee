/*
 * Adds the options that build a verse table, and builds it. addTableInput registers --surahs, the
 * corpus, search and counting options, the step options and the header clicks --sort and
 * --reverse. Each click is appended to the same step list at the moment it is parsed.
 * runTableInput requires a step that fills the table, makes the session, shows every verse (or
 * every surah) as a recorded step, and then runs the steps in command-line order.
 */
#include "table_input.h"

#include "command.h"
#include "command_line.h"
#include "corpus/corpus_store.h"
#include "session/recorded_commands.h"
#include "table/verse_table.h"

namespace mizwar::cli {

void addTableInput(CLI::App& app, TableInput& input) {
    addFlag(app, "--surahs", input.surahs, "the table starts with the 114 surahs");
    addCorpusOptions(app, input.corpus);
    addSearchOptions(app, input.search, {.surahs = false});
    addTableSteps(app, input.steps);
    // The header clicks of the window, as steps among the others.
    app.add_option_function<std::string>(
           "--sort",
           [&input](const std::string& column) {
               // The callback fires on parse, so a --sort written between two steps runs between
               // them: --sort 3 appends a Sort step with the value "3".
               input.steps.steps.push_back({TableStep::Kind::Sort, column});
           },
           "a click on the header of table column N (0..11): sorts by it, numeric columns "
           "largest first")
        ->type_name("N")
        ->check(oneOf({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}, "0..11"))
        ->trigger_on_parse();
    app.add_flag_function(
           "--reverse",
           [&input](std::int64_t) {
               input.steps.steps.push_back({TableStep::Kind::Reverse, ""});
           },
           "a second click on the sort column's header: the rows in reverse order")
        ->trigger_on_parse();
    addCountingOptions(app, input.counting, {.once = true, .chosen = true, .measure = true});
}

std::unique_ptr<Session> runTableInput(const TableInput& input, NoticePrompts& prompts,
                                       const std::string& command, TableRecipe* recipe) {
    // A --root-mode alone does not count; fillsTable needs at least one step of another kind.
    if (!input.steps.fillsTable())
        throw UsageError("at least one step: --query, --then, --roots, --show, --isolate, --add, "
                         "--exclude or a row operation (--complement, --filter …)");
    checkCorpusOptions(input.corpus);
    const SearchOptions searchOptions = input.search.options();
    const CountingOptions o = input.counting.options(renderingCode(input.corpus.rendering));
    auto session = std::make_unique<Session>(Settings{}, prompts, corpusFor(input.corpus, o));
    // The table starts as the program starts it: every verse, or with --surahs every surah.
    TableRecipe unused;
    // Without a recipe from the caller, the recorded steps go into a local one that is dropped on
    // return.
    TableRecipe& kept = recipe ? *recipe : unused;
    RecordedShowAll(*session, kept, input.surahs ? TableMode::Surahs : TableMode::Verses);
    input.steps.run(*session, searchOptions, prompts, command, &kept);
    return session;
}

} // namespace mizwar::cli
