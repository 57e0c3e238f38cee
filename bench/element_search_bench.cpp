// A list of the 500 most frequent words of the text (standard orthography without marks) searched
// together over all 6,236 verses, and over the words of the text; the same list with a phrase
// first, counted across the verse ends too; and a list of frequent roots searched as roots in the
// root state (Uthmani text), the table filled.

#include "corpus/corpus_store.h"
#include "element_lists/element_list_window.h"
#include "search/element_search.h"
#include "session/root_commands.h"
#include "session/session.h"
#include "silent_prompts.h"
#include "standard_corpus.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace mizwar;

const CorpusStore& corpus() {
    return bench::standardWithoutMarks();
}

// Splits every active line on single spaces, so consecutive spaces yield no empty words; the views
// point into the lines returned by ActiveLines and stay valid only while those lines do.
const std::vector<std::u16string_view>& words() {
    static const std::vector<std::u16string_view> all = [] {
        std::vector<std::u16string_view> w;
        for (const std::u16string& v : corpus().ActiveLines())
            for (std::size_t at = 0; at < v.size();) {
                // For the last word find returns npos, and min clamps it to the line size; for
                // example, in "a  b" the pieces are "a", then nothing (end equals at), then "b"
                // ending at size 4.
                const auto end = std::min(v.find(u' ', at), v.size());
                if (end > at)
                    w.push_back(std::u16string_view(v).substr(at, end - at));
                at = end + 1;
            }
        return w;
    }();
    return all;
}

// Counts every word and keeps the 500 most frequent as owning strings, or fewer if the text has
// fewer distinct words.
const std::vector<std::u16string>& frequentWords() {
    static const std::vector<std::u16string> list = [] {
        std::map<std::u16string_view, int> counts;
        for (std::u16string_view w : words())
            ++counts[w];
        std::vector<std::pair<int, std::u16string_view>> byCount;
        for (const auto& [w, n] : counts)
            byCount.emplace_back(-n, w);
        std::sort(byCount.begin(), byCount.end());
        std::vector<std::u16string> top;
        for (std::size_t i = 0; i < 500 && i < byCount.size(); ++i)
            top.emplace_back(byCount[i].second);
        return top;
    }();
    return list;
}

void verses(benchmark::State& state, ElementMode mode, bool overlap) {
    SearchOptions options;
    // The search is built once outside the loop, so each iteration times only the scan of the
    // active lines.
    ElementSearch search(frequentWords(), mode, overlap, options);
    std::size_t rows = 0;
    for (auto _ : state) {
        // rows keeps the result size of the last pass, which the counter reports.
        rows = SearchElementTexts(search, corpus().ActiveLines()).size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_AnyOf500WordsWithOverlap(benchmark::State& state) {
    verses(state, ElementMode::AtLeastOne, true);
}
void BM_AnyOf500WordsWithoutOverlap(benchmark::State& state) {
    verses(state, ElementMode::AtLeastOne, false);
}
void BM_AllOf500WordsAnyOrder(benchmark::State& state) {
    verses(state, ElementMode::AllAnyOrder, false);
}

void BM_AnyOf500WordsOverTheWords(benchmark::State& state) {
    SearchOptions options;
    // Compared with verses(), the constructor here gets one more trailing argument, true, and the
    // result is taken over words() rather than the verse lines.
    ElementSearch search(frequentWords(), ElementMode::AtLeastOne, false, options, true);
    std::size_t distinct = 0;
    for (auto _ : state) {
        distinct = SearchElementWords(search, words()).size();
        benchmark::DoNotOptimize(distinct);
    }
    state.counters["words"] = static_cast<double>(distinct);
}

// The whole command: the verses, the table, and every element counted across the verse ends.
void BM_AnyOf500WordsAcrossVerseEnds(benchmark::State& state) {
    bench::SilentPrompts prompts;
    Session session(Settings{}, prompts, corpus());
    session.searchOptions().BetweenVerses = true;
    // The frequent-word list is copied so that a two-word phrase can go in front without changing
    // the shared list; the copy then holds up to 501 entries.
    std::vector<std::u16string> list = frequentWords();
    list.insert(list.begin(), u"الرحيم الحمد");
    int across = 0;
    for (auto _ : state) {
        across =
            ElementVerseSearch(session.searchContext(), list, ElementMode::AtLeastOne, true, false)
                .betweenVerses;
        benchmark::DoNotOptimize(across);
    }
    // Reports betweenVerses from the last run, under the counter name between.
    state.counters["between"] = across;
}

// Twenty frequent roots, searched as roots with the table filled.
void roots(benchmark::State& state, ElementMode mode) {
    // This benchmark uses its own store built from the embedded data, not the markless standard
    // corpus that the word benchmarks use.
    static const CorpusStore uthmani = CorpusStore::fromEmbeddedData();
    bench::SilentPrompts prompts;
    Session session(Settings{}, prompts, uthmani);
    // Root state is toggled once, before the loop; every run then passes the session's roots to
    // the search.
    ToggleRootState(session);
    const std::vector<std::u16string> list{u"قول", u"كون", u"ربب", u"علم", u"أله", u"أمن", u"ءمن",
                                           u"نفس", u"رسل", u"يوم", u"عمل", u"كفر", u"شيء", u"أرض",
                                           u"سمو", u"جعل", u"أتي", u"قوم", u"رأي", u"هدي"};
    int rows = 0;
    for (auto _ : state) {
        // The two trailing flags are false here, where the across-verse-ends benchmark passes true
        // and false.
        rows =
            ElementVerseSearch(session.searchContext(), list, mode, false, false, &session.roots())
                .rowsAdded;
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}

void BM_RootsAnyOf20(benchmark::State& state) {
    roots(state, ElementMode::AtLeastOne);
}
void BM_RootsSameEdgeOf20(benchmark::State& state) {
    roots(state, ElementMode::BeginsAndEndsWithSame);
}

BENCHMARK(BM_AnyOf500WordsWithOverlap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnyOf500WordsWithoutOverlap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllOf500WordsAnyOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnyOf500WordsOverTheWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnyOf500WordsAcrossVerseEnds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RootsAnyOf20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RootsSameEdgeOf20)->Unit(benchmark::kMillisecond);

} // namespace
