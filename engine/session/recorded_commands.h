#pragma once

// The commands of the main window whose steps the table's recipe follows, run through here so
// that the window and the tests keep the recipe alike: the show-all buttons, the search button
// and a header click.

#include "output/table_recipe.h"
#include "session/search_dispatch.h"
#include "table/result_row.h"

namespace mizwar {

class Session;

// F3 or F4: every verse or every surah, the start of a new recipe.
void RecordedShowAll(Session& session, TableRecipe& recipe, TableMode mode);

// The search button (Enter, Ctrl+Enter): SearchButton, then its step.
SearchOutcome RecordedSearchButton(Session& session, TableRecipe& recipe, bool forceInTable = false,
                                   int rootModeTag = 0, const LongWorkRunner& runner = RunHere);

// A click on a column header: HeaderClick, then its step.
void RecordedHeaderClick(Session& session, TableRecipe& recipe, int column, bool statisticsRequest);

} // namespace mizwar
