#include "session/recorded_commands.h"

#include "output/reproducing_command.h"
#include "session/session.h"
#include "table/verse_table.h"

namespace mizwar {

void RecordedShowAll(Session& session, TableRecipe& recipe, TableMode mode) {
    if (mode == TableMode::Surahs)
        session.table().ShowAllSurahs();
    else
        session.table().ShowAllVerses();
    recordStart(recipe, session.table());
}

SearchOutcome RecordedSearchButton(Session& session, TableRecipe& recipe, bool forceInTable,
                                   int rootModeTag, const LongWorkRunner& runner) {
    const bool followed = recipe.follows(session.table());
    const bool inTable = forceInTable || session.searchOptions().SearchInTable.effective;
    const std::u16string query = session.searchState().searchBoxText;
    const bool emptyBefore = session.table().isEmpty();
    SearchOutcome outcome = SearchButton(session, forceInTable, rootModeTag, runner);
    // A search in an empty table searches nothing: the command line passes over it too.
    if (outcome.text.searched && !(inTable && emptyBefore))
        recordSearch(recipe, session.table(), query, inTable, session.searchOptions(),
                     session.corpus().options(), followed);
    return outcome;
}

void RecordedHeaderClick(Session& session, TableRecipe& recipe, int column,
                         bool statisticsRequest) {
    const bool followed = recipe.follows(session.table());
    const SortState before = session.table().sortState();
    session.table().HeaderClick(column, statisticsRequest, session.prompts());
    recordHeaderClick(recipe, session.table(), before, followed);
}

} // namespace mizwar
