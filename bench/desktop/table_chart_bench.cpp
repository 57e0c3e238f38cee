// The chart under the display box over a column of all 6,236 verses: the points replaced in the
// series, then the chart painted.

#include "../silent_prompts.h"
#include "counting/table_chart_view.h"
#include "session/session.h"
#include "table/verse_table.h"

#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

void BM_ChartOfAllVersesDrawnAndPainted(benchmark::State& state) {
    mizwar::bench::SilentPrompts prompts;
    mizwar::Session session(mizwar::Settings{}, prompts);
    session.table().ShowAllVerses();
    mizwar::desktop::TableChartView chart(session);
    chart.resize(1200, 260);
    chart.setChartShown(true);
    chart.model().chooseColumn(mizwar::chart_column::Words, u"عدد الكلمات");
    for (auto _ : state) {
        chart.redraw();
        const QPixmap painted = chart.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(BM_ChartOfAllVersesDrawnAndPainted)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
