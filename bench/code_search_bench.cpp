// Code queries over the whole real text, beside one root (the goal: a code as fast as a root):
// a common code, a compound code of one word, a code with an exclusion and the place of هَا.

#include "corpus/corpus_store.h"
#include "roots/root_search.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mizwar;

const CorpusStore& corpus() {
    static const CorpusStore store = CorpusStore::fromEmbeddedData();
    return store;
}

void runQuery(benchmark::State& state, const char16_t* query) {
    const CorpusStore& c = corpus();
    std::size_t rows = 0;
    for (auto _ : state) {
        const RootQueryResult r = RunRootQuery(c, query, RootQueryOptions{});
        rows = r.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_CodeSearchRoot(benchmark::State& state) {
    runQuery(state, u"قول");
}
void BM_CodeSearchOneCode(benchmark::State& state) {
    runQuery(state, u"ضع");
}
void BM_CodeSearchCompound(benchmark::State& state) {
    runQuery(state, u"رح.فع.ضع");
}
void BM_CodeSearchExclusion(benchmark::State& state) {
    runQuery(state, u"مت1-ضم1");
}
void BM_CodeSearchPrefixHa(benchmark::State& state) {
    runQuery(state, u"هَا.سق");
}

BENCHMARK(BM_CodeSearchRoot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodeSearchOneCode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodeSearchCompound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodeSearchExclusion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodeSearchPrefixHa)->Unit(benchmark::kMillisecond);

} // namespace
