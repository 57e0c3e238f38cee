// The natural-number window: the factorisation of the largest prime below 2^63 run in the
// window's cancellable slices against PrimeFactorString in one go (the slices should cost no more
// than 5 %), the time of one slice (how soon a cancel is seen), and the divisors of the largest
// eleven-digit number (the window's limit; goal: 10 ms).

#include "counting/number_text.h"
#include "tools/number_analysis.h"
#include "tools/number_analysis_window.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

constexpr std::int64_t kLargestPrime = 9223372036854775783LL; // 2^63 - 25

void BM_LargestPrimeByPrimeFactorString(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(mizwar::PrimeFactorString(kLargestPrime));
}
BENCHMARK(BM_LargestPrimeByPrimeFactorString)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LargestPrimeByWindowSlices(benchmark::State& state) {
    for (auto _ : state) {
        mizwar::FactorisationJob job(kLargestPrime);
        job.run();
        benchmark::DoNotOptimize(job.text());
    }
}
BENCHMARK(BM_LargestPrimeByWindowSlices)->Unit(benchmark::kMillisecond)->Iterations(3);

// One slice of the largest prime: the longest a cancel waits before the worker sees it.
void BM_FactorisationSlice(benchmark::State& state) {
    mizwar::FactorisationJob job(kLargestPrime);
    for (auto _ : state)
        benchmark::DoNotOptimize(job.step());
}
BENCHMARK(BM_FactorisationSlice)->Unit(benchmark::kMicrosecond)->Iterations(1000);

void BM_DivisorsOfElevenNines(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(mizwar::DivisorsSentence(u"99999999999", 99999999999LL));
}
BENCHMARK(BM_DivisorsOfElevenNines)->Unit(benchmark::kMillisecond);

} // namespace
