// The commands that fill the sorting window, on a session over the carried text: the whole text
// (Alt+S), every verse of the table in the root state (F11: the roots of 6,236 verses), the words
// only one verse holds against all the others (Ctrl+O), and the selection of every row of the
// whole-text table (the selection summary and the display box).

#include "session/root_commands.h"
#include "session/session.h"
#include "silent_prompts.h"
#include "sorting/sorting_commands.h"
#include "sorting/sorting_window_model.h"

#include <benchmark/benchmark.h>

namespace {

mizwar::Session& session() {
    static mizwar::bench::SilentPrompts prompts;
    static mizwar::Session s(mizwar::Settings{}, prompts);
    return s;
}

void BM_SortingCommandWholeText(benchmark::State& state) {
    mizwar::Session& s = session();
    for (auto _ : state)
        benchmark::DoNotOptimize(mizwar::SortWholeText(s.sortingContext()));
    state.counters["rows"] = static_cast<double>(s.sorting().table.rows.size());
}
BENCHMARK(BM_SortingCommandWholeText)->Unit(benchmark::kMillisecond);

void BM_SortingCommandAllVersesRoots(benchmark::State& state) {
    mizwar::Session& s = session();
    s.table().ShowAllVerses();
    if (!s.searchOptions().rootSearchState())
        mizwar::ToggleRootState(s);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            mizwar::SortTableRows(s.sortingContext(), mizwar::FillMode::Summary));
    state.counters["rows"] = static_cast<double>(s.sorting().table.rows.size());
    mizwar::ToggleRootState(s);
}
BENCHMARK(BM_SortingCommandAllVersesRoots)->Unit(benchmark::kMillisecond);

void BM_SortingCommandDistinguishingWords(benchmark::State& state) {
    mizwar::Session& s = session();
    s.table().ShowAllVerses();
    s.table().setSelection(255, 255); // the Throne Verse
    for (auto _ : state)
        benchmark::DoNotOptimize(mizwar::SortDistinguishingWords(s.sortingContext()));
    state.counters["rows"] = static_cast<double>(s.sorting().table.rows.size());
}
BENCHMARK(BM_SortingCommandDistinguishingWords)->Unit(benchmark::kMillisecond);

// Selecting every row of the whole-text table, then making the first current.
void BM_SortingSelectAllRows(benchmark::State& state) {
    mizwar::Session& s = session();
    mizwar::SortWholeText(s.sortingContext());
    mizwar::SortingWindowState& w = s.sorting();
    const int last = w.table.rowCount() - 1;
    for (auto _ : state) {
        mizwar::SummariseSelection(w, 0, last, mizwar::ColumnMeasureChoice::Letters);
        mizwar::SelectElementRow(w, 0);
        benchmark::DoNotOptimize(w.selectedText.data());
    }
}
BENCHMARK(BM_SortingSelectAllRows)->Unit(benchmark::kMillisecond);

} // namespace
