#include "table_input.h"

#include "command.h"
#include "command_line.h"
#include "corpus/corpus_store.h"
#include "table/verse_table.h"

namespace mizwar::cli {

void addTableInput(CLI::App& app, TableInput& input) {
    addFlag(app, "--surahs", input.surahs, "the table starts with the 114 surahs");
    addCorpusOptions(app, input.corpus);
    addSearchOptions(app, input.search, {.surahs = false});
    addTableSteps(app, input.steps);
    addCountingOptions(app, input.counting, {.once = true, .chosen = true, .measure = true});
}

std::unique_ptr<Session> runTableInput(const TableInput& input, NoticePrompts& prompts,
                                       const std::string& command) {
    if (!input.steps.fillsTable())
        throw UsageError("at least one step: --query, --then, --roots, --show, --isolate, --add "
                         "or --exclude");
    checkCorpusOptions(input.corpus);
    const SearchOptions searchOptions = input.search.options();
    const CountingOptions o = input.counting.options(renderingCode(input.corpus.rendering));
    auto session = std::make_unique<Session>(Settings{}, prompts, corpusFor(input.corpus, o));
    // The table starts as the program starts it: every verse, or with --surahs every surah.
    if (input.surahs)
        session->table().ShowAllSurahs();
    else
        session->table().ShowAllVerses();
    input.steps.run(*session, searchOptions, prompts, command);
    return session;
}

} // namespace mizwar::cli
