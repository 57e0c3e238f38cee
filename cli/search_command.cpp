// mizwar-cli search QUERY [--rendering 1..6] [--waw merged|separated] [--basmala] [--ma 1|2|3]
//                  [--mode 0..6] [--exact] [--no-shadda] [--no-dagger-alef]
//                  [--unify alefs,hamzas,yaas,haas,waws] [--ignore-spaces] [--numbers]
//                  [--word-group] [--any] [--surahs] [--between] [--then QUERY ...] [--json]
//                  [--timing]
// Runs the search box's search over every verse (or surah) and prints the accepted rows. The
// options are clicks on the search options panel, made in the order given, so the command line
// searches exactly as the program does; each --then searches the rows the previous query left.

#include "base/utf.h"
#include "command.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "counting/number_text.h"
#include "notice_prompts.h"
#include "search/option_clicks.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "table/verse_table.h"
#include "verse_spec.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

const std::string kUsage =
    std::string("search QUERY ") + kCorpusOptionsUsage +
    " [--mode 0..6] [--exact] [--no-shadda] [--no-dagger-alef]"
    " [--unify alefs,hamzas,yaas,haas,waws] [--ignore-spaces] [--numbers] [--word-group] [--any]"
    " [--surahs] [--between] [--then QUERY ...] [--json] [--timing]"
    "   the verses (or surahs) a query finds";

int badUsage(CommandContext& ctx, const std::string& why) {
    ctx.err << "mizwar-cli search: " << why << "\nusage: mizwar-cli " << kUsage << "\n";
    return kBadUsage;
}

// A click on the panel and how the command line spelt it.
struct Click {
    OptionClick click;
    std::string spelt;
};

// Ticks the unification boxes named in a comma-separated list.
bool takeUnify(const std::string& list, std::vector<Click>& clicks, std::string& error) {
    std::stringstream in(list);
    std::string name;
    bool any = false;
    while (std::getline(in, name, ',')) {
        any = true;
        OptionControl box;
        if (name == "alefs")
            box = OptionControl::UnifyAlefs;
        else if (name == "hamzas")
            box = OptionControl::UnifyHamzas;
        else if (name == "yaas")
            box = OptionControl::UnifyYaas;
        else if (name == "haas")
            box = OptionControl::UnifyHaas;
        else if (name == "waws")
            box = OptionControl::UnifyWaws;
        else {
            error = "--unify takes alefs, hamzas, yaas, haas and waws, not '" + name + "'";
            return false;
        }
        clicks.push_back({{box, true}, "--unify " + name});
    }
    if (!any)
        error = "--unify needs at least one name";
    return any;
}

// The check boxes that a flag ticks (or, for the allowances, clears).
const std::pair<const char*, OptionClick> kFlagClicks[] = {
    {"--exact", {OptionControl::Exact, true}},
    {"--no-shadda", {OptionControl::AllowShadda, false}},
    {"--no-dagger-alef", {OptionControl::AllowDaggerAlef, false}},
    {"--ignore-spaces", {OptionControl::IgnoreSpaces, true}},
    {"--numbers", {OptionControl::NumberSearch, true}},
    {"--word-group", {OptionControl::StarIsWordGroup, true}},
    {"--any", {OptionControl::AllElementsTogether, false}},
    {"--between", {OptionControl::BetweenVerses, true}},
};

// Why the panel does not allow a pair of clicks.
std::string refusalReason(const Click& refused, const Click& by) {
    const bool exact = by.click.control == OptionControl::Exact;
    return refused.spelt + " cannot be used with " + by.spelt + ": " +
           (exact ? "ticking \"مطابق\" (exact) clears and disables the shadda, dagger-alef and "
                    "unification boxes"
                  : "ticking \"بين الآيات/السور\" (between) disables the search in the table");
}

int runSearch(CommandContext& ctx) {
    CorpusOptions corpusOptions;
    SearchOptions search;
    std::vector<Click> clicks;
    std::vector<std::string> thenQueries;
    bool json = false, surahs = false, between = false;
    std::optional<std::string> query;
    bool timing = false;
    for (std::size_t i = 0; i < ctx.args.size(); ++i) {
        const std::string& a = ctx.args[i];
        std::string error;
        switch (takeCorpusOption(ctx.args, i, corpusOptions, error)) {
        case OptionParse::Taken:
            continue;
        case OptionParse::Bad:
            return badUsage(ctx, error);
        case OptionParse::NotCorpusOption:
            break;
        }
        const auto flag = std::find_if(std::begin(kFlagClicks), std::end(kFlagClicks),
                                       [&](const auto& f) { return a == f.first; });
        if (flag != std::end(kFlagClicks)) {
            clicks.push_back({flag->second, a});
        } else if (a == "--json") {
            json = true;
        } else if (a == "--timing") {
            timing = true;
        } else if (a == "--surahs") {
            surahs = true;
        } else if (a == "--mode" || a == "--unify" || a == "--then") {
            if (i + 1 >= ctx.args.size())
                return badUsage(ctx, a + " needs a value");
            const std::string& value = ctx.args[++i];
            if (a == "--mode") {
                if (value.size() != 1 || value[0] < '0' || value[0] > '6')
                    return badUsage(ctx, "--mode is one of 0..6, not '" + value + "'");
                OptionClick radio;
                radio.independence = true;
                radio.mode = value[0] - '0';
                clicks.push_back({radio, a + " " + value});
            } else if (a == "--then") {
                thenQueries.push_back(value);
            } else if (!takeUnify(value, clicks, error)) {
                return badUsage(ctx, error);
            }
        } else if (!a.empty() && a[0] == '-' && a.size() > 2 && a[1] == '-') {
            return badUsage(ctx, "unknown option '" + a + "'");
        } else if (query) {
            return badUsage(ctx, "one query only; put a query with spaces in quotes");
        } else {
            query = a;
        }
    }
    if (!query)
        return badUsage(ctx, "no query given");
    {
        std::vector<OptionClick> panel;
        for (const Click& c : clicks)
            panel.push_back(c.click);
        if (const auto refusal = ApplyOptionClicks(search, panel))
            return badUsage(ctx, refusalReason(clicks[refusal->click], clicks[refusal->by]));
    }
    between = search.BetweenVerses;
    if (const std::string problem = checkCorpusOptions(corpusOptions); !problem.empty())
        return badUsage(ctx, problem);

    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    NoticePrompts prompts;
    Session session(Settings{}, prompts, CorpusStore::fromEmbeddedData(corpusOptions));
    session.searchOptions() = search;
    if (surahs)
        session.table().ShowAllSurahs();
    session.searchState().searchBoxText = utf8ToUtf16(*query);
    const auto corpusReady = Clock::now();
    SearchOutcome outcome = SearchButton(session);
    // Each further query searches the rows the one before left, as Ctrl+Enter does.
    for (const std::string& next : thenQueries) {
        if (!outcome.text.searched || session.table().isEmpty())
            break;
        session.searchState().searchBoxText = utf8ToUtf16(next);
        outcome = SearchButton(session, true);
    }
    if (timing) {
        // For the speed comparisons: the start-up and the search itself, apart.
        const auto ms = [](Clock::duration d) {
            return std::chrono::duration<double, std::milli>(d).count();
        };
        ctx.err << "corpus ready\t" << ms(corpusReady - started) << " ms\nsearch\t"
                << ms(Clock::now() - corpusReady) << " ms\n";
    }
    for (const auto& n : prompts.notices)
        ctx.err << utf16ToUtf8(n) << "\n";
    if (!outcome.text.searched)
        return kRefused;

    const VerseTable& table = session.table();
    const auto& betweenRows = session.searchState().betweenVerses.rows;
    long long hits = 0;
    int rows = 0;
    std::ostringstream body;
    if (!table.isEmpty()) {
        for (const ResultRow& r : table.rows()) {
            const long long n = DigitsToInt(r[numberColumn(table.mode())]);
            const long long count = DigitsToInt(r[col::Repetition]);
            hits += count;
            const std::string where =
                surahs ? utf16ToUtf8(CorpusTables::surahLabelOfSurah(static_cast<int>(n)))
                       : verseLabel(static_cast<int>(n));
            if (json)
                body << (rows ? "," : "") << "{\"" << (surahs ? "surah" : "verse_no") << "\":" << n
                     << ",\"" << (surahs ? "label" : "reference") << "\":" << jsonString(where)
                     << ",\"hits\":" << count << "}";
            else
                body << n << "\t" << where << "\t" << count << "\n";
            ++rows;
        }
    }
    const int betweenCount = outcome.text.betweenVerses;
    if (!json) {
        ctx.out << body.str();
        if (between)
            for (const auto& b : betweenRows)
                ctx.out << "between\t" << verseLabel(b.firstVerse) << "\t"
                        << verseLabel(b.lastVerse) << "\n";
        ctx.out << "total\t" << rows << (surahs ? " surahs" : " verses") << "\t" << hits << " hits";
        if (between)
            ctx.out << "\t" << betweenCount << " between";
        ctx.out << "\n";
        return kOk;
    }
    ctx.out << "{\"query\":" << jsonString(*query) << ",\"unit\":\""
            << (surahs ? "surahs" : "verses") << "\",\"rows\":[" << body.str()
            << "],\"total_rows\":" << rows << ",\"total_hits\":" << hits;
    if (between) {
        ctx.out << ",\"between\":[";
        bool first = true;
        for (const auto& b : betweenRows) {
            ctx.out << (first ? "" : ",") << "{\"from\":" << jsonString(verseLabel(b.firstVerse))
                    << ",\"to\":" << jsonString(verseLabel(b.lastVerse)) << "}";
            first = false;
        }
        ctx.out << "]";
    }
    ctx.out << "}\n";
    return kOk;
}

const CommandRegistration registration{Command{"search", kUsage, runSearch}};

} // namespace
} // namespace mizwar::cli
