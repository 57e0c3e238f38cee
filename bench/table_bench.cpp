#include "corpus/corpus_store.h"
#include "table/verse_table.h"

#include <benchmark/benchmark.h>

namespace {

const mizwar::CorpusStore& corpus() {
    static const mizwar::CorpusStore store = mizwar::CorpusStore::fromEmbeddedData();
    return store;
}

// All 6,236 verses into the table, with the sums of the information line.
void BM_ShowAllVerses(benchmark::State& state) {
    mizwar::VerseTable table(corpus());
    for (auto _ : state) {
        table.ShowAllVerses();
        benchmark::DoNotOptimize(table.rowInfoLine().size());
    }
}
BENCHMARK(BM_ShowAllVerses)->Unit(benchmark::kMillisecond);

void BM_ShowAllSurahs(benchmark::State& state) {
    mizwar::VerseTable table(corpus());
    for (auto _ : state) {
        table.ShowAllSurahs();
        benchmark::DoNotOptimize(table.rowInfoLine().size());
    }
}
BENCHMARK(BM_ShowAllSurahs)->Unit(benchmark::kMillisecond);

// A sort of the full verse table by a column (5: words, 4: the verse text, 100: verse endings).
void BM_SortTable(benchmark::State& state) {
    mizwar::VerseTable table(corpus());
    table.ShowAllVerses();
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state) {
        table.SortTable(column);
        benchmark::DoNotOptimize(table.cell(1, 0).size());
    }
}
BENCHMARK(BM_SortTable)->Arg(5)->Arg(4)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_ReverseTable(benchmark::State& state) {
    mizwar::VerseTable table(corpus());
    table.ShowAllVerses();
    for (auto _ : state) {
        table.ReverseTable();
        benchmark::DoNotOptimize(table.cell(1, 0).size());
    }
}
BENCHMARK(BM_ReverseTable)->Unit(benchmark::kMillisecond);

} // namespace
