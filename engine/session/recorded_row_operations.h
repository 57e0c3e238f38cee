#pragma once

// The row operations of the verse table's menu, run through here so that the window and the
// command line keep the table's recipe alike: each command, then its step.

#include "output/table_recipe.h"
#include "table/row_operations.h"

#include <optional>

namespace mizwar {

class Session;

enum class RowCommand {
    WholeSurahsOfSelection, // every verse of the surahs of the selected rows
    WholeSurahs,            // every verse of the surahs of all rows
    AbsentSurahs,
    SurahsOfRows,
    Previous,
    Following,
    Complement,
    RemoveSelected,
    KeepSelected,
    MemorySave,
    MemoryShow,
    MemoryAdd,
    MemoryClear,
};

// The command on the session's table and `memory` (the window's temporary memory), then its
// step. False when the command did not run (an empty table).
bool RecordedRowCommand(Session& session, TableRecipe& recipe, TemporaryMemory& memory,
                        RowCommand command);

// A filter item: asks its numbers, filters, then its step. The filter applied, or nothing.
std::optional<RowFilter> RecordedFilterRows(Session& session, TableRecipe& recipe,
                                            TemporaryMemory& memory, NumberFilterKind kind,
                                            FilterField field);

// A filter with its numbers given; false with the sentence in `refusal` when refused.
bool RecordedFilter(Session& session, TableRecipe& recipe, TemporaryMemory& memory,
                    const RowFilter& filter, std::u16string& refusal);

// Whether the command empties the search box (showing or adding the memory's items).
bool emptiesSearchBox(RowCommand command);

} // namespace mizwar
