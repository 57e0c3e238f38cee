#include "session/session.h"
#include "silent_prompts.h"
#include "tools/grouping_window.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A session over the real text with all 6,236 verses in the verse table.
mizwar::Session& session() {
    static mizwar::bench::SilentPrompts prompts;
    static std::unique_ptr<mizwar::Session> s = [] {
        auto made = std::make_unique<mizwar::Session>(mizwar::Settings{}, prompts);
        made->table().ShowAllVerses();
        return made;
    }();
    return *s;
}

// The submenu's «صفحات»: 6,236 rows grouped into 604 pages and sorted by page number.
void BM_GroupAllVersesByPage(benchmark::State& state) {
    mizwar::Session& s = session();
    mizwar::GroupingWindow window(s.corpus(), s.prompts());
    for (auto _ : state) {
        window.Group(s.table(), mizwar::GroupingUnit::Pages, mizwar::PageNumbering::Modern);
        benchmark::DoNotOptimize(window.infoBar().size());
    }
}
BENCHMARK(BM_GroupAllVersesByPage)->Unit(benchmark::kMillisecond);

// A header click on the measure column of the 604 pages.
void BM_SortPagesByMeasure(benchmark::State& state) {
    mizwar::Session& s = session();
    mizwar::GroupingWindow window(s.corpus(), s.prompts());
    window.Group(s.table(), mizwar::GroupingUnit::Pages, mizwar::PageNumbering::Modern);
    for (auto _ : state) {
        window.SortBy(mizwar::groupcol::Measure, true);
        benchmark::DoNotOptimize(window.rows().front().number);
    }
}
BENCHMARK(BM_SortPagesByMeasure)->Unit(benchmark::kMicrosecond);

// The prime filter on the letters of the 604 pages (the grouping is made again each time,
// outside the timing, since the filter removes rows).
void BM_FilterPagesByPrimeMeasure(benchmark::State& state) {
    mizwar::Session& s = session();
    mizwar::GroupingWindow window(s.corpus(), s.prompts());
    for (auto _ : state) {
        state.PauseTiming();
        window.Group(s.table(), mizwar::GroupingUnit::Pages, mizwar::PageNumbering::Modern);
        state.ResumeTiming();
        window.ApplyFilter({mizwar::NumberFilterKind::Prime, 0, 0, 1}, mizwar::groupcol::Measure);
        benchmark::DoNotOptimize(window.rowCount());
    }
}
BENCHMARK(BM_FilterPagesByPrimeMeasure)->Unit(benchmark::kMicrosecond);

} // namespace
