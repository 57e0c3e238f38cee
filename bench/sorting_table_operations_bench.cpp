// The operations on the sorting window's table of the whole text: the search box over the 18,000
// distinct words and over the 77,000 words one by one, a number filter, the merge of the 77,000
// words, the complement against the whole text, and the memory. The table is restored between
// runs outside the timing.

#include "session/session.h"
#include "silent_prompts.h"
#include "sorting/element_table_operations.h"
#include "sorting/element_table_search.h"
#include "sorting/sorting_commands.h"
#include "sorting/sorting_window_model.h"
#include "sorting/table_memory.h"
#include "sorting/text_complement.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mizwar;

Session& session() {
    static bench::SilentPrompts prompts;
    static Session s(Settings{}, prompts);
    return s;
}

ElementMeasure measureOf(Session& s) {
    return {s.corpus().countingOptions(), s.sortingContext().codeValue};
}

// The whole text's table: its distinct words, or (`each`) its words one by one.
SortingWindowState wholeTextWindow(bool each) {
    Session& s = session();
    SortWholeText(s.sortingContext());
    if (each) {
        SortingWindowState& w = s.sorting();
        FillWordByWord(w.table, s.corpus().WholeText(), 0, measureOf(s), s.prompts());
        ShowFilledTable(w, u"فرز");
    }
    return s.sorting();
}

void BM_TableSearchBox(benchmark::State& state) {
    Session& s = session();
    const SortingWindowState w = wholeTextWindow(state.range(0) == 1);
    SearchOptions options;
    NoProgress progress;
    std::size_t found = 0;
    for (auto _ : state) {
        const TableSearchResult r =
            FindInTableRows(w.table.adopted, u"الله", options, false, progress);
        found = r.rows.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["rows"] = static_cast<double>(w.table.adopted.size());
    state.counters["found"] = static_cast<double>(found);
    (void)s;
}
BENCHMARK(BM_TableSearchBox)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Runs `op` on a fresh copy of `start` each time; only `op` is timed.
template <typename Op>
void timeOnCopies(benchmark::State& state, const SortingWindowState& start, Op op) {
    for (auto _ : state) {
        state.PauseTiming();
        SortingWindowState w = start;
        state.ResumeTiming();
        op(w);
        benchmark::DoNotOptimize(w.table.rows.data());
        state.PauseTiming();
        w = SortingWindowState{};
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(start.table.rows.size());
}

void BM_TableRepetitionFilter(benchmark::State& state) {
    Session& s = session();
    const ElementMeasure m = measureOf(s);
    timeOnCopies(state, wholeTextWindow(false), [&](SortingWindowState& w) {
        FilterElements(w, {NumberFilterKind::Range, 1, 1, 1}, FilterColumn::Repetition, m);
    });
}
BENCHMARK(BM_TableRepetitionFilter)->Unit(benchmark::kMillisecond);

void BM_TableMergeEachWord(benchmark::State& state) {
    Session& s = session();
    const ElementMeasure m = measureOf(s);
    timeOnCopies(state, wholeTextWindow(true),
                 [&](SortingWindowState& w) { MergeEqualElements(w, m); });
}
BENCHMARK(BM_TableMergeEachWord)->Unit(benchmark::kMillisecond);

void BM_TableComplementInText(benchmark::State& state) {
    Session& s = session();
    const ElementMeasure m = measureOf(s);
    SortingWindowState start = wholeTextWindow(false);
    FilterElements(start, {NumberFilterKind::Range, 1, 1, 1}, FilterColumn::Repetition, m);
    timeOnCopies(state, start, [&](SortingWindowState& w) {
        std::swap(w, s.sorting());
        ComplementInText(s.sortingContext());
        std::swap(w, s.sorting());
    });
}
BENCHMARK(BM_TableComplementInText)->Unit(benchmark::kMillisecond);

void BM_TableMemoryTwice(benchmark::State& state) {
    timeOnCopies(state, wholeTextWindow(false), [&](SortingWindowState& w) {
        StoreTable(w);
        StoreTable(w);
    });
}
BENCHMARK(BM_TableMemoryTwice)->Unit(benchmark::kMillisecond);

} // namespace
