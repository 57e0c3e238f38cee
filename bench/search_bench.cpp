// The matcher over every verse of the carried text and over the whole text as one string, for
// the query shapes users type most and for the shapes that scan far.

#include "corpus/corpus_store.h"
#include "search/compiled_query.h"
#include "search/pattern_matcher.h"
#include "search/search_options.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace mizwar;

// The carried text as the program searches it: the 6,236 active lines of the default rendering
// and `WholeText`, the lines joined by spaces (about 700,000 characters).
const CorpusStore& corpus() {
    static const CorpusStore store = CorpusStore::fromEmbeddedData();
    return store;
}

const std::vector<std::u16string>& lines() {
    return corpus().ActiveLines();
}

const std::u16string& wholeText() {
    return corpus().WholeText();
}

struct Query {
    const char16_t* text;
    SearchOptions options;
    const char* shape; // the label of the benchmark's line
};

SearchOptions with(bool numbers, bool najma = false, bool ignoreSpaces = false) {
    SearchOptions o;
    o.NumberSearch.set(numbers);
    o.najma_kalimat = najma;
    o.IgnoreSpaces.set(ignoreSpaces);
    return o;
}

const Query kQueries[] = {
    {u"ك", with(false), "letter"},
    {u"كتب", with(false), "word"},
    {u"ق*ل", with(false), "star"},
    {u"(:-ن)ب", with(false), "class"},
    {u"م1ت1ن", with(true), "number pattern"},
    {u"ق*؟*؟*؟*؟*ر", with(false), "many stars"},
    {u"؟؟؟؟؟؟؟؟؟؟؟؟؟؟؟؟", with(false), "long run of any letter"},
    {u" * زكريا", with(false, true), "star for a group of words"},
    {u"ا*ق*ز", with(false, false, true), "stars, spaces ignored"},
    {u" * يحيى", with(false, true), "word group before a rare word"},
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
    state.SetLabel(query.shape);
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
    state.SetLabel(query.shape);
}

BENCHMARK(overLines)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);
BENCHMARK(overWholeText)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

} // namespace
