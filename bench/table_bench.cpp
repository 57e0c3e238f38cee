#include "corpus/carried_data.h"
#include "corpus/corpus_store.h"
#include "table/verse_table.h"

#include <benchmark/benchmark.h>

namespace {

// A stand-in text of the real text's size and shape: 6,236 verses of 1 to 30 vocalised words
// (about 700,000 characters), so the benchmarks run without the carried data.
const mizwar::CorpusStore& corpus() {
    static const mizwar::CorpusStore store = [] {
        const std::u16string letters = u"ابتثجحخدذرزسشصضطظعغفقكلمنهويءأإةؤىئ";
        const std::u16string marks = u"َُِّْ";
        unsigned seed = 2024;
        auto next = [&seed](unsigned n) {
            seed = seed * 1103515245u + 12345u;
            return ((seed >> 16) & 0x7FFF) % n;
        };
        mizwar::CarriedData data;
        for (int v = 0; v < 6236; ++v) {
            std::u16string line;
            const unsigned words = 1 + next(30);
            for (unsigned w = 0; w < words; ++w) {
                if (w > 0)
                    line += u' ';
                const unsigned length = 2 + next(6);
                for (unsigned k = 0; k < length; ++k) {
                    line += letters[next(static_cast<unsigned>(letters.size()))];
                    line += marks[next(static_cast<unsigned>(marks.size()))];
                }
            }
            data.uthmaniSeparated.push_back(std::move(line));
        }
        data.standardSeparated = data.uthmaniSeparated;
        return mizwar::CorpusStore(std::move(data));
    }();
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
