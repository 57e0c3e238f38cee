// mizwar-cli group: the grouping window «تجميع جدول الآيات على شكل …» for the verses a search finds
// or for ranges of verses: one row per surah, part, hizb or page with the verses in it, their
// words, their measure and, after a search, their repetition; sorted, filtered by numbers, or the
// units missing (or all surahs) listed instead. The same engine model as the window, so the rows
// are the window's.

#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "counting_option_group.h"
#include "listing_output.h"
#include "notice_prompts.h"
#include "output_options.h"
#include "search_option_group.h"
#include "session/session.h"
#include "table/number_filter.h"
#include "table/verse_table.h"
#include "table_steps.h"
#include "text_parts.h"
#include "tools/grouping_window.h"
#include "verse_spec.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

// Maps the words `--by` takes to the grouping units; the default word given to `addChoice` is
// "surah".
constexpr std::pair<const char*, GroupingUnit> kUnits[] = {
    {"surah", GroupingUnit::Surahs},
    {"part", GroupingUnit::Parts},
    {"hizb", GroupingUnit::Hizbs},
    {"page", GroupingUnit::Pages},
};

// The grid's columns by name, as --sort and --filter take them.
constexpr std::pair<const char*, int> kColumns[] = {
    {"sequence", groupcol::Sequence},
    {"number", groupcol::Number},
    {"name", groupcol::Name},
    {"verses", groupcol::Verses},
    {"words", groupcol::Words},
    {"measure", groupcol::Measure},
    {"repetition", groupcol::Repetition},
};

// Maps the KIND word of a `--filter` to its kind of number filter.
constexpr std::pair<const char*, NumberFilterKind> kFilterKinds[] = {
    {"range", NumberFilterKind::Range},         {"outside", NumberFilterKind::Outside},
    {"divisible", NumberFilterKind::Divisible}, {"not-divisible", NumberFilterKind::NotDivisible},
    {"prime", NumberFilterKind::Prime},
};

// Looks a word up by exact comparison in one of these tables and returns the value of the first
// matching entry, or nullopt for a word not in the table.
template <typename T, std::size_t N>
std::optional<T> wordOf(const std::pair<const char*, T> (&table)[N], const std::string& word) {
    for (const auto& [w, value] : table)
        if (word == w)
            return value;
    return std::nullopt;
}

// One --filter as written: its kind, its column and its numbers (read later, so that a number that
// is not whole is refused with the window's sentence).
struct FilterSpec {
    // Kind and column are always overwritten by `filterOf`; these defaults only keep a
    // default-built spec valid.
    NumberFilterKind kind = NumberFilterKind::Range;
    int column = 0;
    // The numbers stay as text; a kind that takes fewer numbers leaves the unused ones empty.
    std::string first, second;
};

// Splits at ':' and checks the part count against the kind. For example, "divisible:words:7" gives
// three parts; divisible takes one number, 2+1 is 3, so the spec is {Divisible, words, "7", ""}.
// "prime:measure" needs exactly two parts. "range:name:1:5" is refused because the name column
// holds no numbers, and a part too many or too few is refused as well.
std::optional<FilterSpec> filterOf(const std::string& text) {
    const std::vector<std::string> parts = splitAt(text, ':');
    if (parts.size() < 2)
        return std::nullopt;
    const auto kind = wordOf(kFilterKinds, parts[0]);
    const auto column = wordOf(kColumns, parts[1]);
    if (!kind || !column || *column == groupcol::Name)
        return std::nullopt;
    const std::size_t numbers =
        *kind == NumberFilterKind::Prime                                                  ? 0
        : *kind == NumberFilterKind::Divisible || *kind == NumberFilterKind::NotDivisible ? 1
                                                                                          : 2;
    if (parts.size() != 2 + numbers)
        return std::nullopt;
    FilterSpec f{*kind, *column, numbers > 0 ? parts[2] : "", numbers > 1 ? parts[3] : ""};
    return f;
}

// A CLI11 validator returns an empty string to accept a value and a message to reject it. It uses
// `filterOf` itself, so the `--filter` callback can dereference `filterOf`'s result for the values
// that passed.
CLI::Validator filterCheck() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            return filterOf(text) ? ""
                                  : "is KIND:COLUMN[:A[:B]] (range and outside take two numbers, "
                                    "divisible and not-divisible one, prime none; the column is "
                                    "not name), not '" +
                                        text + "'";
        },
        "");
}

// Everything the group options fill in; `runGroup` checks how these options combine before doing
// any work.
struct GroupRequest {
    GroupingUnit unit = GroupingUnit::Surahs;
    TableSteps steps;
    std::vector<VerseRange> verses;
    std::optional<int> sort;
    // `reverse` needs `sort`; `missing` and `allSurahs` exclude each other; `allSurahs` needs the
    // surah unit.
    bool reverse = false, ascending = false, missing = false, allSurahs = false;
    bool olderPages = false;
    std::vector<FilterSpec> filters;
    CorpusOptions corpus;
    SearchInput search;
    CountingInput counting;
    OutputOptions output;
};

// In text form the number column is printed only when the window shows it. The JSON form always
// has number, name, verses, words and measure, and adds repetition only when the window has a
// column past the repetition index.
void writeGrouping(CommandContext& ctx, const GroupingWindow& w, bool json) {
    std::vector<int> columns;
    for (int c = 0; c < w.columnCount(); ++c)
        if (c != groupcol::Number || w.numberColumnShown())
            columns.push_back(c);
    if (json) {
        Json rows = Json::array();
        for (int r = 0; r < w.rowCount(); ++r) {
            // "sequence" is the row's position counted from 1, taken from the loop rather than
            // from the grid's cell.
            Json row = {{"sequence", r + 1},
                        {"number", w.row(r).number},
                        {"name", utf16ToUtf8(w.cell(r, groupcol::Name))},
                        {"verses", w.row(r).verses},
                        {"words", w.row(r).words},
                        {"measure", w.row(r).measure}};
            if (w.columnCount() > groupcol::Repetition)
                row["repetition"] = w.row(r).repetition;
            rows.push_back(row);
        }
        Json doc = Json::object();
        doc["title"] = utf16ToUtf8(w.caption());
        doc["info"] = utf16ToUtf8(w.infoBar());
        doc["header"] = utf16ToUtf8(w.header(groupcol::Name));
        doc["measure"] = utf16ToUtf8(w.header(groupcol::Measure));
        doc["rows"] = rows;
        writeJson(ctx.out, doc);
        return;
    }
    // Text form: the info bar line, a tab-separated header line, then one tab-separated line per
    // row.
    ctx.out << utf16ToUtf8(w.infoBar()) << "\n";
    for (std::size_t i = 0; i < columns.size(); ++i)
        ctx.out << (i ? "\t" : "") << utf16ToUtf8(w.header(columns[i]));
    ctx.out << "\n";
    for (int r = 0; r < w.rowCount(); ++r) {
        for (std::size_t i = 0; i < columns.size(); ++i)
            ctx.out << (i ? "\t" : "") << utf16ToUtf8(w.cell(r, columns[i]));
        ctx.out << "\n";
    }
}

// Order of work: check the option combinations, build a session on the chosen corpus, lay out the
// --verses rows, run the steps, group the table, switch to missing units or all surahs, sort, then
// filter, and finally write the result.
int runGroup(CommandContext& ctx, const GroupRequest& request) {
    if (!request.steps.fillsTable() && request.verses.empty())
        throw UsageError("--query, --verses or a step of the table (--then, --roots, --show, "
                         "--isolate, --add, --exclude) is required");
    if (request.missing && request.allSurahs)
        throw UsageError("one of --missing and --all-surahs");
    if (request.allSurahs && request.unit != GroupingUnit::Surahs)
        throw UsageError("--all-surahs goes with --by surah");
    if (request.reverse && !request.sort)
        throw UsageError("--reverse goes with --sort");
    checkCorpusOptions(request.corpus);
    const SearchOptions searchOptions = request.search.options();
    const CountingOptions o = request.counting.options(renderingCode(request.corpus.rendering));
    // Distinct letters cannot be summed over verses: letters repeated across verses would be
    // counted more than once.
    if (o.columnMeasure == ColumnMeasureChoice::DistinctLetters)
        throw UsageError("--measure distinct does not add up over verses: the grouping takes "
                         "another measure");

    NoticePrompts prompts;
    Session session(Settings{}, prompts, corpusFor(request.corpus, o));
    VerseTable& table = session.table();
    // Starting from every verse lets steps given without `--verses` work over the whole text.
    table.ShowAllVerses();
    if (!request.verses.empty()) {
        // `n` numbers the rows across all ranges in the order written, without merging repeats.
        // For example, "--verses 2:1-2:3 1:1" gives rows 1 to 3 for 2:1 to 2:3 and row 4 for 1:1.
        int n = 0;
        for (const VerseRange& range : request.verses)
            for (VerseNo v = range.from; v <= range.to; ++v)
                table.setVerseRow(++n, v, session.corpus().ActiveLine(v));
        // The rows came from a list, not a search, so the repetition column is hidden, and only
        // the `n` rows just set are kept.
        table.hideRepetitionColumn();
        table.keepRows(n, true);
        table.finishFill(n, false);
    }
    // The steps as the verse table runs them, in the order written, on the verses given or on
    // every verse; the pages of the choice in the grouping's numbering.
    TableSteps steps = request.steps;
    // A copy is needed because the request is const, and the steps' page numbering must follow
    // `--older-pages` like the grouping below does.
    steps.olderPages = request.olderPages;
    steps.run(session, searchOptions, prompts, "group");
    if (table.mode() != TableMode::Verses)
        throw UsageError("the grouping takes a table of verses");
    // An empty table is refused. "No results" is added only when the steps left no notice of their
    // own, so the steps' own notice is not buried.
    if (table.isEmpty()) {
        if (prompts.notices.empty())
            prompts.showNotice(u"لا يوجد نتائج");
        throw refusalOf("group", prompts);
    }

    GroupingWindow window(session.corpus(), prompts);
    window.Group(table, request.unit,
                 request.olderPages ? PageNumbering::Older : PageNumbering::Modern);
    if (request.missing)
        window.ShowMissingUnits();
    else if (request.allSurahs)
        window.ShowAllSurahs();
    // Sorting by repetition is allowed only when the window has more than six columns, that is,
    // when a search gave the repetition column; otherwise it is refused below.
    if (request.sort && (*request.sort != groupcol::Repetition || window.columnCount() > 6)) {
        // A first click on the header, and a second one for --reverse.
        window.SortBy(*request.sort, !request.ascending);
        if (request.reverse)
            window.HeaderClick(*request.sort, false, !request.ascending);
    } else if (request.sort) {
        throw UsageError("--sort repetition needs the repetition a search gives");
    }
    // Filters run after the sort, in the order given, each on the rows the previous one left. A
    // column index past the window's columns can only be repetition without a search.
    for (const FilterSpec& f : request.filters) {
        if (f.column >= window.columnCount())
            throw UsageError("--filter on repetition needs the repetition a search gives");
        std::u16string refusal;
        const auto filter =
            MakeNumberFilter(f.kind, utf8ToUtf16(f.first), utf8ToUtf16(f.second), refusal);
        if (!filter) {
            prompts.showNotice(refusal);
            throw refusalOf("group", prompts);
        }
        window.ApplyFilter(*filter, f.column);
    }
    writeGrouping(ctx, window, request.output.json);
    return kOk;
}

CommandRun defineGroup(CLI::App& app) {
    auto request = std::make_shared<GroupRequest>();
    addChoice(app, "--by", request->unit, kUnits, "the unit of the rows", "surah");
    // Each value is a range already accepted by `verseRangeCheck`, so the dereference holds;
    // `expected(1, -1)` takes one or more ranges after a single `--verses`.
    app.add_option_function<std::vector<std::string>>(
           "--verses",
           [request](const std::vector<std::string>& ranges) {
               for (const std::string& r : ranges)
                   request->verses.push_back(*verseRangeOf(r));
           },
           "verses or ranges of verses of the text, in the order written")
        ->type_name("S:V[-S:V]")
        ->check(verseRangeCheck())
        ->expected(1, -1);
    addChoice(app, "--sort", request->sort, kColumns,
              "sort as a click on the column's header does (the numeric columns largest first)");
    addFlag(app, "--reverse", request->reverse,
            "then reverse the rows, as a second click on the header does");
    addFlag(app, "--ascending", request->ascending,
            "numeric columns sort smallest first, as with «ترتيب تنـازلـي للأعمدة التي بها أرقام "
            "فقط» off");
    // `allow_extra_args(false)` makes each `--filter` take one value, so more filters mean
    // repeating the option.
    app.add_option_function<std::vector<std::string>>(
           "--filter",
           [request](const std::vector<std::string>& texts) {
               for (const std::string& text : texts)
                   request->filters.push_back(*filterOf(text));
           },
           "keep the rows whose value in COLUMN lies between A and B (range), outside them "
           "(outside), is divisible by A or not (divisible, not-divisible) or is prime (prime); "
           "after the sort, in the order given")
        ->type_name("KIND:COLUMN[:A[:B]]")
        ->check(filterCheck())
        ->allow_extra_args(false);
    addFlag(app, "--missing", request->missing,
            "the units that hold none of the verses, with their whole counts");
    addFlag(app, "--all-surahs", request->allSurahs, "every surah with its whole counts");
    addFlag(app, "--older-pages", request->olderPages, "pages in the older page numbering");
    addCorpusOptions(app, request->corpus);
    // The search options are added without their surah option.
    addSearchOptions(app, request->search, {.surahs = false});
    addTableSteps(app, request->steps, false);
    addCountingOptions(app, request->counting, {.once = true, .chosen = true, .measure = true});
    addOutputOptions(app, request->output);
    return runWith(request, runGroup);
}

const CommandRegistration registration{
    {"group",
     "the verses a search finds (or ranges of verses) grouped into surahs, parts, hizbs or pages, "
     "with their verses, words, measure and repetition",
     "mizwar-cli group --by surah --query \"الله\" --sort repetition", defineGroup}};

} // namespace
} // namespace mizwar::cli
