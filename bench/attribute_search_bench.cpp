// The searches by attribute conditions over the whole carried text: a verse filter on the letter
// count, a word condition on the last word of each verse, and a letter condition tried on every
// letter of the text.

#include "conditions/attribute_search.h"
#include "session/session.h"
#include "silent_prompts.h"
#include "table/verse_table.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

mizwar::Session& session() {
    static mizwar::bench::SilentPrompts prompts;
    static const std::unique_ptr<mizwar::Session> s =
        std::make_unique<mizwar::Session>(mizwar::Settings{}, prompts);
    return *s;
}

// «=ح>100»: the verses of more than 100 letters.
void BM_VerseFilterLetters(benchmark::State& state) {
    mizwar::Session& s = session();
    for (auto _ : state) {
        auto result = mizwar::AttributeFilter(s.searchContext(), u"ح>100", false);
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = s.table().rowCount();
}
BENCHMARK(BM_VerseFilterLetters)->Unit(benchmark::kMillisecond);

// «==ع=-1.ح>5»: the verses whose last word has more than five letters.
void BM_WordConditionLastWord(benchmark::State& state) {
    mizwar::Session& s = session();
    for (auto _ : state) {
        auto result = mizwar::ConditionSearch(s.searchContext(), u"ع=-1.ح>5", false,
                                              mizwar::ConditionScope::Words);
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = s.table().rowCount();
}
BENCHMARK(BM_WordConditionLastWord)->Unit(benchmark::kMillisecond);

// «===ع=-1»: the last letter of each verse, every letter of the text tried.
void BM_LetterConditionLastLetter(benchmark::State& state) {
    mizwar::Session& s = session();
    for (auto _ : state) {
        auto result = mizwar::ConditionSearch(s.searchContext(), u"ع=-1", false,
                                              mizwar::ConditionScope::Letters);
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = s.table().rowCount();
}
BENCHMARK(BM_LetterConditionLastLetter)->Unit(benchmark::kMillisecond);

} // namespace
