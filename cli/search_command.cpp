// mizwar-cli search QUERY: runs the search box's search over every verse (or surah) and prints the
// accepted rows; the options are clicks on the search options panel, made in the order given.

#include "base/utf.h"
#include "command.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "counting/number_text.h"
#include "notice_prompts.h"
#include "output_options.h"
#include "search_option_group.h"
#include "session/session.h"
#include "table/verse_table.h"
#include "verse_spec.h"

#include <chrono>
#include <memory>
#include <ostream>
#include <string>

namespace mizwar::cli {
namespace {

struct SearchRequest {
    std::string query;
    CorpusOptions corpus;
    SearchInput search;
    OutputOptions output;
};

int runSearch(CommandContext& ctx, const SearchRequest& request) {
    const SearchOptions options = request.search.options();
    checkCorpusOptions(request.corpus);
    const bool surahs = request.search.surahs;

    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    NoticePrompts prompts;
    Session session(Settings{}, prompts, CorpusStore::fromEmbeddedData(request.corpus));
    const auto corpusReady = Clock::now();
    const SearchOutcome outcome = request.search.run(session, options, request.query);
    if (request.output.timing) {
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
    const bool between = options.BetweenVerses;
    const auto& betweenRows = session.searchState().betweenVerses.rows;
    long long hits = 0;
    Json rows = Json::array();
    std::string lines;
    if (!table.isEmpty()) {
        for (const ResultRow& r : table.rows()) {
            const long long n = DigitsToInt(r[numberColumn(table.mode())]);
            const long long count = DigitsToInt(r[col::Repetition]);
            hits += count;
            const std::string where =
                surahs ? utf16ToUtf8(CorpusTables::surahLabelOfSurah(static_cast<int>(n)))
                       : verseLabel(static_cast<int>(n));
            rows.push_back({{surahs ? "surah" : "verse_no", n},
                            {surahs ? "label" : "reference", where},
                            {"hits", count}});
            lines += std::to_string(n) + "\t" + where + "\t" + std::to_string(count) + "\n";
        }
    }
    const int betweenCount = outcome.text.betweenVerses;
    if (!request.output.json) {
        ctx.out << lines;
        if (between)
            for (const auto& b : betweenRows)
                ctx.out << "between\t" << verseLabel(b.firstVerse) << "\t"
                        << verseLabel(b.lastVerse) << "\n";
        ctx.out << "total\t" << rows.size() << (surahs ? " surahs" : " verses") << "\t" << hits
                << " hits";
        if (between)
            ctx.out << "\t" << betweenCount << " between";
        ctx.out << "\n";
        return kOk;
    }
    Json doc = {{"query", request.query},
                {"unit", surahs ? "surahs" : "verses"},
                {"rows", rows},
                {"total_rows", rows.size()},
                {"total_hits", hits}};
    if (between) {
        Json spans = Json::array();
        for (const auto& b : betweenRows)
            spans.push_back({{"from", verseLabel(b.firstVerse)}, {"to", verseLabel(b.lastVerse)}});
        doc["between"] = spans;
    }
    writeJson(ctx.out, doc);
    return kOk;
}

CommandRun defineSearch(CLI::App& app) {
    auto request = std::make_shared<SearchRequest>();
    app.add_option("QUERY", request->query, "the query, as written in the search box")->required();
    addCorpusOptions(app, request->corpus);
    addSearchOptions(app, request->search);
    addOutputOptions(app, request->output, true);
    return runWith(request, runSearch);
}

const CommandRegistration registration{
    {"search", "the verses (or surahs) a query finds, with the number of hits in each",
     "mizwar-cli search \"قال\" --mode 3 --then \"موسى\"", defineSearch}};

} // namespace
} // namespace mizwar::cli
