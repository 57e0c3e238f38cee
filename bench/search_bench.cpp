// The matcher over every verse of the carried text and over the whole text as one string, for
// the query shapes users type most and for the shapes that scan far; beside each, the nearest
// PCRE2-JIT expression over the same texts and the ratio of the two times (x_pcre2).

#include "corpus/corpus_store.h"
#include "pcre2_scan.h"
#include "search/compiled_query.h"
#include "search/pattern_matcher.h"
#include "search/search_options.h"
#include "search_shapes.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace mizwar;
using mizwar::bench::kQueries;
using mizwar::bench::Query;

// The carried text as the program searches it: the 6,236 active lines of the default rendering
// and `WholeText`, the lines joined by spaces (about 700,000 characters).
const CorpusStore& corpus() {
    static const CorpusStore store = CorpusStore::fromEmbeddedData();
    return store;
}

const std::vector<std::u16string>& lines() {
    return corpus().ActiveLines();
}

const std::u16string& wholeText() {
    return corpus().WholeText();
}

// Times the nearest PCRE2-JIT expression over the same texts in the same run and writes its
// milliseconds, its match count and the ratio of the matcher's time to it as counters (both in
// thread time, like the CPU column).
template <typename Texts>
void comparePcre2(benchmark::State& state, const Query& query, const Texts& texts, double oursMs) {
    state.SetLabel(query.shape);
    if (!query.pcre2)
        return;
    const mizwar::bench::Pcre2Scan scan(query.pcre2);
    long long matches = 0;
    const double pcreMs = mizwar::bench::bestMilliseconds([&] {
        matches = 0;
        for (const std::u16string& text : texts)
            matches += scan.count(text);
        benchmark::DoNotOptimize(matches);
    });
    state.counters["pcre2_ms"] = pcreMs;
    state.counters["pcre2_hits"] = static_cast<double>(matches);
    state.counters["x_pcre2"] = oursMs / pcreMs;
}

// Thread milliseconds per iteration since `start` (a threadMilliseconds() reading).
double millisecondsSince(double start, benchmark::IterationCount n) {
    return (mizwar::bench::threadMilliseconds() - start) / static_cast<double>(n);
}

void overLines(benchmark::State& state) {
    const Query& query = kQueries[state.range(0)];
    CompiledQuery q;
    const std::u16string pattern = CompileQuery(query.text, query.options, q);
    MatchState st;
    long long hits = 0;
    const double start = mizwar::bench::threadMilliseconds();
    for (auto _ : state) {
        hits = 0;
        for (const auto& line : lines()) {
            st.HitList.clear();
            hits += CountPatternHits(pattern, line, false, 1, 0, query.options, q, st);
        }
        benchmark::DoNotOptimize(hits);
    }
    const double oursMs = millisecondsSince(start, state.iterations());
    state.counters["hits"] = static_cast<double>(hits);
    comparePcre2(state, query, lines(), oursMs);
}

void overWholeText(benchmark::State& state) {
    const Query& query = kQueries[state.range(0)];
    CompiledQuery q;
    const std::u16string pattern = CompileQuery(query.text, query.options, q);
    MatchState st;
    int hits = 0;
    const double start = mizwar::bench::threadMilliseconds();
    for (auto _ : state) {
        hits = CountPatternHits(pattern, wholeText(), false, 1, 0, query.options, q, st);
        benchmark::DoNotOptimize(hits);
    }
    const double oursMs = millisecondsSince(start, state.iterations());
    state.counters["hits"] = hits;
    state.counters["chars"] = static_cast<double>(wholeText().size());
    comparePcre2(state, query, std::vector<std::u16string>{wholeText()}, oursMs);
}

BENCHMARK(overLines)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);
BENCHMARK(overWholeText)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

} // namespace
