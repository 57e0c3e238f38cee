// The corpus: building it from the embedded data at start, and the option switches that rebuild
// its lines and indexes.

#include "corpus/corpus_store.h"

#include <benchmark/benchmark.h>

namespace {

using mizwar::CorpusStore;
using mizwar::TextRendering;
using mizwar::WawMode;

// Building the store from the data, decoded once before (the decoding is measured beside the
// carried data).
void BM_BuildCorpusFromEmbeddedData(benchmark::State& state) {
    for (auto _ : state) {
        CorpusStore store = CorpusStore::fromEmbeddedData();
        benchmark::DoNotOptimize(store.WholeText().data());
    }
}
BENCHMARK(BM_BuildCorpusFromEmbeddedData)->Unit(benchmark::kMillisecond);

// One switch away from the Uthmani text and one back, each with its index rebuild.
void BM_SwitchRendering(benchmark::State& state) {
    const auto other = static_cast<TextRendering>(u'0' + state.range(0));
    CorpusStore store = CorpusStore::fromEmbeddedData();
    for (auto _ : state) {
        store.SetRendering(other);
        store.SetRendering(TextRendering::Uthmani);
        benchmark::DoNotOptimize(store.WholeText().data());
    }
}
BENCHMARK(BM_SwitchRendering)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond);

void BM_SwitchWawMode(benchmark::State& state) {
    CorpusStore store = CorpusStore::fromEmbeddedData();
    for (auto _ : state) {
        store.SetWawMode(WawMode::Separated);
        store.SetWawMode(WawMode::Merged);
        benchmark::DoNotOptimize(store.WholeText().data());
    }
}
BENCHMARK(BM_SwitchWawMode)->Unit(benchmark::kMillisecond);

void BM_BasmalaOnAndOff(benchmark::State& state) {
    CorpusStore store = CorpusStore::fromEmbeddedData();
    for (auto _ : state) {
        store.SetBasmala(true);
        store.SetBasmala(false);
        benchmark::DoNotOptimize(store.WholeText().data());
    }
}
BENCHMARK(BM_BasmalaOnAndOff)->Unit(benchmark::kMillisecond);

void BM_RebuildIndexes(benchmark::State& state) {
    CorpusStore store = CorpusStore::fromEmbeddedData();
    for (auto _ : state) {
        store.RebuildIndexes();
        benchmark::DoNotOptimize(store.WholeText().data());
    }
}
BENCHMARK(BM_RebuildIndexes)->Unit(benchmark::kMillisecond);

} // namespace
