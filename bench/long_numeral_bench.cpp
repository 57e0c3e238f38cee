/*
 * Times how long a random decimal numeral of 100 to 100,000 digits takes to become binary through
 * numeralToBinary, with a fitted growth curve, against halving the numeral once per bit with
 * divideNumeral.
 */
#include "base/long_numeral.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>

namespace {

std::string randomNumeral(std::size_t digits) {
    // The fixed seed gives the same numeral for a given length on every run, and the first digit
    // is 1 to 9, so the numeral has no leading zero.
    std::mt19937 rng(42);
    std::string s(1, static_cast<char>('1' + rng() % 9));
    while (s.size() < digits)
        s.push_back(static_cast<char>('0' + rng() % 10));
    return s;
}

// The exact binary form of a numeral of N digits.
void BM_NumeralToBinary(benchmark::State& state) {
    const std::string n = randomNumeral(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(mizwar::numeralToBinary(n));
    state.SetComplexityN(state.range(0));
}
// Multiplier 10 over 100 to 100,000 runs the sizes 100, 1,000, 10,000 and 100,000, which
// Complexity() fits against SetComplexityN.
BENCHMARK(BM_NumeralToBinary)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

// For comparison: halving the numeral once per bit with divideNumeral.
void BM_BinaryByHalving(benchmark::State& state) {
    const std::string n = randomNumeral(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string bits;
        std::string q = n;
        while (q != "0") {
            auto d = mizwar::divideNumeral(q, 2);
            // The remainder's first character is appended, so the bits collect least significant
            // first.
            bits.push_back(d->remainder[0]);
            q = std::move(d->quotient);
        }
        benchmark::DoNotOptimize(bits);
    }
}
BENCHMARK(BM_BinaryByHalving)->Arg(100)->Arg(1000)->Arg(10000);

} // namespace
