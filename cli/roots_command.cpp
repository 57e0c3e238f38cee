// mizwar-cli roots QUERY [--mode 1..10|12] [--surahs] [--between] [--entries tags|roots]
//                 [--then QUERY ...] [--list words|roots|tags] [--rendering 1..6]
//                 [--waw merged|separated] [--basmala] [--ma 1|2|3] [--json]
// Runs a query of the root state (roots, prefixes, suffixes, codes of the tag strings) over every
// verse (or surah) and prints the accepted rows: VerseNo, S:V, the mode's count and the words it
// took (column 11: each word's index in the verse and its colour letter). Each --then searches
// the rows the query before left. With --list, the last query lists the words (roots, tag
// strings) it takes instead, each with its occurrences.

#include "base/utf.h"
#include "command.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "counting/number_text.h"
#include "notice_prompts.h"
#include "roots/root_listing.h"
#include "session/root_commands.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "table/verse_table.h"
#include "verse_spec.h"

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

const std::string kUsage =
    std::string("roots QUERY ") + kCorpusOptionsUsage +
    " [--mode 1..10|12] [--surahs] [--between] [--entries tags|roots] [--then QUERY ...]"
    " [--list words|roots|tags] [--json]"
    "   the verses (or surahs) whose words carry roots, affixes or codes";

int badUsage(CommandContext& ctx, const std::string& why) {
    ctx.err << "mizwar-cli roots: " << why << "\nusage: mizwar-cli " << kUsage << "\n";
    return kBadUsage;
}

std::string toUtf8(std::u16string_view s) {
    return utf16ToUtf8(std::u16string(s));
}

// A sentence of the program for stderr: its line break ("\r" in the message window) as a new line.
std::string sentence(std::u16string s) {
    for (char16_t& c : s)
        if (c == u'\r')
            c = u'\n';
    return utf16ToUtf8(s);
}

int printListing(CommandContext& ctx, const RootListing& listing, const std::string& query,
                 bool json) {
    if (!json) {
        for (const ListedElement& e : listing.elements)
            ctx.out << e.order << "\t" << toUtf8(e.element) << "\t" << e.measure << "\t"
                    << e.repetition << "\n";
        ctx.out << "total\t" << listing.elements.size() << " elements\t" << listing.totalOccurrences
                << " occurrences\n";
        return kOk;
    }
    ctx.out << "{\"query\":" << jsonString(query)
            << ",\"caption\":" << jsonString(toUtf8(listing.caption))
            << ",\"totals_line\":" << jsonString(toUtf8(listing.totalsLine)) << ",\"elements\":[";
    bool first = true;
    for (const ListedElement& e : listing.elements) {
        ctx.out << (first ? "" : ",") << "{\"order\":" << e.order
                << ",\"element\":" << jsonString(toUtf8(e.element)) << ",\"measure\":" << e.measure
                << ",\"repetition\":" << e.repetition << "}";
        first = false;
    }
    ctx.out << "],\"total_elements\":" << listing.elements.size()
            << ",\"total_occurrences\":" << listing.totalOccurrences << "}\n";
    return kOk;
}

int runRoots(CommandContext& ctx) {
    CorpusOptions corpusOptions;
    std::vector<std::string> queries;
    bool json = false, surahs = false, between = false;
    int mode = 1, entryKind = 0;
    std::optional<RootListingKind> list;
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
        if (a == "--json") {
            json = true;
        } else if (a == "--surahs") {
            surahs = true;
        } else if (a == "--between") {
            between = true;
        } else if (a == "--mode" || a == "--then" || a == "--list" || a == "--entries") {
            if (i + 1 >= ctx.args.size())
                return badUsage(ctx, a + " needs a value");
            const std::string& value = ctx.args[++i];
            if (a == "--mode") {
                const int m = value.size() <= 2 && !value.empty() &&
                                      value.find_first_not_of("0123456789") == std::string::npos
                                  ? std::stoi(value)
                                  : 0;
                if (!isRootMode(m))
                    return badUsage(ctx, "--mode is one of 1..10 and 12, not '" + value + "'");
                mode = m;
            } else if (a == "--then") {
                if (queries.empty())
                    return badUsage(ctx, "--then comes after the first query");
                queries.push_back(value);
            } else if (a == "--entries") {
                if (value != "tags" && value != "roots")
                    return badUsage(ctx, "--entries is tags or roots, not '" + value + "'");
                entryKind = value == "roots" ? 1 : 0;
            } else if (value == "words") {
                list = RootListingKind::Words;
            } else if (value == "roots") {
                list = RootListingKind::Roots;
            } else if (value == "tags") {
                list = RootListingKind::Tags;
            } else {
                return badUsage(ctx, "--list is words, roots or tags, not '" + value + "'");
            }
        } else if (a.size() > 2 && a[0] == '-' && a[1] == '-') {
            return badUsage(ctx, "unknown option '" + a + "'");
        } else if (!queries.empty()) {
            return badUsage(ctx,
                            "one query only; put a query with spaces in quotes, or use --then");
        } else {
            queries.push_back(a);
        }
    }
    if (queries.empty())
        return badUsage(ctx, "no query given");
    if (list && entryKind == 1)
        return badUsage(ctx,
                        "--list matches the tag strings; it cannot be used with --entries roots");
    if (const std::string problem = checkCorpusOptions(corpusOptions); !problem.empty())
        return badUsage(ctx, problem);

    NoticePrompts prompts;
    Session session(Settings{}, prompts, CorpusStore::fromEmbeddedData(corpusOptions));
    if (!ToggleRootState(session))
        return badUsage(ctx, "the root search needs the word division of the Uthmani text: "
                             "--rendering 1 to 4 and --ma 3");
    session.roots().chooseMode(mode);
    session.searchOptions().BetweenVerses = between;
    if (surahs)
        session.table().ShowAllSurahs();

    const auto refused = [&] {
        for (const auto& n : prompts.notices)
            ctx.err << sentence(n) << "\n";
        return kRefused;
    };
    // The queries before the last one (all of them without --list) fill the table, each from the
    // rows the one before left.
    const std::size_t searched = list ? queries.size() - 1 : queries.size();
    SearchOutcome outcome;
    for (std::size_t k = 0; k < searched; ++k) {
        session.searchState().searchBoxText = utf8ToUtf16(queries[k]);
        outcome = RunSearch(session, session.searchState().searchBoxText, k > 0, 0, 0, entryKind);
        if (!outcome.text.searched)
            return refused();
        if (session.table().isEmpty())
            break;
    }
    if (list) {
        RootRows rows;
        rows.unit = session.table().mode();
        if (searched > 0) {
            rows.all = false;
            const VerseTable& table = session.table();
            if (!table.isEmpty())
                for (const ResultRow& r : table.rows())
                    rows.numbers.push_back(
                        static_cast<int>(DigitsToInt(r[numberColumn(table.mode())])));
        }
        const RootListing listing =
            RunRootListing(session.corpus(), utf8ToUtf16(queries.back()), mode, *list, rows,
                           between, session.corpus().countingOptions());
        if (!listing.refusal.empty()) {
            ctx.err << sentence(listing.refusal) << "\n";
            return kRefused;
        }
        return printListing(ctx, listing, queries.back(), json);
    }
    for (const auto& n : prompts.notices)
        ctx.err << sentence(n) << "\n";

    const VerseTable& table = session.table();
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
            const std::string words = utf16ToUtf8(r[col::Hits]);
            if (json)
                body << (rows ? "," : "") << "{\"" << (surahs ? "surah" : "verse_no") << "\":" << n
                     << ",\"" << (surahs ? "label" : "reference") << "\":" << jsonString(where)
                     << ",\"hits\":" << count << ",\"words\":" << jsonString(words) << "}";
            else
                body << n << "\t" << where << "\t" << count << "\t" << words << "\n";
            ++rows;
        }
    }
    const auto& betweenRows = session.searchState().betweenVerses.rows;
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
    ctx.out << "{\"query\":" << jsonString(queries.front()) << ",\"mode\":" << mode
            << ",\"unit\":\"" << (surahs ? "surahs" : "verses") << "\",\"rows\":[" << body.str()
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

const CommandRegistration registration{Command{"roots", kUsage, runRoots}};

} // namespace
} // namespace mizwar::cli
