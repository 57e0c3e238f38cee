#include "grammar/codes_list_window.h"
#include "search/search_options.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// One key released in the codes window's filter box: the 599 rows filtered again. The goal is at
// most 1 ms, so that typing never waits.
void BM_CodesFilterKeystroke(benchmark::State& state) {
    mizwar::SearchOptions options;
    mizwar::CodesListWindow window(options);
    const std::u16string filters[] = {u"ا", u"ال", u"الإ", u"الإعراب"};
    std::size_t k = 0;
    for (auto _ : state) {
        window.setFilter(filters[k++ % 4]);
        benchmark::DoNotOptimize(window.rows().size());
    }
}
BENCHMARK(BM_CodesFilterKeystroke)->Unit(benchmark::kMicrosecond);

// The same over the code column.
void BM_CodesFilterKeystrokeOnCodes(benchmark::State& state) {
    mizwar::SearchOptions options;
    mizwar::CodesListWindow window(options);
    window.select(0, mizwar::CodesColumn::Code);
    const std::u16string filters[] = {u"ب", u"ب1", u"و", u"و1"};
    std::size_t k = 0;
    for (auto _ : state) {
        window.setFilter(filters[k++ % 4]);
        benchmark::DoNotOptimize(window.rows().size());
    }
}
BENCHMARK(BM_CodesFilterKeystrokeOnCodes)->Unit(benchmark::kMicrosecond);

} // namespace
