#include "corpus/carried_data.h"
#include "corpus/corpus_store.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// Decoding the embedded texts, tag and root lists into UTF-16: what start-up pays once.
void BM_DecodeCarriedData(benchmark::State& state) {
    for (auto _ : state) {
        mizwar::CarriedData data = mizwar::decodeEmbeddedCarriedData();
        benchmark::DoNotOptimize(data.tags.size());
    }
}
BENCHMARK(BM_DecodeCarriedData)->Unit(benchmark::kMillisecond);

// One grammatical code looked for in every word's tag string (77,430 words), as the code search
// does: a slash-delimited field, found by one pass over the tag buffer.
void BM_ScanOneCodeOverTheTags(benchmark::State& state) {
    const mizwar::CarriedData data = mizwar::decodeEmbeddedCarriedData();
    const std::u16string field = u"/مر/";
    std::size_t words = 0;
    for (auto _ : state) {
        const std::vector<std::size_t> hits = data.tags.entriesContaining(field);
        words = hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(BM_ScanOneCodeOverTheTags)->Unit(benchmark::kMillisecond);

} // namespace
