// A batch of 500 distinct words of the carried text counted over all 6,236 verses: in one batch
// (the texts' character index, then the matcher only on the verses that may hold a hit), one
// word after the other with the text searcher as the search command runs it, and, as the
// yardstick, one PCRE2-JIT expression per word over the whole text.

#include "corpus/corpus_store.h"
#include "counting/letter_classes.h"
#include "pcre2_scan.h"
#include "search/compiled_query.h"
#include "search/pattern_batch.h"
#include "search/search_options.h"
#include "search/text_search.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace mizwar;

const CorpusStore& corpus() {
    static const CorpusStore store = CorpusStore::fromEmbeddedData();
    return store;
}

// 500 distinct words of the text as a user types them (letters only, no marks), taken evenly
// from the words in the order they first occur, so common and rare words both come in.
const std::vector<std::u16string>& words() {
    static const std::vector<std::u16string> chosen = [] {
        std::vector<std::u16string> distinct;
        std::set<std::u16string> seen;
        for (const auto& line : corpus().ActiveLines()) {
            std::u16string word;
            for (std::size_t i = 0; i <= line.size(); ++i) {
                const char16_t c = i < line.size() ? line[i] : u' ';
                if (c == u' ') {
                    if (word.size() >= 2 && seen.insert(word).second)
                        distinct.push_back(word);
                    word.clear();
                } else if (LetterChar(c) && c != kSmallYeh) {
                    word.push_back(c);
                }
            }
        }
        std::vector<std::u16string> out;
        const std::size_t step = distinct.size() / 500;
        for (std::size_t i = 0; out.size() < 500 && i < distinct.size(); i += step)
            out.push_back(distinct[i]);
        return out;
    }();
    return chosen;
}

void BM_BatchOf500Words(benchmark::State& state) {
    const auto& lines = corpus().ActiveLines();
    const SearchOptions options;
    const CompiledQuery q; // plain words: no classes
    std::vector<std::u16string> patterns;
    for (const auto& w : words())
        patterns.push_back(CompilePattern(w, options));
    long long hits = 0, verses = 0;
    for (auto _ : state) {
        const PatternBatch batch(lines);
        const auto counts = batch.count(patterns, options, q);
        hits = verses = 0;
        for (const auto& perWord : counts)
            for (const TextCount& tc : perWord) {
                hits += tc.count;
                ++verses;
            }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["words"] = static_cast<double>(patterns.size());
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["verse_hits"] = static_cast<double>(verses);

    // The yardstick: each word as a PCRE2-JIT expression (marks between the letters passed
    // over) counted over the whole text.
    std::vector<std::unique_ptr<mizwar::bench::Pcre2Scan>> scans;
    for (const auto& w : words()) {
        std::u16string expression;
        for (char16_t c : w) {
            if (!expression.empty())
                expression += u"[\\x{064B}-\\x{0652}\\x{0670}\\x{06E6}/]*";
            expression += c;
        }
        scans.push_back(std::make_unique<mizwar::bench::Pcre2Scan>(expression));
    }
    const std::u16string& whole = corpus().WholeText();
    state.counters["pcre2_ms"] = mizwar::bench::bestMilliseconds([&] {
        long long n = 0;
        for (const auto& scan : scans)
            n += scan->count(whole);
        benchmark::DoNotOptimize(n);
    });
}

// The same 500 words, one text search after the other over all verses.
void BM_500WordsOneByOne(benchmark::State& state) {
    const auto& lines = corpus().ActiveLines();
    long long hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const auto& w : words()) {
            SearchOptions options;
            TextSearcher searcher(w, options);
            MatchState match;
            for (const std::u16string& line : lines)
                hits += searcher.test(line, match).count;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
}

BENCHMARK(BM_BatchOf500Words)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_500WordsOneByOne)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
