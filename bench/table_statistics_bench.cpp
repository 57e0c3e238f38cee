// The table statistics «إحصائيات الـجـدول» and the chart's points on the whole table: the totals
// of 6,236 rows (letters and marks counted over every verse text), and the points of a column of
// 6,236 rows and of every verse's repetition.

#include "session/search_dispatch.h"
#include "session/session.h"
#include "silent_prompts.h"
#include "table/verse_table.h"
#include "tools/chart_model.h"
#include "tools/table_statistics.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

mizwar::Session& session() {
    static mizwar::bench::SilentPrompts prompts;
    static const std::unique_ptr<mizwar::Session> s = [] {
        auto made = std::make_unique<mizwar::Session>(mizwar::Settings{}, prompts);
        made->table().ShowAllVerses();
        return made;
    }();
    return *s;
}

void BM_TableStatisticsAllVerses(benchmark::State& state) {
    mizwar::Session& s = session();
    mizwar::TableStatistics window;
    for (auto _ : state) {
        window.show(
            mizwar::TableStatisticsItems(s.table(), s.corpus(), s.table().hooks().codeValue));
        benchmark::DoNotOptimize(window.items().data());
    }
}
BENCHMARK(BM_TableStatisticsAllVerses)->Unit(benchmark::kMillisecond);

void BM_ChartOfWordsAllVerses(benchmark::State& state) {
    mizwar::Session& s = session();
    mizwar::ChartModel chart;
    chart.chooseColumn(mizwar::chart_column::Words, u"عدد الكلمات");
    for (auto _ : state) {
        const mizwar::ChartData data = chart.tableData(s.table(), u"");
        benchmark::DoNotOptimize(data.points.data());
    }
}
BENCHMARK(BM_ChartOfWordsAllVerses)->Unit(benchmark::kMillisecond);

} // namespace
