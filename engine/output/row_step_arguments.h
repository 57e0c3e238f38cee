#pragma once

// The row operations of the verse table's menu as steps of `mizwar-cli table`: "--complement",
// "--remove 5-7", "--filter prime:verse", "--memory save" …, and their recording in the table's
// recipe.

#include "output/table_recipe.h"
#include "table/row_operations.h"

#include <optional>
#include <string>
#include <string_view>

namespace mizwar {

class TemporaryMemory;

// A kind's word on the command line: range, outside, divisible, not-divisible, prime.
std::string_view filterKindName(NumberFilterKind kind);

// The value of --filter: KIND:FIELD, then the divisor or the two bounds as typed.
std::u16string filterArgument(const RowFilter& filter);

// Rows A-B ("5-7"), or "5" for one row.
std::u16string rowsArgument(int top, int bottom);

// A row operation ran with the step `step`; `followedBefore` is `recipe.follows(table)` taken
// before it. The step is kept when the recipe followed the table.
void recordRowStep(TableRecipe& recipe, const VerseTable& table, Arguments step,
                   bool followedBefore);

// A memory command ("save", "show", "add", "clear") ran; `memoryBefore` is the memory's
// fingerprint before it. Showing or adding marks that the steps do not give blocks the recipe.
void recordMemoryStep(TableRecipe& recipe, const VerseTable& table, const TemporaryMemory& memory,
                      std::u16string_view command, std::uint64_t memoryBefore, bool followedBefore);

} // namespace mizwar
