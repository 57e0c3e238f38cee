// The sorting window's table on the carried text: the distinct words of the whole text with their
// counts (77,430 words, some 18,000 rows), and each header sort of that table.

#include "corpus/corpus_store.h"
#include "silent_prompts.h"
#include "sorting/element_fill.h"
#include "sorting/element_sort.h"

#include <benchmark/benchmark.h>

namespace {

const mizwar::CorpusStore& corpus() {
    static const mizwar::CorpusStore store = mizwar::CorpusStore::fromEmbeddedData();
    return store;
}

mizwar::ElementTable wholeTextTable() {
    mizwar::bench::SilentPrompts prompts;
    mizwar::ElementTable table;
    const mizwar::ElementMeasure measure{corpus().countingOptions(), {}};
    mizwar::FillSummary(table, corpus().WholeText(), 0, measure, prompts);
    return table;
}

void BM_SortingWholeTextSummary(benchmark::State& state) {
    mizwar::bench::SilentPrompts prompts;
    const mizwar::ElementMeasure measure{corpus().countingOptions(), {}};
    for (auto _ : state) {
        mizwar::ElementTable table;
        mizwar::FillSummary(table, corpus().WholeText(), 0, measure, prompts);
        benchmark::DoNotOptimize(table.rows.data());
    }
    state.counters["rows"] = static_cast<double>(wholeTextTable().rows.size());
}
BENCHMARK(BM_SortingWholeTextSummary)->Unit(benchmark::kMillisecond);

// One sort of the filled table; the copy of the table is made outside the timing.
void BM_SortingWholeTextSort(benchmark::State& state) {
    const auto which = static_cast<mizwar::ElementSort>(state.range(0));
    const mizwar::ElementTable filled = wholeTextTable();
    for (auto _ : state) {
        state.PauseTiming();
        mizwar::ElementTable table = filled;
        state.ResumeTiming();
        mizwar::SortElements(table, which);
        benchmark::DoNotOptimize(table.rows.data());
    }
}
BENCHMARK(BM_SortingWholeTextSort)
    ->ArgName("sort")
    ->Arg(static_cast<int>(mizwar::ElementSort::TextOrder))
    ->Arg(static_cast<int>(mizwar::ElementSort::Beginning))
    ->Arg(static_cast<int>(mizwar::ElementSort::Ending))
    ->Arg(static_cast<int>(mizwar::ElementSort::Measure))
    ->Arg(static_cast<int>(mizwar::ElementSort::Repetition))
    ->Unit(benchmark::kMillisecond);

} // namespace
