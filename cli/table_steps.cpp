/*
 * Turns the step options of the table commands into an ordered list of TableStep values and
 * replays that list on a session. addTableSteps registers each option with a callback that appends
 * its step while CLI11 parses, so the list keeps the order written. The validators reject bad
 * values at parse time using the same readers that run again later. TableSteps::run walks the
 * list. Searches set the search options and box text and press the recorded search button. Unit
 * steps go through a verse or unit chooser. Header clicks and row operations go through recorded
 * commands into one recipe. One TemporaryMemory lasts the whole run.
 */
#include "table_steps.h"

#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "listing_output.h"
#include "output/row_step_arguments.h"
#include "session/recorded_commands.h"
#include "session/recorded_row_operations.h"
#include "session/root_commands.h"
#include "session/search_dispatch.h"
#include "table/unit_chooser.h"
#include "table/verse_chooser.h"
#include "table/verse_table.h"
#include "text_parts.h"
#include "verse_spec.h"

#include <optional>

namespace mizwar::cli {
namespace {

// The kind names allowed before a colon; only these four take numbers.
constexpr std::pair<const char*, TextUnit> kKinds[] = {
    {"surahs", TextUnit::Surahs},
    {"parts", TextUnit::Parts},
    {"hizbs", TextUnit::Hizbs},
    {"pages", TextUnit::Pages},
};

// A choice of units as written: a kind with numbers or a menu word, the revelation place, or
// verses.
struct UnitChoice {
    TextUnit kind = TextUnit::Surahs;
    // Numbers count from 1, with ranges expanded, so surahs:1,3-4 gives 1, 3 and 4.
    std::vector<int> numbers;       // the numbers chosen, or
    std::string word;               // odd, primes, multiples, fawatih, same-order, meccan, medinan,
    std::string divisor;            // the number of multiples:N
    std::vector<VerseRange> verses; // verses:S:V,…
    // Set by last-verses. isVerses is set with it, so the verse chooser handles the choice.
    bool lastVerses = false;
    // Makes applyChoice use the verse chooser instead of the unit chooser.
    bool isVerses = false;
};

std::optional<int> numberOf(const std::string& text) {
    // One to four decimal digits, so stoi cannot overflow. "0" passes here and is rejected by the
    // range check of the caller.
    if (text.empty() || text.size() > 4 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

// The menu words, on their own for surahs or after a kind ("pages:primes").
bool menuWord(const std::string& text, UnitChoice& c) {
    if (text == "odd" || text == "primes") {
        c.word = text;
        return true;
    }
    // The N of multiples:N stays text, unchecked. SelectMultiplesOf reads it later, and a false
    // return there makes applyChoice fail.
    if (text.starts_with("multiples:")) {
        c.word = "multiples";
        c.divisor = text.substr(10);
        // A bare "multiples:" is not a menu word, so readUnits goes on to read it as KIND:… and
        // refuses it, because "multiples" is not a kind.
        return !c.divisor.empty();
    }
    return false;
}

// Why `text` is no choice of units, or nothing when it is one (read into `c`).
std::optional<std::string> readUnits(const std::string& text, UnitChoice& c) {
    // The checks run from the fixed words down to KIND:…, so "odd" alone is a surah menu word and
    // "pages:odd" is the same word applied to pages.
    if (text == "last-verses") {
        c.isVerses = c.lastVerses = true;
        return std::nullopt;
    }
    if (text.starts_with("verses:")) {
        c.isVerses = true;
        // Each comma-separated piece is one verse or range, so verses:2:255,3:1-3:5 gives two
        // ranges.
        for (const std::string& part : splitAt(text.substr(7), ',')) {
            const auto range = verseRangeOf(part);
            if (!range)
                return "'" + part + "' is no verse or range of verses (S:V, S:V-S:V)";
            c.verses.push_back(*range);
        }
        return std::nullopt;
    }
    // These words leave kind at Surahs, so applyChoice opens the surah chooser for them.
    if (text == "meccan" || text == "medinan" || text == "fawatih" || text == "same-order") {
        c.word = text;
        return std::nullopt;
    }
    if (menuWord(text, c))
        return std::nullopt;
    const std::size_t colon = text.find(':');
    const std::string head = text.substr(0, colon);
    bool known = false;
    for (const auto& [word, kind] : kKinds)
        if (head == word) {
            c.kind = kind;
            known = true;
        }
    // A head that matches no kind, or text with no colon such as "parts", is refused with the full
    // usage text.
    if (!known || colon == std::string::npos)
        return "is KIND:NUMBERS (surahs, parts, hizbs, pages), KIND:odd|primes|multiples:N, "
               "verses:S:V,…, meccan, medinan, odd, primes, multiples:N, fawatih, same-order or "
               "last-verses, not '" +
               text + "'";
    const std::string rest = text.substr(colon + 1);
    if (menuWord(rest, c))
        return std::nullopt;
    // Each piece is N or A-B within 1..total for the kind. hizbs:3-5 adds 3, 4 and 5. A 0, a
    // reversed range or a number past the total is refused.
    const int total = textUnitTotal(c.kind);
    for (const std::string& part : splitAt(rest, ',')) {
        const std::size_t dash = part.find('-');
        const auto from = numberOf(part.substr(0, dash));
        const auto to = dash == std::string::npos ? from : numberOf(part.substr(dash + 1));
        if (!from || !to || *from < 1 || *to > total || *to < *from)
            return "'" + part + "' is no " + head + " number or range 1.." + std::to_string(total);
        for (int k = *from; k <= *to; ++k)
            c.numbers.push_back(k);
    }
    return std::nullopt;
}

CLI::Validator unitsCheck() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            UnitChoice c;
            // value_or("") gives CLI11 an empty string for a valid value and the reason otherwise.
            // The choice read here is thrown away and read again when the step runs.
            return readUnits(text, c).value_or("");
        },
        "");
}

ChooserAction actionOf(TableStep::Kind kind) {
    switch (kind) {
    case TableStep::Kind::Isolate:
        return ChooserAction::Isolate;
    case TableStep::Kind::Add:
        return ChooserAction::Add;
    case TableStep::Kind::Exclude:
        return ChooserAction::Exclude;
    default:
        break;
    }
    // Every kind other than Isolate, Add and Exclude gives Show.
    return ChooserAction::Show;
}

// One choice turned into rows by `action`, as the chooser's OK does. False after a refusal.
bool applyChoice(Session& session, NoticePrompts& prompts, const UnitChoice& c,
                 ChooserAction action) {
    // Verses are marked before the mode check, but on a surah table the usage error is thrown
    // before Apply runs.
    if (c.isVerses) {
        VerseChooser chooser(session.corpus(), session.table(), prompts);
        if (c.lastVerses)
            chooser.ChooseLastVerses();
        for (const VerseRange& r : c.verses)
            for (VerseNo v = r.from; v <= r.to; ++v)
                chooser.ChooseVerse(v);
        if (session.table().mode() != TableMode::Verses)
            throw UsageError("verses are chosen in a table of verses, not of surahs");
        return chooser.Apply(action);
    }
    UnitChooser chooser(session.corpus(), session.table(), prompts,
                        session.settings().modernPageNumbering);
    // Surahs may be chosen in either mode; parts, hizbs and pages need a table of verses.
    if (c.kind != TextUnit::Surahs && session.table().mode() != TableMode::Verses)
        throw UsageError("parts, hizbs and pages are chosen in a table of verses, not of surahs");
    chooser.Open(c.kind);
    // Numbers count from 1 on the command line and from 0 in the chooser, so pages:121 selects
    // index 120.
    for (int k : c.numbers)
        chooser.setSelected(k - 1, true);
    // readUnits gives a choice either numbers or one word, never both, so at most one of these
    // selections adds to the chosen numbers. A multiples divisor that is refused returns false
    // before Apply runs.
    if (c.word == "meccan")
        chooser.SelectRevelation(RevelationChoice::Meccan);
    else if (c.word == "medinan")
        chooser.SelectRevelation(RevelationChoice::Medinan);
    else if (c.word == "odd")
        chooser.SelectOdd();
    else if (c.word == "primes")
        chooser.SelectPrimes();
    else if (c.word == "fawatih")
        chooser.SelectOpeningLetters();
    else if (c.word == "same-order")
        chooser.SelectSameOrder();
    else if (c.word == "multiples" && !chooser.SelectMultiplesOf(utf8ToUtf16(c.divisor)))
        return false;
    return chooser.Apply(action);
}

// A row filter as written: KIND:FIELD, then the divisor or the two bounds.
struct FilterChoice {
    // readFilter overwrites these defaults when the text is valid.
    NumberFilterKind kind = NumberFilterKind::Prime;
    FilterField field = FilterField::Position;
    std::string first, second;
};

// The kinds whose filterKindName is matched against the first colon piece.
constexpr NumberFilterKind kFilterKinds[] = {
    NumberFilterKind::Range, NumberFilterKind::Outside, NumberFilterKind::Divisible,
    NumberFilterKind::NotDivisible, NumberFilterKind::Prime};

// Why `text` is no filter, or nothing when it is one (read into `c`).
std::optional<std::string> readFilter(const std::string& text, FilterChoice& c) {
    // The text is split at every colon, so range:words:10:20 gives range, words, 10 and 20.
    const std::vector<std::string> parts = splitAt(text, ':');
    const std::string usage =
        "is KIND:FIELD[:A[:B]] with KIND range, outside, divisible, "
        "not-divisible or prime and FIELD position, surah, verse, "
        "revelation, verses, words, measure, percentage or repetition, not '" +
        text + "'";
    if (parts.size() < 2)
        return usage;
    bool kindKnown = false, fieldKnown = false;
    for (NumberFilterKind k : kFilterKinds)
        if (parts[0] == filterKindName(k)) {
            c.kind = k;
            kindKnown = true;
        }
    for (const FilterFieldTexts& f : filterFields())
        if (parts[1] == f.name) {
            c.field = f.field;
            fieldKnown = true;
        }
    if (!kindKnown || !fieldKnown)
        return usage;
    // The count of pieces after KIND:FIELD: none for prime, two bounds for range and outside, one
    // divisor otherwise. So divisible:verse:7 passes and divisible:verse fails.
    const std::size_t numbers =
        c.kind == NumberFilterKind::Prime                                          ? 0
        : c.kind == NumberFilterKind::Range || c.kind == NumberFilterKind::Outside ? 2
                                                                                   : 1;
    if (parts.size() != 2 + numbers)
        return "'" + text + "': " + parts[0] +
               (numbers == 0   ? " takes no number"
                : numbers == 1 ? " takes one divisor (" + parts[0] + ":" + parts[1] + ":D)"
                               : " takes two bounds (" + parts[0] + ":" + parts[1] + ":A:B)");
    // The percentage field takes only the two-bound kinds, so prime:percentage and
    // divisible:percentage:3 are refused.
    if (c.field == FilterField::Percentage && numbers != 2)
        return "'" + text + "': the percentage is filtered by range or outside only";
    // The numbers stay text, and MakeRowFilter receives them as text when the step runs.
    if (numbers > 0)
        c.first = parts[2];
    if (numbers > 1)
        c.second = parts[3];
    return std::nullopt;
}

CLI::Validator filterCheck() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            FilterChoice c;
            return readFilter(text, c).value_or("");
        },
        "");
}

CLI::Validator rowsCheck() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // Only the shape is checked here: A alone or A-B, up to four digits each, with 1 <= A
            // <= B. The upper bound needs the table and is checked by rowsOfTable when the step
            // runs.
            const std::size_t dash = text.find('-');
            const auto first = numberOf(text.substr(0, dash));
            const auto last = dash == std::string::npos ? first : numberOf(text.substr(dash + 1));
            if (!first || !last || *first < 1 || *last < *first)
                return "'" + text + "' is no rows A-B (1 <= A <= B)";
            return {};
        },
        "");
}

// The row operations that keep or give rows by the table's selection.
RowCommand rowCommandOf(TableStep::Kind kind) {
    // WholeSurahs and any kind not listed fall to WholeSurahs. runRowStep changes it to
    // WholeSurahsOfSelection when rows are given.
    switch (kind) {
    case TableStep::Kind::AbsentSurahs:
        return RowCommand::AbsentSurahs;
    case TableStep::Kind::SurahsOfRows:
        return RowCommand::SurahsOfRows;
    case TableStep::Kind::Previous:
        return RowCommand::Previous;
    case TableStep::Kind::Following:
        return RowCommand::Following;
    case TableStep::Kind::Complement:
        return RowCommand::Complement;
    case TableStep::Kind::Remove:
        return RowCommand::RemoveSelected;
    case TableStep::Kind::Keep:
        return RowCommand::KeepSelected;
    default:
        break;
    }
    return RowCommand::WholeSurahs;
}

RowCommand memoryCommandOf(const std::string& word) {
    // The value passed the oneOf check, so anything other than save, show or add is clear.
    if (word == "save")
        return RowCommand::MemorySave;
    if (word == "show")
        return RowCommand::MemoryShow;
    if (word == "add")
        return RowCommand::MemoryAdd;
    return RowCommand::MemoryClear;
}

// A row operation of the table's menu. The window offers none on an empty table (but for the
// memory's): the command line passes over it then.
void runRowStep(Session& session, const TableStep& step, TableRecipe& recipe,
                TemporaryMemory& memory, const std::string& command) {
    VerseTable& table = session.table();
    using K = TableStep::Kind;
    // Memory steps run even on an empty table, because they come before the empty check.
    if (step.kind == K::Memory) {
        RecordedRowCommand(session, recipe, memory, memoryCommandOf(step.value));
        return;
    }
    // Every other row step on an empty table is skipped without an error.
    if (table.isEmpty())
        return;
    // Both operations need rows of verses; on a surah table they are usage errors.
    if ((step.kind == K::AbsentSurahs || step.kind == K::SurahsOfRows) &&
        table.mode() != TableMode::Verses)
        throw UsageError(
            std::string(step.kind == K::AbsentSurahs ? "--absent-surahs" : "--surahs-of-rows") +
            " works on a table of verses, not of surahs");
    if (step.kind == K::Filter) {
        FilterChoice c;
        // The result is ignored because filterCheck accepted this text at parse time, so
        // readFilter only fills c here.
        readFilter(step.value, c);
        // Whether the field exists depends on the table that earlier steps shaped: the current
        // mode's columns, or a shown repetition column. This can only be checked now.
        if (!filterFieldOffered(c.field, c.kind, table))
            throw UsageError("--filter " + step.value + ": the table " +
                             (c.field == FilterField::Repetition
                                  ? std::string("shows no repetition column")
                                  : std::string("of ") +
                                        (table.mode() == TableMode::Verses ? "verses" : "surahs") +
                                        " has no such column"));
        std::u16string refusal;
        const auto filter =
            MakeRowFilter(c.kind, c.field, utf8ToUtf16(c.first), utf8ToUtf16(c.second), refusal);
        // A refusal text from MakeRowFilter becomes the command's refusal. No filter and no text
        // is reported as an empty bound or divisor, as in range:words::5, which passes
        // filterCheck.
        if (!filter && !refusal.empty())
            throw Refusal(command, refusal);
        if (!filter)
            throw UsageError("--filter " + step.value + ": a bound or divisor is empty");
        if (!RecordedFilter(session, recipe, memory, *filter, refusal))
            throw Refusal(command, refusal);
        return;
    }
    RowCommand row = rowCommandOf(step.kind);
    // Remove, Keep, and WholeSurahs with rows first select rows A-B. rowsOfTable checks B against
    // the current row count.
    if (step.kind == K::Remove || step.kind == K::Keep ||
        (step.kind == K::WholeSurahs && !step.value.empty())) {
        const std::string option = step.kind == K::Remove ? "--remove"
                                   : step.kind == K::Keep ? "--keep"
                                                          : "--whole-surahs";
        const RowSpan rows = rowsOfTable(step.value, table, option);
        table.setSelection(rows.first, rows.last);
        // With rows given, the whole-surahs operation works on the selection; with an empty value
        // it stays RowCommand::WholeSurahs.
        if (step.kind == K::WholeSurahs)
            row = RowCommand::WholeSurahsOfSelection;
    }
    RecordedRowCommand(session, recipe, memory, row);
}

} // namespace

// Unlike the parse-time rowsCheck, this allows five digits and bounds B by the table's rows. On a
// 12-row table 3-12 passes and 3-13 is a usage error. An empty table counts 0 rows, so every range
// fails.
RowSpan rowsOfTable(const std::string& text, const VerseTable& table, const std::string& option) {
    const auto number = [](const std::string& s) -> std::optional<int> {
        if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return std::stoi(s);
    };
    const std::size_t dash = text.find('-');
    const auto first = number(text.substr(0, dash));
    const auto last = dash == std::string::npos ? first : number(text.substr(dash + 1));
    const int count = table.isEmpty() ? 0 : table.rowCount();
    if (!first || !last || *first < 1 || *last < *first || *last > count)
        throw UsageError(option + " " + text + ": rows A-B with 1 <= A <= B <= " +
                         std::to_string(count) + " (the rows of the table)");
    return {*first, *last};
}

// A --root-mode only sets the mode of later --roots steps, so a list made only of them fills
// nothing.
bool TableSteps::fillsTable() const {
    for (const TableStep& s : steps)
        if (s.kind != TableStep::Kind::RootMode)
            return true;
    return false;
}

void TableSteps::run(Session& session, const SearchOptions& options, NoticePrompts& prompts,
                     const std::string& command, TableRecipe* recipe) const {
    TableRecipe unused;
    // Without a recipe from the caller, the recorded steps go into a local one.
    TableRecipe& kept = recipe ? *recipe : unused;
    // The memory of the table's menu lasts the run.
    TemporaryMemory memory;
    // --old-pages is a flag rather than a step, so it changes the page numbering before the first
    // step, wherever it is written.
    if (olderPages)
        session.settings().modernPageNumbering = false;
    // Root searches before any --root-mode use mode 1.
    int rootMode = 1;
    for (const TableStep& step : steps) {
        switch (step.kind) {
        case TableStep::Kind::RootMode:
            // stoi gets one of the values the oneOf check allows.
            rootMode = std::stoi(step.value);
            break;
        case TableStep::Kind::Query:
        case TableStep::Kind::Then: {
            // Both searches leave the root state first, then take the shared search options and
            // the step's query as the search box text.
            LeaveRootState(session);
            session.searchOptions() = options;
            session.searchState().searchBoxText = utf8ToUtf16(step.value);
            const bool inTable = step.kind == TableStep::Kind::Then;
            // --then on an empty table is skipped, not refused; --query always searches.
            if (inTable && session.table().isEmpty())
                break;
            // A search outcome that was not searched becomes the command's refusal, built from the
            // prompts' notices.
            if (!RecordedSearchButton(session, kept, inTable).text.searched)
                throw refusalOf(command, prompts);
            break;
        }
        case TableStep::Kind::Sort:
            // --sort N clicks the header of column N.
            RecordedHeaderClick(session, kept, std::stoi(step.value), false);
            break;
        case TableStep::Kind::Reverse:
            // --reverse clicks again whichever column sortState holds as the sort column at this
            // point.
            RecordedHeaderClick(session, kept, session.table().sortState().column, false);
            break;
        case TableStep::Kind::WholeSurahs:
        case TableStep::Kind::AbsentSurahs:
        case TableStep::Kind::SurahsOfRows:
        case TableStep::Kind::Previous:
        case TableStep::Kind::Following:
        case TableStep::Kind::Complement:
        case TableStep::Kind::Remove:
        case TableStep::Kind::Keep:
        case TableStep::Kind::Filter:
        case TableStep::Kind::Memory:
            runRowStep(session, step, kept, memory, command);
            break;
        case TableStep::Kind::Roots: {
            // The root state is toggled on only when the search options are not already in it. A
            // toggle that fails is a usage error.
            if (!session.searchOptions().rootSearchState() && !ToggleRootState(session))
                throw UsageError("the root search needs the word division of the Uthmani text: "
                                 "--rendering 1 to 4 and --ma 3");
            // The mode set by the last --root-mode before this step applies.
            session.roots().chooseMode(rootMode);
            session.searchState().searchBoxText = utf8ToUtf16(step.value);
            // Unlike --query and --then, this search calls RunSearch directly rather than
            // RecordedSearchButton.
            if (!RunSearch(session, session.searchState().searchBoxText, false, 0, 0, 0)
                     .text.searched)
                throw refusalOf(command, prompts);
            break;
        }
        default: {
            // The chooser steps (--show, --isolate, --add, --exclude) land here. Their value
            // passed unitsCheck, so readUnits only fills c.
            UnitChoice c;
            readUnits(step.value, c);
            // A false result, from Apply or from a divisor that is refused, ends the command with
            // the refusal built from the gathered notices.
            if (!applyChoice(session, prompts, c, actionOf(step.kind)))
                throw refusalOf(command, prompts);
            break;
        }
        }
    }
}

void addTableSteps(CLI::App& app, TableSteps& into, bool pagesFlag) {
    // Each option appends its step in the parse callback, and trigger_on_parse runs the callback
    // at every occurrence, so repeated options give repeated steps in the order written.
    const auto step = [&app, &into](const std::string& name, TableStep::Kind kind,
                                    const std::string& description, const std::string& type) {
        return app
            .add_option_function<std::string>(
                name,
                [&into, kind](const std::string& v) {
                    into.steps.push_back({kind, v});
                },
                description)
            ->type_name(type)
            ->trigger_on_parse();
    };
    // A --then already on the app is removed so that the step version can be added without a name
    // clash.
    if (CLI::Option* then = app.get_option_no_throw("--then"))
        app.remove_option(then);
    step("--query", TableStep::Kind::Query, "search the whole text (with the search options)",
         "QUERY");
    step("--then", TableStep::Kind::Then, "search the rows the step before left", "QUERY");
    step("--roots", TableStep::Kind::Roots,
         "search in the root state, in the mode of the last --root-mode (1 without one)", "QUERY");
    // The mode is a step as well, so its place on the command line decides which --roots steps it
    // affects.
    step("--root-mode", TableStep::Kind::RootMode, "the mode of the root searches after it",
         "1..10|12")
        ->check(oneOf({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12"}, "1..10|12"));
    const std::string unitsHelp =
        " (UNITS: surahs:2,9 parts:1,30 hizbs:3-5 pages:121, KIND:odd|primes|multiples:N, "
        "verses:2:255,3:1-3:5, meccan, medinan, odd, primes, multiples:N, fawatih, same-order, "
        "last-verses)";
    step("--show", TableStep::Kind::Show, "the table becomes the chosen units" + unitsHelp, "UNITS")
        ->check(unitsCheck());
    step("--isolate", TableStep::Kind::Isolate, "keep the rows that lie in the chosen units",
         "UNITS")
        ->check(unitsCheck());
    step("--add", TableStep::Kind::Add, "append the chosen units' verses (surahs) missing", "UNITS")
        ->check(unitsCheck());
    step("--exclude", TableStep::Kind::Exclude, "remove the rows that lie in the chosen units",
         "UNITS")
        ->check(unitsCheck());
    // Flags carry no value, so their steps hold an empty string.
    const auto flagStep = [&app, &into](const std::string& name, TableStep::Kind kind,
                                        const std::string& description) {
        return app
            .add_flag_function(
                name,
                [&into, kind](std::int64_t) {
                    into.steps.push_back({kind, {}});
                },
                description)
            ->trigger_on_parse();
    };
    // expected(0, 1) lets --whole-surahs stand without rows. Its step then has an empty value, and
    // runRowStep runs it without selecting any rows first.
    step("--whole-surahs", TableStep::Kind::WholeSurahs,
         "every verse of the surahs of the rows A-B (of all rows without them), surah after "
         "surah as the rows name them",
         "[A-B]")
        ->expected(0, 1)
        ->check(rowsCheck());
    flagStep("--absent-surahs", TableStep::Kind::AbsentSurahs,
             "every verse of the surahs no row of a verse table belongs to");
    flagStep("--surahs-of-rows", TableStep::Kind::SurahsOfRows,
             "the surahs of a verse table's rows, with their repetitions summed");
    flagStep("--previous", TableStep::Kind::Previous,
             "the verse (surah) before every row, in mushaf order");
    flagStep("--following", TableStep::Kind::Following,
             "the verse (surah) after every row, in mushaf order");
    flagStep("--complement", TableStep::Kind::Complement, "every verse (surah) that no row holds");
    step("--remove", TableStep::Kind::Remove, "remove the rows A-B (Delete)", "A-B")
        ->check(rowsCheck());
    step("--keep", TableStep::Kind::Keep, "keep only the rows A-B (Ctrl+Delete)", "A-B")
        ->check(rowsCheck());
    // A command with a filter of its own (group, on its groups) keeps it.
    if (!app.get_option_no_throw("--filter"))
        step("--filter", TableStep::Kind::Filter,
             "keep the rows whose FIELD (position, surah, verse, revelation, verses, words, "
             "measure, percentage, repetition) lies in [A, B] (range), outside it (outside), is "
             "divisible by A (divisible) or not (not-divisible), or is prime (prime)",
             "KIND:FIELD[:A[:B]]")
            ->check(filterCheck());
    // Every --memory step shares the one TemporaryMemory of the run, so a later --memory add uses
    // what an earlier --memory save stored.
    step("--memory", TableStep::Kind::Memory,
         "the temporary memory: save the rows, show the saved items, add them to the rows, or "
         "clear them",
         "save|show|add|clear")
        ->check(oneOf({"save", "show", "add", "clear"}, "save|show|add|clear"));
    // Only commands that ask for it get --old-pages. TableSteps::run applies it once, before the
    // first step.
    if (pagesFlag)
        addFlag(app, "--old-pages", into.olderPages, "pages in the older page numbering");
}

} // namespace mizwar::cli
