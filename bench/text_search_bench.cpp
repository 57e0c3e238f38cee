// The text search over the whole real text: one benchmark per typical query (letters, words,
// phrases, stars, classes, elements, exclusions, whole-word modes), each testing all 6,236 verses
// as the search command does, and the full command with the table fill.

#include "corpus/corpus_store.h"
#include "search/search_options.h"
#include "search/text_search.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "silent_prompts.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace mizwar;

const CorpusStore& corpus() {
    static const CorpusStore store = CorpusStore::fromEmbeddedData();
    return store;
}

struct Query {
    const char* name;
    const char16_t* text;
    void (*setOptions)(SearchOptions&);
};

void none(SearchOptions&) {}
void wholeWord(SearchOptions& o) {
    o.IndependenceMode.set(3);
}
void beginsWith(SearchOptions& o) {
    o.IndependenceMode.set(1);
}
void exact(SearchOptions& o) {
    o.Exact.set(true);
}
void unifyAlefs(SearchOptions& o) {
    o.UnifyAlefs.set(true);
    o.UnifyHamzas.set(true);
}
void ignoreSpaces(SearchOptions& o) {
    o.IgnoreSpaces.set(true);
}
void anyElement(SearchOptions& o) {
    o.AllElementsTogether = false;
}

const Query kQueries[] = {
    {"letter", u"ك", none},
    {"word", u"كتب", none},
    {"word_common", u"لله", none},
    {"phrase", u"قال رب", none},
    {"star_end", u"كت*", none},
    {"star_inside", u"م*ون", none},
    {"any_letter", u"ك؟ب", none},
    {"class", u"(كق)ال", none},
    {"letter_symbol", u":ال", none},
    {"marks", u"كَتَبَ", none},
    {"mark_class", u"ك^ت", none},
    {"elements_all", u"كتب.قال", none},
    {"elements_any", u"موسى.فرعون.هرون", anyElement},
    {"exclusion", u"كتب-قال", none},
    {"leading_exclusion", u"-لله", none},
    {"count_condition", u">2من", none},
    {"whole_word", u"من", wholeWord},
    {"begins_with", u"ال", beginsWith},
    {"exact", u"كتب", exact},
    {"unified_alefs_ignore_spaces", u"انالله",
     [](SearchOptions& o) {
         unifyAlefs(o);
         ignoreSpaces(o);
     }},
};

void BM_TextSearcher(benchmark::State& state, const Query& q) {
    const auto& lines = corpus().ActiveLines();
    SearchOptions options;
    q.setOptions(options);
    TextSearcher searcher(q.text, options);
    MatchState match;
    long long accepted = 0;
    for (auto _ : state) {
        accepted = 0;
        for (const std::u16string& line : lines)
            accepted += searcher.test(line, match).accepted;
        benchmark::DoNotOptimize(accepted);
    }
    state.counters["rows"] = static_cast<double>(accepted);
}

// The whole search command: the rows tested and written into the verse table, the table's
// information line and the display of the first row.
void BM_SearchCommand(benchmark::State& state) {
    bench::SilentPrompts prompts;
    Session session(Settings{}, prompts, corpus());
    session.searchState().searchBoxText = u"كتب";
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchButton(session).text.rowsAdded);
}

const bool registered = [] {
    for (const Query& q : kQueries)
        benchmark::RegisterBenchmark((std::string("TextSearch/") + q.name).c_str(),
                                     [&q](benchmark::State& s) { BM_TextSearcher(s, q); })
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("TextSearch/command_with_table_fill", BM_SearchCommand)
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
