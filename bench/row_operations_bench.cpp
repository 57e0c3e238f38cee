// The row operations of the verse table's menu on the whole table (6,236 rows): each is to take
// at most 10 ms, and laying out the menu at most 1 ms, since they run on the window's thread.

#include "standard_corpus.h"
#include "table/row_operations.h"
#include "table/table_menu.h"
#include "table/verse_table.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mizwar;

// The complement of a table of every other verse (3,118 rows in, 3,118 out).
void BM_ShowComplement(benchmark::State& state) {
    VerseTable table(bench::standardWithoutMarks());
    TemporaryMemory memory;
    RowOperations ops(table, bench::standardWithoutMarks(), memory);
    for (auto _ : state) {
        state.PauseTiming();
        table.ShowAllVerses();
        std::u16string refusal;
        ops.ApplyFilter({NumberFilterKind::Divisible, FilterField::Position, 0, 0, 2, u"2", {}},
                        refusal);
        state.ResumeTiming();
        ops.ShowComplement();
        benchmark::DoNotOptimize(table.rowCount());
    }
}
BENCHMARK(BM_ShowComplement)->Unit(benchmark::kMillisecond);

// The range filter on the words of every verse.
void BM_FilterRows(benchmark::State& state) {
    VerseTable table(bench::standardWithoutMarks());
    TemporaryMemory memory;
    RowOperations ops(table, bench::standardWithoutMarks(), memory);
    for (auto _ : state) {
        state.PauseTiming();
        table.ShowAllVerses();
        state.ResumeTiming();
        std::u16string refusal;
        ops.ApplyFilter({NumberFilterKind::Range, FilterField::Words, 3, 10, 1, u"3", u"10"},
                        refusal);
        benchmark::DoNotOptimize(table.rowCount());
    }
}
BENCHMARK(BM_FilterRows)->Unit(benchmark::kMillisecond);

// Delete on the middle third of every verse.
void BM_RemoveRows(benchmark::State& state) {
    VerseTable table(bench::standardWithoutMarks());
    TemporaryMemory memory;
    RowOperations ops(table, bench::standardWithoutMarks(), memory);
    for (auto _ : state) {
        state.PauseTiming();
        table.ShowAllVerses();
        table.setSelection(2000, 4000);
        state.ResumeTiming();
        ops.RemoveRows(true);
        benchmark::DoNotOptimize(table.rowCount());
    }
}
BENCHMARK(BM_RemoveRows)->Unit(benchmark::kMillisecond);

// The menu as it opens over the whole table.
void BM_MenuPrepare(benchmark::State& state) {
    VerseTable table(bench::standardWithoutMarks());
    table.ShowAllVerses();
    TemporaryMemory memory;
    memory.set(TableMode::Verses, 7);
    for (auto _ : state) {
        auto menu = MenuPrepare(table, memory, {});
        benchmark::DoNotOptimize(menu.data());
    }
}
BENCHMARK(BM_MenuPrepare)->Unit(benchmark::kMicrosecond);

} // namespace
