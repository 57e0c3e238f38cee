// The selection line of a whole surah with «الترتيب الرقمي» on: the numeric order of البقرة in
// rendering 5 and the head of it a label shows.

#include "corpus/corpus_store.h"
#include "letter_codes/code_table.h"
#include "letter_codes/numeric_order.h"
#include "letter_codes/numeric_order_lines.h"

#include <benchmark/benchmark.h>

namespace {

void BM_NumericOrderOfASurahShownOnALabel(benchmark::State& state) {
    static const mizwar::CorpusStore corpus = [] {
        mizwar::CorpusStore c = mizwar::CorpusStore::fromEmbeddedData();
        c.SetRendering(mizwar::TextRendering::Standard);
        return c;
    }();
    mizwar::CodeTable table;
    for (std::size_t k = 0; k < mizwar::kCodeRows; ++k)
        table.values[k] = static_cast<std::int32_t>(k + 1);
    const std::u16string& surah = corpus.SurahTexts()[1];
    std::size_t whole = 0;
    for (auto _ : state) {
        const std::u16string order = mizwar::NumericOrder(surah, table);
        whole = order.size();
        benchmark::DoNotOptimize(mizwar::ShownLabelLine(order));
    }
    state.counters["characters"] = static_cast<double>(whole);
}
BENCHMARK(BM_NumericOrderOfASurahShownOnALabel)->Unit(benchmark::kMillisecond);

} // namespace
