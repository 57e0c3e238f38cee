/*
 * Builds the mizwar-cli command line that gives the verse table's rows again from its TableRecipe,
 * and keeps that recipe up to date as the window's commands run. Each record function either
 * appends steps (--query, --then, --sort, --reverse, a chooser's option) and stores the table's
 * fingerprint in recipe.rows, or starts the recipe again when a command replaces the rows. A step
 * with no command-line form sets recipe.blocked rather than being dropped. ReproducingCommand then
 * returns either a full argument list with an empty reason or a reason with no arguments. Callers
 * must take followedBefore before running a command, because the record functions read the table
 * only after it ran.
 */
#include "output/reproducing_command.h"

#include "counting/counting_options.h"
#include "output/choice_arguments.h"
#include "search/search_options.h"
#include "table/table_cells.h"
#include "table/verse_table.h"

namespace mizwar {

namespace {

constexpr std::u16string_view kNoCommand = u"لا يعطي أمرٌ في mizwar-cli هذا الجدول: ";

// The arguments stay empty, so has() on the result is false and text() gives an empty string.
CommandOrReason refused(std::u16string_view why) {
    return {{}, std::u16string(kNoCommand) + std::u16string(why)};
}

} // namespace

CommandOrReason ReproducingCommand(const TableRecipe& recipe, const VerseTable& table,
                                   const CorpusOptions& corpus, const CountingOptions& counting,
                                   std::u16string_view format, std::optional<RowSpan> rows) {
    // A recipe that does not follow the table is refused before anything else, since its steps
    // would give other rows.
    if (!recipe.follows(table))
        return refused(u"خطوة من خطواته ليس لها أمر");
    if (!recipe.blocked.empty())
        return refused(recipe.blocked);
    // The corpus recorded by the first search must still be the current one; a recipe with no
    // search has no corpus and takes the current one as it is.
    if (recipe.corpus && !(*recipe.corpus == corpus))
        return refused(u"تغير الرسم أو خياراته بعد البحث");
    // Nullopt means the letters column's measure has no command-line option, so no command could
    // count the same way.
    const auto countingArgs = countingArguments(counting);
    if (!countingArgs)
        return refused(u"لعمود الحروف مقياس ليس له خيار في mizwar-cli");
    // The order of the arguments is: program and subcommand, --surahs, corpus, search options,
    // --old-pages, the steps, counting, then --format and --rows.
    Arguments args{u"mizwar-cli", u"table"};
    if (recipe.startsWithSurahs)
        args.push_back(u"--surahs");
    const Arguments corpusArgs = corpusArguments(corpus);
    args.insert(args.end(), corpusArgs.begin(), corpusArgs.end());
    args.insert(args.end(), recipe.searchOptions.begin(), recipe.searchOptions.end());
    if (recipe.olderPages.value_or(false))
        args.push_back(u"--old-pages");
    // The start alone (every verse or every surah): `table` needs a step, the choice of all.
    if (recipe.steps.empty())
        args.insert(args.end(), {u"--show", u"surahs:1-114"});
    args.insert(args.end(), recipe.steps.begin(), recipe.steps.end());
    args.insert(args.end(), countingArgs->begin(), countingArgs->end());
    // For example, format "column:3" adds "--format column:3"; an empty format adds nothing.
    if (!format.empty())
        args.insert(args.end(), {u"--format", std::u16string(format)});
    // For example, rows 5 to 7 give "--rows 5-7"; a single row 5 still gives "5-5" here.
    if (rows)
        args.insert(args.end(),
                    {u"--rows", cells::dec(rows->first) + u"-" + cells::dec(rows->last)});
    return {std::move(args), {}};
}

// The command is put before the text with "# " and CR LF, so a copied table carries the line that
// rebuilds it; without a command the text comes back unchanged.
std::u16string withCommandLine(const CommandOrReason& command, const std::u16string& text) {
    if (!command.has())
        return text;
    return u"# " + command.text() + u"\r\n" + text;
}

// All earlier steps, the corpus, the search options and the page numbering are dropped; only the
// start's mode and the new row fingerprint are kept.
void recordStart(TableRecipe& recipe, const VerseTable& table) {
    recipe = {};
    recipe.startsWithSurahs = table.mode() == TableMode::Surahs;
    recipe.rows = tableFingerprint(table);
}

void recordSearch(TableRecipe& recipe, const VerseTable& table, std::u16string_view query,
                  bool inTable, const SearchOptions& options, const CorpusOptions& corpus,
                  bool followedBefore) {
    // Nothing is recorded, not even recipe.rows, which keeps the fingerprint of the rows before
    // this search.
    if (options.rootSearchState())
        return;
    // Nullopt when some search option has no command-line form; that blocks the recipe further
    // down.
    const auto searchArgs = searchArguments(options);
    if (!inTable) {
        // A search of the whole text does not read the rows before it: the recipe starts again.
        recipe = {};
        recipe.startsWithSurahs = table.mode() == TableMode::Surahs;
    } else if (!followedBefore) {
        return;
    } else if (recipe.corpus && !(*recipe.corpus == corpus)) {
        recipe.blocked = u"بحث فيه برسم أو خيارات نص غير التي قبله";
    } else if (recipe.corpus && searchArgs && recipe.searchOptions != *searchArgs) {
        recipe.blocked = u"بحثان فيه بخيارات بحث مختلفة";
    }
    if (!searchArgs)
        recipe.blocked = u"لخيارات البحث التي استعملها ما ليس له خيار في mizwar-cli";
    else if (!recipe.corpus)
        recipe.searchOptions = *searchArgs;
    recipe.corpus = corpus;
    // For example, a whole-text search for X and then a search in the table for Y give the steps
    // "--query X --then Y".
    recipe.steps.insert(recipe.steps.end(),
                        {inTable ? u"--then" : u"--query", std::u16string(query)});
    recipe.rows = tableFingerprint(table);
}

void recordHeaderClick(TableRecipe& recipe, const VerseTable& table, SortState before,
                       bool followedBefore) {
    if (!followedBefore)
        return;
    // A changed column gives --sort N, a changed direction on the same column gives --reverse, and
    // an unchanged state records nothing.
    const SortState after = table.sortState();
    if (after.column != before.column) {
        // The command line sorts as a click with numeric columns descending, by a grid column.
        if (after.column < 0 || after.column >= kTableColumns)
            return;
        // The --sort step is still added below; the block only stops the command from being given.
        if (!table.options().numericDescending)
            recipe.blocked = u"فرز بترتيب تصاعدي للأعمدة التي بها أرقام";
        recipe.steps.insert(recipe.steps.end(), {u"--sort", cells::dec(after.column)});
    } else if (after.descending != before.descending) {
        recipe.steps.push_back(u"--reverse");
    } else {
        return;
    }
    recipe.rows = tableFingerprint(table);
}

void recordChoice(TableRecipe& recipe, const VerseTable& table, ChooserAction action,
                  std::u16string units, std::optional<bool> olderPages, std::uint64_t before,
                  bool followedBefore) {
    // This is compared with `before`, which the caller took before the chooser ran.
    const std::uint64_t after = tableFingerprint(table);
    // Nothing changed (a refusal, or units the table cannot take): the recipe stays as it was.
    if (after == before)
        return;
    // Show replaces the rows and so starts the recipe again; any other action adds a step only to
    // a recipe that followed the table.
    if (action == ChooserAction::Show) {
        // The chosen units replace the rows: nothing before them counts.
        recipe = {};
        recipe.startsWithSurahs = table.mode() == TableMode::Surahs;
    } else if (!followedBefore) {
        return;
    }
    // Set only for a choice of pages. For example, a first choice in the older numbering followed
    // by one in the newer numbering blocks the recipe, and the newer numbering is kept.
    if (olderPages) {
        // The command line reads every page in one numbering.
        if (recipe.olderPages && *recipe.olderPages != *olderPages)
            recipe.blocked = u"صفحات اختيرت بترقيمين مختلفين";
        recipe.olderPages = olderPages;
    }
    // The step is the chooser's option followed by `units` as its value; `units` is moved because
    // it is not used again.
    recipe.steps.insert(recipe.steps.end(),
                        {std::u16string(chooserOption(action)), std::move(units)});
    recipe.rows = after;
}

} // namespace mizwar
