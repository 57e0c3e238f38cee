/*
 * Runs each of the main window's recipe-tracked commands on the session's table and then appends
 * its step to a TableRecipe. Before the command runs, each function reads what the later record
 * call compares against: whether the recipe follows the table, plus the sort state, a table
 * fingerprint or the query and whether the table was empty. These must be read first because the
 * command changes the table. The record function then gets both these earlier values and the
 * changed table.
 */
#include "session/recorded_commands.h"

#include "output/choice_arguments.h"
#include "output/reproducing_command.h"
#include "session/session.h"
#include "table/unit_chooser.h"
#include "table/verse_chooser.h"
#include "table/verse_table.h"

namespace mizwar {

// The table is filled first, so recordStart sees the full verse or surah table that the step
// begins from.
void RecordedShowAll(Session& session, TableRecipe& recipe, TableMode mode) {
    if (mode == TableMode::Surahs)
        session.table().ShowAllSurahs();
    else
        session.table().ShowAllVerses();
    recordStart(recipe, session.table());
}

SearchOutcome RecordedSearchButton(Session& session, TableRecipe& recipe, bool forceInTable,
                                   int rootModeTag, const LongWorkRunner& runner) {
    // Read before SearchButton, since the search replaces the table's rows and `follows` would
    // otherwise be asked about the new table.
    const bool followed = recipe.follows(session.table());
    const bool inTable = forceInTable || session.searchOptions().SearchInTable.effective;
    // A copy of the box as it was pressed, so the step records the query that ran whatever the
    // search leaves in the box.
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
    // The sort state before the click lets recordHeaderClick tell what the click changed.
    const SortState before = session.table().sortState();
    session.table().HeaderClick(column, statisticsRequest, session.prompts());
    recordHeaderClick(recipe, session.table(), before, followed);
}

bool RecordedUnitChoice(Session& session, TableRecipe& recipe, UnitChooser& chooser) {
    const bool followed = recipe.follows(session.table());
    const std::uint64_t before = tableFingerprint(session.table());
    // The action and the chosen numbers are read before Apply, which may close the chooser or
    // change what it holds.
    const ChooserAction action = chooser.actions().checked;
    std::u16string units = unitsArgument(chooser.kind(), chooser.selectedNumbers());
    const bool closes = chooser.Apply(action);
    std::optional<bool> olderPages;
    // Only the page chooser carries a page numbering (its inverse of modernPages); other units
    // pass no value.
    if (chooser.kind() == TextUnit::Pages)
        olderPages = !chooser.modernPages();
    recordChoice(recipe, session.table(), action, std::move(units), olderPages, before, followed);
    return closes;
}

bool RecordedVerseChoice(Session& session, TableRecipe& recipe, VerseChooser& chooser) {
    const bool followed = recipe.follows(session.table());
    const std::uint64_t before = tableFingerprint(session.table());
    const ChooserAction action = chooser.actions().checked;
    std::u16string verses = versesArgument(chooser.chosen());
    const bool closes = chooser.Apply(action);
    recordChoice(recipe, session.table(), action, std::move(verses), std::nullopt, before,
                 followed);
    return closes;
}

} // namespace mizwar
