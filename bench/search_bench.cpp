// The matcher over every verse and over the whole text joined into one string, for the query
// shapes users type most and for the shapes that scan far.

#include "search/compiled_query.h"
#include "search/pattern_matcher.h"
#include "search/search_options.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace mizwar;

// 6,236 vocalised lines of about the size of the real text (some 700,000 characters), built
// from common words so that every benchmarked query finds hits.
const std::vector<std::u16string>& lines() {
    static const std::vector<std::u16string> all = [] {
        const std::u16string words[] = {
            u"قَالَ",    u"ٱللَّهُ",  u"إِنَّ",    u"كِتَٰبٌ",  u"مُوسَىٰ",   u"يَمُوتُونَ", u"ٱلرَّحْمَٰنِ",
            u"عَلَىٰ",    u"وَلَا",   u"ٱلَّذِينَ", u"كَتَبَ",  u"قُلُوبِهِمْ", u"فِى",     u"ٱلْأَرْضِ",
            u"يَعْلَمُونَ", u"زَكَرِيَّا", u"شَىْءٍ",   u"قَدِيرٌ", u"بِمَا",    u"تَمُوتُونَ",
        };
        std::mt19937 rng(6236);
        std::uniform_int_distribution<int> pick(0, std::size(words) - 1);
        std::uniform_int_distribution<int> length(3, 26);
        std::vector<std::u16string> out(6236);
        for (auto& line : out) {
            const int n = length(rng);
            for (int i = 0; i < n; ++i) {
                if (i)
                    line.push_back(u' ');
                line += words[pick(rng)];
            }
        }
        return out;
    }();
    return all;
}

const std::u16string& wholeText() {
    static const std::u16string whole = [] {
        std::u16string w;
        for (const auto& line : lines()) {
            if (!w.empty())
                w.push_back(u' ');
            w += line;
        }
        return w;
    }();
    return whole;
}

struct Query {
    const char16_t* text;
    SearchOptions options;
};

SearchOptions with(bool numbers, bool najma = false, bool ignoreSpaces = false) {
    SearchOptions o;
    o.NumberSearch.set(numbers);
    o.najma_kalimat = najma;
    o.IgnoreSpaces.set(ignoreSpaces);
    return o;
}

const Query kQueries[] = {
    {u"ك", with(false)},                  // 0 a letter
    {u"كتب", with(false)},                // 1 a word
    {u"ق*ل", with(false)},                // 2 a star
    {u"(:-ن)ب", with(false)},             // 3 a class
    {u"م1ت1ن", with(true)},               // 4 a number pattern
    {u"ق*؟*؟*؟*؟*ر", with(false)},        // 5 many stars
    {u"؟؟؟؟؟؟؟؟؟؟؟؟؟؟؟؟", with(false)},   // 6 a long run of "؟"
    {u" * زكريا", with(false, true)},     // 7 a star for a group of words
    {u"ا*ق*ز", with(false, false, true)}, // 8 stars with spaces ignored
    {u" * يحيى", with(false, true)},      // 9 a word group before a word that never comes
};

void overLines(benchmark::State& state) {
    const Query& query = kQueries[state.range(0)];
    CompiledQuery q;
    const std::u16string pattern = CompileQuery(query.text, query.options, q);
    MatchState st;
    long long hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const auto& line : lines()) {
            st.HitList.clear();
            hits += baht_tashkil(pattern, line, false, 1, 0, query.options, q, st);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
}

void overWholeText(benchmark::State& state) {
    const Query& query = kQueries[state.range(0)];
    CompiledQuery q;
    const std::u16string pattern = CompileQuery(query.text, query.options, q);
    MatchState st;
    int hits = 0;
    for (auto _ : state) {
        hits = baht_tashkil(pattern, wholeText(), false, 1, 0, query.options, q, st);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
    state.counters["chars"] = static_cast<double>(wholeText().size());
}

BENCHMARK(overLines)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);
BENCHMARK(overWholeText)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

} // namespace
