#include "table_steps.h"

#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "listing_output.h"
#include "session/recorded_commands.h"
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
    std::vector<int> numbers;       // the numbers chosen, or
    std::string word;               // odd, primes, multiples, fawatih, same-order, meccan, medinan,
    std::string divisor;            // the number of multiples:N
    std::vector<VerseRange> verses; // verses:S:V,…
    bool lastVerses = false;
    bool isVerses = false;
};

std::optional<int> numberOf(const std::string& text) {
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
    if (text.starts_with("multiples:")) {
        c.word = "multiples";
        c.divisor = text.substr(10);
        return !c.divisor.empty();
    }
    return false;
}

// Why `text` is no choice of units, or nothing when it is one (read into `c`).
std::optional<std::string> readUnits(const std::string& text, UnitChoice& c) {
    if (text == "last-verses") {
        c.isVerses = c.lastVerses = true;
        return std::nullopt;
    }
    if (text.starts_with("verses:")) {
        c.isVerses = true;
        for (const std::string& part : splitAt(text.substr(7), ',')) {
            const auto range = verseRangeOf(part);
            if (!range)
                return "'" + part + "' is no verse or range of verses (S:V, S:V-S:V)";
            c.verses.push_back(*range);
        }
        return std::nullopt;
    }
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
    if (!known || colon == std::string::npos)
        return "is KIND:NUMBERS (surahs, parts, hizbs, pages), KIND:odd|primes|multiples:N, "
               "verses:S:V,…, meccan, medinan, odd, primes, multiples:N, fawatih, same-order or "
               "last-verses, not '" +
               text + "'";
    const std::string rest = text.substr(colon + 1);
    if (menuWord(rest, c))
        return std::nullopt;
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
    return ChooserAction::Show;
}

// One choice turned into rows by `action`, as the chooser's OK does. False after a refusal.
bool applyChoice(Session& session, NoticePrompts& prompts, const UnitChoice& c,
                 ChooserAction action) {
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
    if (c.kind != TextUnit::Surahs && session.table().mode() != TableMode::Verses)
        throw UsageError("parts, hizbs and pages are chosen in a table of verses, not of surahs");
    chooser.Open(c.kind);
    for (int k : c.numbers)
        chooser.setSelected(k - 1, true);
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

} // namespace

bool TableSteps::fillsTable() const {
    for (const TableStep& s : steps)
        if (s.kind != TableStep::Kind::RootMode)
            return true;
    return false;
}

void TableSteps::run(Session& session, const SearchOptions& options, NoticePrompts& prompts,
                     const std::string& command, TableRecipe* recipe) const {
    TableRecipe unused;
    TableRecipe& kept = recipe ? *recipe : unused;
    if (olderPages)
        session.settings().modernPageNumbering = false;
    int rootMode = 1;
    for (const TableStep& step : steps) {
        switch (step.kind) {
        case TableStep::Kind::RootMode:
            rootMode = std::stoi(step.value);
            break;
        case TableStep::Kind::Query:
        case TableStep::Kind::Then: {
            LeaveRootState(session);
            session.searchOptions() = options;
            session.searchState().searchBoxText = utf8ToUtf16(step.value);
            const bool inTable = step.kind == TableStep::Kind::Then;
            if (inTable && session.table().isEmpty())
                break;
            if (!RecordedSearchButton(session, kept, inTable).text.searched)
                throw refusalOf(command, prompts);
            break;
        }
        case TableStep::Kind::Sort:
            RecordedHeaderClick(session, kept, std::stoi(step.value), false);
            break;
        case TableStep::Kind::Reverse:
            RecordedHeaderClick(session, kept, session.table().sortState().column, false);
            break;
        case TableStep::Kind::Roots: {
            if (!session.searchOptions().rootSearchState() && !ToggleRootState(session))
                throw UsageError("the root search needs the word division of the Uthmani text: "
                                 "--rendering 1 to 4 and --ma 3");
            session.roots().chooseMode(rootMode);
            session.searchState().searchBoxText = utf8ToUtf16(step.value);
            if (!RunSearch(session, session.searchState().searchBoxText, false, 0, 0, 0)
                     .text.searched)
                throw refusalOf(command, prompts);
            break;
        }
        default: {
            UnitChoice c;
            readUnits(step.value, c);
            if (!applyChoice(session, prompts, c, actionOf(step.kind)))
                throw refusalOf(command, prompts);
            break;
        }
        }
    }
}

void addTableSteps(CLI::App& app, TableSteps& into, bool pagesFlag) {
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
    if (CLI::Option* then = app.get_option_no_throw("--then"))
        app.remove_option(then);
    step("--query", TableStep::Kind::Query, "search the whole text (with the search options)",
         "QUERY");
    step("--then", TableStep::Kind::Then, "search the rows the step before left", "QUERY");
    step("--roots", TableStep::Kind::Roots,
         "search in the root state, in the mode of the last --root-mode (1 without one)", "QUERY");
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
    if (pagesFlag)
        addFlag(app, "--old-pages", into.olderPages, "pages in the older page numbering");
}

} // namespace mizwar::cli
