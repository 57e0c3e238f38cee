/*
 * Runs the verse table's row-menu commands and filters through RowOperations, then records each on
 * the TableRecipe. The command-line step is built from the table before the command runs, because
 * row commands read the selection they act on. Memory commands have no command-line arguments:
 * stepOf gives them an empty step, and that empty step makes them recorded as a memory step. That
 * step is named by a word and carries the memory's fingerprint from before. Filters share
 * recordFilter, which can block the recipe for a percentage kind the command line has no option
 * for.
 */
#include "session/recorded_row_operations.h"

#include "output/row_step_arguments.h"
#include "session/session.h"
#include "table/verse_table.h"

namespace mizwar {

namespace {

// Only reached for the four memory commands; MemoryClear and any other value fall through to
// "clear".
std::u16string_view memoryWord(RowCommand command) {
    switch (command) {
    case RowCommand::MemorySave:
        return u"save";
    case RowCommand::MemoryShow:
        return u"show";
    case RowCommand::MemoryAdd:
        return u"add";
    default:
        break;
    }
    return u"clear";
}

// Each case returns RowOperations' own result, which is false when the command did not run; the
// final false is reached only for a value outside the enum.
bool run(RowOperations& ops, RowCommand command) {
    switch (command) {
    case RowCommand::WholeSurahsOfSelection:
        return ops.ShowSurahVerses(true);
    case RowCommand::WholeSurahs:
        return ops.ShowSurahVerses(false);
    case RowCommand::AbsentSurahs:
        return ops.ShowAbsentSurahVerses();
    case RowCommand::SurahsOfRows:
        return ops.ShowSurahsOfRows();
    case RowCommand::Previous:
        return ops.ShowNeighbours(true);
    case RowCommand::Following:
        return ops.ShowNeighbours(false);
    case RowCommand::Complement:
        return ops.ShowComplement();
    case RowCommand::RemoveSelected:
        return ops.RemoveRows(true);
    case RowCommand::KeepSelected:
        return ops.RemoveRows(false);
    case RowCommand::MemorySave:
        return ops.MemorySave();
    case RowCommand::MemoryShow:
        return ops.MemoryShow();
    case RowCommand::MemoryAdd:
        return ops.MemoryAddToTable();
    case RowCommand::MemoryClear:
        return ops.MemoryClear();
    }
    return false;
}

// The step of a command on the table as it was before it (the selection it read).
Arguments stepOf(RowCommand command, const VerseTable& before) {
    // allRows holds when the selection starts at row 1 or before and ends at or after the last
    // row. Example: 10 rows, top 1 and bottom 10 give plain "--whole-surahs". Top 3 and bottom 7
    // give "--whole-surahs" with the range 3–7.
    const int top = before.selectionTop();
    const int bottom = before.selectionBottom();
    const bool allRows = top <= 1 && bottom >= before.rowCount();
    switch (command) {
    case RowCommand::WholeSurahsOfSelection:
        if (!allRows)
            return {u"--whole-surahs", rowsArgument(top, bottom)};
        return {u"--whole-surahs"};
    case RowCommand::WholeSurahs:
        return {u"--whole-surahs"};
    case RowCommand::AbsentSurahs:
        return {u"--absent-surahs"};
    case RowCommand::SurahsOfRows:
        return {u"--surahs-of-rows"};
    case RowCommand::Previous:
        return {u"--previous"};
    case RowCommand::Following:
        return {u"--following"};
    case RowCommand::Complement:
        return {u"--complement"};
    // Removing and keeping always carry the selected range, even when every row is selected.
    case RowCommand::RemoveSelected:
        return {u"--remove", rowsArgument(top, bottom)};
    case RowCommand::KeepSelected:
        return {u"--keep", rowsArgument(top, bottom)};
    // Memory commands get an empty step here; RecordedRowCommand reads that emptiness as the sign
    // of a memory step.
    default:
        break;
    }
    return {};
}

} // namespace

bool emptiesSearchBox(RowCommand command) {
    return command == RowCommand::MemoryShow || command == RowCommand::MemoryAdd;
}

bool RecordedRowCommand(Session& session, TableRecipe& recipe, TemporaryMemory& memory,
                        RowCommand command) {
    VerseTable& table = session.table();
    const bool followed = recipe.follows(table);
    // Both the memory fingerprint and the step are taken before the command, since the command
    // changes the memory and the selection.
    const std::uint64_t memoryBefore = memory.fingerprint();
    const Arguments step = stepOf(command, table);
    RowOperations ops(table, session.corpus(), memory);
    // A command that did not run records nothing and leaves the search box as it was.
    if (!run(ops, command))
        return false;
    if (emptiesSearchBox(command))
        session.searchState().searchBoxText.clear();
    // Only the memory commands have an empty step, so this branch is for them and the other branch
    // is for row steps.
    if (step.empty())
        recordMemoryStep(recipe, table, memory, memoryWord(command), memoryBefore, followed);
    else
        recordRowStep(recipe, table, step, followed);
    return true;
}

namespace {

// The step is still recorded after blocking; blocked only marks the recipe, here only when it
// follows the table.
void recordFilter(Session& session, TableRecipe& recipe, const RowFilter& filter, bool followed) {
    // The command line's percentages are those of words to letters.
    if (followed && filter.field == FilterField::Percentage &&
        session.table().options().percentageKind != PercentageKind::WordsToLetters)
        recipe.blocked = u"نسبة مئوية من نوع ليس له خيار في mizwar-cli";
    recordRowStep(recipe, session.table(), {u"--filter", filterArgument(filter)}, followed);
}

} // namespace

std::optional<RowFilter> RecordedFilterRows(Session& session, TableRecipe& recipe,
                                            TemporaryMemory& memory, NumberFilterKind kind,
                                            FilterField field) {
    const bool followed = recipe.follows(session.table());
    RowOperations ops(session.table(), session.corpus(), memory);
    auto filter = ops.FilterRows(kind, field, session.prompts());
    // When FilterRows gives no filter, nothing is recorded and the empty optional is passed back.
    if (filter)
        recordFilter(session, recipe, *filter, followed);
    return filter;
}

bool RecordedFilter(Session& session, TableRecipe& recipe, TemporaryMemory& memory,
                    const RowFilter& filter, std::u16string& refusal) {
    const bool followed = recipe.follows(session.table());
    RowOperations ops(session.table(), session.corpus(), memory);
    // A refused filter leaves the sentence from ApplyFilter in `refusal` and records no step.
    if (!ops.ApplyFilter(filter, refusal))
        return false;
    recordFilter(session, recipe, filter, followed);
    return true;
}

} // namespace mizwar
