/*
 * Turns the verse table's row operations into steps of `mizwar-cli table` and appends them to the
 * table's recipe. The string helpers only build argument text. recordRowStep keeps a step only
 * when the recipe followed the table before the operation ran. recordMemoryStep also tracks the
 * memory's fingerprint in recipe.memory, so that showing or adding marks the steps did not save
 * blocks the recipe.
 */
#include "output/row_step_arguments.h"

#include "table/table_cells.h"
#include "table/temporary_memory.h"
#include "table/verse_table.h"

namespace mizwar {

namespace {

// Each byte is widened to one char16_t, which gives the right text only for ASCII, such as the
// kind and field names.
std::u16string ascii(std::string_view text) {
    return std::u16string(text.begin(), text.end());
}

} // namespace

// Prime leaves the switch and reaches the return after it, and so does any value outside the enum.
std::string_view filterKindName(NumberFilterKind kind) {
    switch (kind) {
    case NumberFilterKind::Range:
        return "range";
    case NumberFilterKind::Outside:
        return "outside";
    case NumberFilterKind::Divisible:
        return "divisible";
    case NumberFilterKind::NotDivisible:
        return "not-divisible";
    case NumberFilterKind::Prime:
        break;
    }
    return "prime";
}

// For example, a Range filter on the field "verse" with bounds "5" and "9" gives
// "range:verse:5:9"; Divisible adds only its first value, and Prime stops at "prime:verse".
std::u16string filterArgument(const RowFilter& filter) {
    std::u16string text =
        ascii(filterKindName(filter.kind)) + u":" + ascii(filterFieldTexts(filter.field).name);
    if (filter.kind == NumberFilterKind::Prime)
        return text;
    text += u":" + filter.first;
    if (filter.kind == NumberFilterKind::Range || filter.kind == NumberFilterKind::Outside)
        text += u":" + filter.second;
    return text;
}

// For example, rowsArgument(5, 7) gives "5-7" and rowsArgument(5, 5) gives "5".
std::u16string rowsArgument(int top, int bottom) {
    return top == bottom ? cells::dec(top) : cells::dec(top) + u"-" + cells::dec(bottom);
}

void recordRowStep(TableRecipe& recipe, const VerseTable& table, Arguments step,
                   bool followedBefore) {
    if (!followedBefore)
        return;
    recipe.steps.insert(recipe.steps.end(), step.begin(), step.end());
    recipe.rows = tableFingerprint(table);
}

void recordMemoryStep(TableRecipe& recipe, const VerseTable& table, const TemporaryMemory& memory,
                      std::u16string_view command, std::uint64_t memoryBefore,
                      bool followedBefore) {
    if (!followedBefore)
        return;
    // True when the memory is just as the recorded steps last left it, so its marks come from
    // those steps.
    const bool inStep = recipe.memory && *recipe.memory == memoryBefore;
    if (command == u"show" || command == u"add") {
        if (!inStep)
            recipe.blocked = u"في الذاكرة المؤقتة ما حفظ قبل خطواته";
    } else {
        // The window's memory holds every mark the steps set and perhaps more; once it is
        // empty, so is the memory of the steps.
        const std::uint64_t after = memory.fingerprint();
        // A command run over memory the steps did not track leaves recipe.memory unset unless the
        // memory ends up empty, so a later show or add blocks the recipe.
        recipe.memory = inStep || after == 0 ? std::optional<std::uint64_t>(after) : std::nullopt;
    }
    // Passes true because followedBefore was checked above; a blocked show or add is still kept as
    // a step, for example "--memory show".
    recordRowStep(recipe, table, {u"--memory", std::u16string(command)}, true);
}

} // namespace mizwar
