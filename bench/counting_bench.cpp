// The counting primitives over a text as long as the whole Uthmani text (about 690,000
// characters), and over verse-sized texts as the verse table recomputes them row by row.

#include "counting/counting_primitives.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace mizwar;

// Words with marks, dagger alefs, a Nabra, hamzas and small yeh, mixed in a fixed pseudo-random
// order so that no primitive sees a short repeating pattern.
std::u16string longText(std::size_t chars) {
    // A fixed list of 20 words; the text is built only from these, in an order chosen by the
    // generator below.
    const std::vector<std::u16string> words = {
        u"بِسْمِ", u"ٱللَّهِ",    u"ٱلرَّحْمَٰنِ", u"ٱلرَّحِيمِ", u"هَدَىٰكُمْ",  u"قُرْءَانٌ",   u"جَاءَ",
        u"شَىْءٌ", u"وَ",       u"ٱلَّذِينَ",  u"يُؤْمِنُونَ", u"بِٱلْغَيْبِ", u"وَيُقِيمُونَ", u"ٱلصَّلَوٰةَ",
        u"بِهِۦ", u"أَنذَرْتَهُمْ", u"إِنَّ",     u"عَلَىٰ",    u"هُدًى",    u"مِّن",
    };
    std::u16string text;
    // A fixed seed makes the text identical on every run, so results can be compared between runs.
    std::uint32_t seed = 12345;
    // The loop stops once the length reaches `chars`, so the text can overshoot by one word and
    // its separator.
    while (text.size() < chars) {
        // This is a linear congruential step. Unsigned overflow wraps modulo 2^32, which is well
        // defined for `uint32_t`.
        seed = seed * 1664525u + 1013904223u;
        // The word is chosen from the higher bits, since the low bits of such a generator repeat
        // with a short period.
        text += words[(seed >> 16) % words.size()];
        // About 8 words in 256 (roughly 3%) are followed by " ١٢ " instead of a single space, so
        // digits also appear in the text.
        text += (seed & 0xFF) < 8 ? u" ١٢ " : u" ";
    }
    return text;
}

const std::u16string& wholeText() {
    // Built once on first use and shared by every benchmark in this file.
    static const std::u16string text = longText(690000);
    return text;
}

template <typename F> void runOverWholeText(benchmark::State& state, F count) {
    const std::u16string& text = wholeText();
    for (auto _ : state)
        benchmark::DoNotOptimize(count(text));
    // The rate is reported per character: iterations × text length.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

CountingOptions options() {
    return CountingOptions{};
}

// Only the alphabet mode differs from the defaults, so the two CountLetters benchmarks isolate
// that one option.
CountingOptions oneOfTheGreatestOptions() {
    CountingOptions o;
    o.alphabetMode = AlphabetMode::OneOfTheGreatest;
    return o;
}

void BM_CountLetters(benchmark::State& s) {
    const auto o = options();
    runOverWholeText(s, [&](auto& t) { return CountLetters(t, o); });
}
void BM_CountLettersOneOfTheGreatest(benchmark::State& s) {
    const auto o = oneOfTheGreatestOptions();
    runOverWholeText(s, [&](auto& t) { return CountLetters(t, o); });
}
void BM_CountDistinctLetters(benchmark::State& s) {
    const auto o = options();
    runOverWholeText(s, [&](auto& t) { return CountDistinctLetters(t, o); });
}
void BM_CountWords(benchmark::State& s) {
    runOverWholeText(s, [](auto& t) { return CountWords(t); });
}
void BM_CountDiacritics(benchmark::State& s) {
    const auto o = options();
    runOverWholeText(s, [&](auto& t) { return CountDiacritics(t, o); });
}
void BM_CountDots(benchmark::State& s) {
    const auto o = options();
    runOverWholeText(s, [&](auto& t) { return CountDots(t, o); });
}
void BM_CountSunLetters(benchmark::State& s) {
    runOverWholeText(s, [](auto& t) { return CountSunLetters(t); });
}
void BM_CountLuminousLetters(benchmark::State& s) {
    // Only the `count` field of the result is kept live.
    runOverWholeText(s, [](auto& t) { return CountLuminousLetters(t).count; });
}
void BM_CountChosenLetters(benchmark::State& s) {
    const auto o = options();
    runOverWholeText(s, [&](auto& t) { return CountChosenLetters(t, u"المص", o); });
}

BENCHMARK(BM_CountLetters);
BENCHMARK(BM_CountLettersOneOfTheGreatest);
BENCHMARK(BM_CountDistinctLetters);
BENCHMARK(BM_CountWords);
BENCHMARK(BM_CountDiacritics);
BENCHMARK(BM_CountDots);
BENCHMARK(BM_CountSunLetters);
BENCHMARK(BM_CountLuminousLetters);
BENCHMARK(BM_CountChosenLetters);

// The letters column of a whole verse table: 6,236 verse-sized texts, measure by measure.
void BM_ColumnMeasureOverVerses(benchmark::State& state) {
    const std::u16string& text = wholeText();
    std::vector<std::u16string_view> verses;
    // This makes non-overlapping 110-character slices, which may cut words. Since 6,236 × 110 =
    // 685,960 fits in the text of at least 690,000 characters, the count limit stops the loop at
    // exactly 6,236 slices.
    for (std::size_t start = 0; start + 110 <= text.size() && verses.size() < 6236; start += 110)
        verses.push_back(std::u16string_view(text).substr(start, 110));
    CountingOptions o;
    // These are the same letters as BM_CountChosenLetters, so both chosen-letter benchmarks use
    // one set.
    o.chosenLetters = u"المص";
    // Each registered `Arg` below selects one measure, cast back from its integer value.
    o.columnMeasure = static_cast<ColumnMeasureChoice>(state.range(0));
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (auto v : verses)
            sum += ColumnMeasure(v, o);
        benchmark::DoNotOptimize(sum);
    }
    // The rate is reported per verse, not per character as in `runOverWholeText`.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * verses.size()));
}
BENCHMARK(BM_ColumnMeasureOverVerses)
    ->Arg(static_cast<int>(ColumnMeasureChoice::Letters))
    ->Arg(static_cast<int>(ColumnMeasureChoice::DistinctLetters))
    ->Arg(static_cast<int>(ColumnMeasureChoice::Diacritics))
    ->Arg(static_cast<int>(ColumnMeasureChoice::Dots))
    ->Arg(static_cast<int>(ColumnMeasureChoice::ChosenLettersSum))
    ->Arg(static_cast<int>(ColumnMeasureChoice::Luminous));

void BM_PrimeFactorString(benchmark::State& state) {
    // `n` steps through scattered values: 1, then 7,920, then 15,839, and so on. Because of the `%
    // 1000000`, it never exceeds 999,999 + 7,919 = 1,007,918.
    std::int64_t n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PrimeFactorString(n));
        n = n % 1000000 + 7919;
    }
}
BENCHMARK(BM_PrimeFactorString);

} // namespace
