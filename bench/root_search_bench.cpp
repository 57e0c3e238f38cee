// The root search over the whole real text: one root, a block mode of three items, «*», and
// the word listing of «*»; the first three as the search command runs them (all 6,236 verses,
// without the table fill), so that they compare with the text search's benchmarks.

#include "corpus/corpus_store.h"
#include "roots/root_listing.h"
#include "roots/root_search.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mizwar;

const CorpusStore& corpus() {
    static const CorpusStore store = CorpusStore::fromEmbeddedData();
    return store;
}

void runQuery(benchmark::State& state, const char16_t* query, int mode) {
    const CorpusStore& c = corpus();
    RootQueryOptions options;
    options.mode = mode;
    std::size_t rows = 0;
    for (auto _ : state) {
        const RootQueryResult r = RunRootQuery(c, query, options);
        rows = r.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_RootOneRoot(benchmark::State& state) {
    runQuery(state, u"رحم", 1);
}
void BM_RootThreeItemBlocks(benchmark::State& state) {
    runQuery(state, u"قول رحم علم", 5);
}
void BM_RootAnyWord(benchmark::State& state) {
    runQuery(state, u"*", 1);
}
void BM_RootListingAnyWord(benchmark::State& state) {
    const CorpusStore& c = corpus();
    std::size_t elements = 0;
    for (auto _ : state) {
        const RootListing l =
            RunRootListing(c, u"*", 1, RootListingKind::Words, {}, false, c.countingOptions());
        elements = l.elements.size();
        benchmark::DoNotOptimize(elements);
    }
    state.counters["elements"] = static_cast<double>(elements);
}

BENCHMARK(BM_RootOneRoot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RootThreeItemBlocks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RootAnyWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RootListingAnyWord)->Unit(benchmark::kMillisecond);

} // namespace
