/*
 * Times the UTF-8 to UTF-16 conversion of one Arabic phrase repeated 1,000 times and reports
 * throughput in input bytes.
 */
#include "base/utf.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Utf8ToUtf16(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ ";
    for (auto _ : state)
        benchmark::DoNotOptimize(mizwar::utf8ToUtf16(text));
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * text.size()));
}
BENCHMARK(BM_Utf8ToUtf16);

} // namespace
