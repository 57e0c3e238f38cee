#pragma once

// The commands of the main window whose steps the table's recipe follows, run through here so
// that the window and the tests keep the recipe alike: the show-all buttons, the search button,
// a header click and the OK of the choosers.

#include "output/table_recipe.h"
#include "session/search_dispatch.h"
#include "table/result_row.h"

namespace mizwar {

class Session;
class UnitChooser;
class VerseChooser;

// F3 or F4: every verse or every surah, the start of a new recipe.
void RecordedShowAll(Session& session, TableRecipe& recipe, TableMode mode);

// The search button (Enter, Ctrl+Enter): SearchButton, then its step.
SearchOutcome RecordedSearchButton(Session& session, TableRecipe& recipe, bool forceInTable = false,
                                   int rootModeTag = 0, const LongWorkRunner& runner = RunHere);

// A click on a column header: HeaderClick, then its step.
void RecordedHeaderClick(Session& session, TableRecipe& recipe, int column, bool statisticsRequest);

// OK of the chooser of surahs, parts, hizbs and pages (its checked action), then its step. True
// when the window closes, as UnitChooser::Apply.
bool RecordedUnitChoice(Session& session, TableRecipe& recipe, UnitChooser& chooser);

// OK of the verse chooser, then its step; as VerseChooser::Apply.
bool RecordedVerseChoice(Session& session, TableRecipe& recipe, VerseChooser& chooser);

} // namespace mizwar
