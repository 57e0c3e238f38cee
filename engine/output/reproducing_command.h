#pragma once

// `ReproducingCommand`: the mizwar-cli command that gives the verse table's rows again, made from
// its recipe, the corpus options and the counting options; or the reason no command gives them
// (a step with no command-line form): then no command is written, never a wrong one. And the
// recording of the steps the recipe follows: the show-all buttons, the search button, a header
// click.

#include "output/table_recipe.h"
#include "output/verse_quotations.h"
#include "table/chooser_action.h"
#include "table/table_sorting.h"
#include "table/text_units.h"

#include <optional>
#include <string>
#include <string_view>

namespace mizwar {

struct CountingOptions;
class SearchOptions;

struct CommandOrReason {
    Arguments arguments; // "mizwar-cli", "table", … (empty when there is none)
    std::u16string reason;

    bool has() const { return reason.empty(); }
    // The command as one line for a shell (empty when there is none).
    std::u16string text() const { return has() ? shellCommandText(arguments) : std::u16string(); }
};

// `format`: the value of --format ("report", "report-texts", "grouped", "one-by-one",
// "column:N"; empty: none); `rows`: the selected rows, as --rows A-B.
CommandOrReason ReproducingCommand(const TableRecipe& recipe, const VerseTable& table,
                                   const CorpusOptions& corpus, const CountingOptions& counting,
                                   std::u16string_view format = {},
                                   std::optional<RowSpan> rows = std::nullopt);

// The header line «# mizwar-cli …» before a copied text (the text alone without a command).
std::u16string withCommandLine(const CommandOrReason& command, const std::u16string& text);

// ---- Recording -------------------------------------------------------------------------------
// Each is called after its command ran; `followedBefore` is `recipe.follows(table)` taken
// before it ran.

// The table was filled with every verse or every surah.
void recordStart(TableRecipe& recipe, const VerseTable& table);
// The search button searched `query` in the whole text or (inTable) the table's rows, under
// `options` and `corpus`. Searches of the root state have no step here.
void recordSearch(TableRecipe& recipe, const VerseTable& table, std::u16string_view query,
                  bool inTable, const SearchOptions& options, const CorpusOptions& corpus,
                  bool followedBefore);
// A header click: the sort state before it, and whether the numeric columns sort descending.
void recordHeaderClick(TableRecipe& recipe, const VerseTable& table, SortState before,
                       bool followedBefore);

// A chooser's OK ran `action` with `units` (the value of its option); `before` is the
// fingerprint of the rows before it, `olderPages` the page numbering of a choice of pages.
// «عرض» starts the recipe again; a choice that left the rows as they were adds nothing.
void recordChoice(TableRecipe& recipe, const VerseTable& table, ChooserAction action,
                  std::u16string units, std::optional<bool> olderPages, std::uint64_t before,
                  bool followedBefore);

} // namespace mizwar
