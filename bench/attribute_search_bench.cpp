// The searches by attribute conditions over the whole carried text: a verse filter on the letter
// count, a word condition on the last word of each verse, a letter condition tried on every
// letter of the text, and long condition lists (each condition holds, so every one is evaluated
// for every item).

#include "conditions/attribute_search.h"
#include "session/session.h"
#include "silent_prompts.h"
#include "table/verse_table.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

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

// Conditions that hold for every letter of the text, over and over, up to `length` characters:
// the same few keys asked again and again, as a long typed or pasted list does.
std::u16string longConditions(std::size_t length) {
    static constexpr std::u16string_view kHolding[] = {u"ح=1", u"ك=1", u"ع>0", u"ب=1",
                                                       u"ر=0", u"ص>0", u"ل>0", u"آ>0"};
    std::u16string text;
    for (std::size_t k = 0;; ++k) {
        const std::u16string_view next = kHolding[k % std::size(kHolding)];
        if (text.size() + next.size() + 1 > length)
            return text;
        text.append(next);
        text.push_back(u'.');
    }
}

// «===» and the longest condition list a query may hold, tried on every letter of the text.
void BM_LetterConditionsLongList(benchmark::State& state) {
    mizwar::Session& s = session();
    const std::u16string conditions = longConditions(255);
    for (auto _ : state) {
        auto result = mizwar::ConditionSearch(s.searchContext(), conditions, false,
                                              mizwar::ConditionScope::Letters);
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = s.table().rowCount();
    state.counters["characters"] = static_cast<double>(conditions.size());
}
BENCHMARK(BM_LetterConditionsLongList)->Unit(benchmark::kMillisecond);

// «===» and 2,499 conditions (10,000 characters): far beyond what a query may hold, so it is
// answered at once with the sentence that says so.
void BM_LetterConditionsOverLong(benchmark::State& state) {
    mizwar::Session& s = session();
    std::u16string conditions;
    for (int k = 0; k < 2499; ++k)
        conditions += u"ح=1.";
    for (auto _ : state) {
        auto result = mizwar::ConditionSearch(s.searchContext(), conditions, false,
                                              mizwar::ConditionScope::Letters);
        benchmark::DoNotOptimize(result);
    }
    state.counters["characters"] = static_cast<double>(conditions.size());
}
BENCHMARK(BM_LetterConditionsOverLong)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
