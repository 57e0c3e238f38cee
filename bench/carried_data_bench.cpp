#include "corpus/carried_data.h"

#include <benchmark/benchmark.h>

namespace {

// Decoding the embedded texts, tag and root lists into UTF-16 lines: what start-up pays once.
void BM_DecodeCarriedData(benchmark::State& state) {
    for (auto _ : state) {
        mizwar::CarriedData data = mizwar::decodeEmbeddedCarriedData();
        benchmark::DoNotOptimize(data.tags.data());
    }
}
BENCHMARK(BM_DecodeCarriedData)->Unit(benchmark::kMillisecond);

} // namespace
