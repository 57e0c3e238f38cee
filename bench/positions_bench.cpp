// The position commands of the menu «إحصاء الكلمات والحروف» on the full table of the text without
// marks: the last word and the last letter of the table (the longest walks over the rows), and the
// letter that completes the alphabet from either end.

#include "search/word_letter_positions.h"
#include "session/session.h"
#include "silent_prompts.h"
#include "table/verse_table.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

mizwar::Session& session() {
    static mizwar::bench::SilentPrompts prompts;
    static const std::unique_ptr<mizwar::Session> s = [] {
        mizwar::Settings settings;
        settings.main.renderingCode = u"6";
        auto made = std::make_unique<mizwar::Session>(settings, prompts);
        made->table().ShowAllVerses();
        return made;
    }();
    return *s;
}

void BM_LastWordOfTheTable(benchmark::State& state) {
    mizwar::Session& s = session();
    for (auto _ : state) {
        auto find = mizwar::WordOfTable(s.table(), s.corpus(), 77797, u"77797", false);
        benchmark::DoNotOptimize(find);
    }
}
BENCHMARK(BM_LastWordOfTheTable)->Unit(benchmark::kMillisecond);

void BM_LastLetterOfTheTable(benchmark::State& state) {
    mizwar::Session& s = session();
    for (auto _ : state) {
        auto find = mizwar::LetterOfTable(s.table(), s.corpus(), 330709, u"330709", false);
        benchmark::DoNotOptimize(find);
    }
}
BENCHMARK(BM_LastLetterOfTheTable)->Unit(benchmark::kMillisecond);

void BM_CompletionLetter(benchmark::State& state) {
    mizwar::Session& s = session();
    const bool reverse = state.range(0) != 0;
    for (auto _ : state) {
        auto find = mizwar::CompletionOfTable(s.table(), s.corpus(), reverse);
        benchmark::DoNotOptimize(find);
    }
}
BENCHMARK(BM_CompletionLetter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
