/*
 * Registers the search options on a CLI11 app and turns what was parsed back into panel clicks.
 * addSearchOptions stores the app and the --mode, --unify and flag option pointers in the
 * SearchInput, so it must run on the same app before options() is called. After parsing, options()
 * walks the app's parse order and turns each occurrence into an OptionClick. It passes the list to
 * ApplyOptionClicks, which builds the SearchOptions or names the two clicks it refuses. run() then
 * puts those options on a session and searches the query and each --then in turn.
 */
#include "search_option_group.h"

#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "table/verse_table.h"

#include <map>
#include <sstream>
#include <utility>

namespace mizwar::cli {

namespace {

// The check boxes a flag ticks (or, for the allowances, clears), with what the help says of it.
struct FlagClick {
    const char* name;
    // The box and the value this flag sets it to.
    OptionClick click;
    const char* description;
};
// Each flag is one click; --no-shadda, --no-dagger-alef and --any clear their box rather than tick
// it.
const FlagClick kFlagClicks[] = {
    {"--exact",
     {OptionControl::Exact, true},
     "\"مطابق\": the text exactly as written (clears the shadda, dagger-alef and unification "
     "boxes)"},
    {"--no-shadda",
     {OptionControl::AllowShadda, false},
     "a shadda of the query must be in the text"},
    {"--no-dagger-alef",
     {OptionControl::AllowDaggerAlef, false},
     "a dagger alef of the query must be in the text"},
    {"--ignore-spaces", {OptionControl::IgnoreSpaces, true}, "spaces do not count"},
    {"--numbers", {OptionControl::NumberSearch, true}, "the query is a search by numbers"},
    {"--word-group",
     {OptionControl::StarIsWordGroup, true},
     "a * between spaces may stand for several words"},
    {"--any",
     {OptionControl::AllElementsTogether, false},
     "a verse needs only one of the . elements"},
    {"--between",
     {OptionControl::BetweenVerses, true},
     "also the hits that run across the ends of verses (or surahs)"},
};

// The unification boxes --unify ticks, by name.
const std::pair<const char*, OptionControl> kUnifications[] = {
    {"alefs", OptionControl::UnifyAlefs}, {"hamzas", OptionControl::UnifyHamzas},
    {"yaas", OptionControl::UnifyYaas},   {"haas", OptionControl::UnifyHaas},
    {"waws", OptionControl::UnifyWaws},
};

// "alefs,hamzas": every name one of the unifications.
CLI::Validator unificationList() {
    // Splits on commas and needs every piece to be a known name. For example, "alefs,waws" passes,
    // "alefs,,waws" fails on the empty name, and an empty value fails because it yields no name.
    // Returning an empty string means the value passes.
    return CLI::Validator(
        [](std::string& list) -> std::string {
            std::stringstream in(list);
            bool any = false;
            for (std::string name; std::getline(in, name, ',');) {
                any = true;
                bool known = false;
                for (const auto& [word, box] : kUnifications)
                    known = known || name == word;
                if (!known)
                    return "takes alefs, hamzas, yaas, haas and waws, not '" + name + "'";
            }
            return any ? "" : "needs at least one name";
        },
        "");
}

// A click on the panel and how the command line spelt it.
struct Click {
    OptionClick click;
    // The spelling shown in refusal messages, such as "--unify hamzas" or "--mode 3".
    std::string spelt;
};

// Why the panel does not allow a pair of clicks.
std::string refusalReason(const Click& refused, const Click& by) {
    // Only two reasons are written: one when the blocking click is --exact, and the other for any
    // other blocking click.
    const bool exact = by.click.control == OptionControl::Exact;
    return refused.spelt + " cannot be used with " + by.spelt + ": " +
           (exact ? "ticking \"مطابق\" (exact) clears and disables the shadda, dagger-alef and "
                    "unification boxes"
                  : "ticking \"بين الآيات/السور\" (between) disables the search in the table");
}

} // namespace

void addSearchOptions(CLI::App& app, SearchInput& input, SearchParts parts) {
    // The app and option pointers are kept so options() can read the parse order after parsing.
    input.app_ = &app;
    // TakeAll keeps every --mode given, since each is a separate click and a later one can undo an
    // earlier one.
    input.mode_ =
        app.add_option("--mode", "where a hit stands: 0 anywhere, 1 begins a word, 2 ends a word, "
                                 "3 whole word, 4-6 with extra letters before, after, or both")
            ->type_name("0..6")
            ->check(oneOf({"0", "1", "2", "3", "4", "5", "6"}, "0..6"))
            ->default_str("0")
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
            ->group(kSearchGroup);
    // disable_flag_override refuses forms like --exact=false, so each occurrence of a flag is a
    // single click of its box.
    for (const FlagClick& f : kFlagClicks)
        input.flags_.push_back(
            {app.add_flag(f.name, f.description)->disable_flag_override()->group(kSearchGroup),
             f.click});
    // Also TakeAll: each --unify occurrence keeps its own list, read by occurrence in options().
    input.unify_ =
        app.add_option("--unify", "the letters searched as one: alefs, hamzas, yaas, haas, waws "
                                  "(a comma-separated list)")
            ->type_name("alefs,hamzas,yaas,haas,waws")
            ->check(unificationList())
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
            ->group(kSearchGroup);
    // Added only when the command asks for it; otherwise input.surahs stays false.
    if (parts.surahs)
        addFlag(app, "--surahs", input.surahs, "search the 114 surah texts instead of the verses")
            ->group(kSearchGroup);
    app.add_option("--then", input.thenQueries,
                   "search the rows the query before left, as Ctrl+Enter does")
        ->type_name("QUERY")
        ->allow_extra_args(false)
        ->group(kSearchGroup);
}

SearchOptions SearchInput::options() const {
    // The clicks in the order the command line gives them.
    std::vector<Click> clicks;
    std::map<const CLI::Option*, std::size_t> seen;
    // parse_order lists an option once per occurrence, so seen counts earlier occurrences and
    // indexes its results. For example, --mode 3 --exact --mode 1 reads mode result 0, then
    // --exact, then mode result 1, giving the clicks --mode 3, --exact, --mode 1.
    for (const CLI::Option* option : app_->parse_order()) {
        const std::size_t occurrence = seen[option]++;
        if (option == mode_) {
            const std::string& value = option->results().at(occurrence);
            OptionClick radio;
            radio.independence = true;
            // The oneOf check keeps the value a single digit from 0 to 6, so its first character
            // gives the mode.
            radio.mode = value[0] - '0';
            clicks.push_back({radio, "--mode " + value});
        } else if (option == unify_) {
            // Each name in one --unify is its own click, in list order; unificationList already
            // refused unknown names.
            std::stringstream in(option->results().at(occurrence));
            for (std::string name; std::getline(in, name, ',');)
                for (const auto& [word, box] : kUnifications)
                    if (name == word)
                        clicks.push_back({{box, true}, "--unify " + name});
        } else {
            // Options that are no flag click, such as the corpus, output or --then options, match
            // nothing and add no click.
            for (const ClickOption& f : flags_)
                if (f.option == option)
                    clicks.push_back({f.click, optionName(*option)});
        }
    }
    std::vector<OptionClick> panel;
    for (const Click& c : clicks)
        panel.push_back(c.click);
    SearchOptions search;
    // The refusal's click and by are indices into panel, which are also indices into clicks
    // because both lists share one order.
    if (const auto refusal = ApplyOptionClicks(search, panel))
        throw UsageError(refusalReason(clicks[refusal->click], clicks[refusal->by]));
    return search;
}

SearchOutcome SearchInput::run(Session& session, const SearchOptions& options,
                               const std::string& query) const {
    // The options replace the session's whole search options; surahs are shown before the first
    // search so it searches the surah rows.
    session.searchOptions() = options;
    if (surahs)
        session.table().ShowAllSurahs();
    session.searchState().searchBoxText = utf8ToUtf16(query);
    SearchOutcome outcome = SearchButton(session);
    for (const std::string& next : thenQueries) {
        // A --then runs only when the search before it ran and left rows; otherwise the outcome
        // returned is that of the last search run.
        if (!outcome.text.searched || session.table().isEmpty())
            break;
        session.searchState().searchBoxText = utf8ToUtf16(next);
        outcome = SearchButton(session, true);
    }
    return outcome;
}

} // namespace mizwar::cli
