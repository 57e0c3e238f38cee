// Sorting and counting between two numbers on the whole text in the default rendering: every word
// listed, every letter listed, the statistics of the whole text, and finding where word 77,000
// begins.

#include "session/session.h"
#include "silent_prompts.h"
#include "sorting/stretch.h"
#include "table/verse_table.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Built once on first call and shared by every benchmark here; the table shows all verses before
// any benchmark reads it, and the session lasts until the program ends.
mizwar::Session& session() {
    static mizwar::bench::SilentPrompts prompts;
    static const std::unique_ptr<mizwar::Session> s = [] {
        auto made = std::make_unique<mizwar::Session>(mizwar::Settings{}, prompts);
        made->table().ShowAllVerses();
        return made;
    }();
    return *s;
}

// Built on first call from the corpus and the full table, so the first benchmark that reaches it
// pays for that inside its timed loop and later iterations reuse it.
const std::u16string& wholeText() {
    static const std::u16string text =
        mizwar::StretchSourceText(session().corpus(), session().table(), true, false);
    return text;
}

// Bounds from 1 to 999999, shared by the word, letter and statistics benchmarks so that each works
// between the same two numbers.
constexpr mizwar::StretchBounds kEverything{1, 999999};

void BM_StretchWholeTextWords(benchmark::State& state) {
    mizwar::Session& s = session();
    // Made before the loop so only the listing is timed.
    const mizwar::ElementMeasure measure{s.corpus().countingOptions(), {}};
    mizwar::NoProgress progress;
    for (auto _ : state) {
        auto listing = mizwar::StretchWordRows(wholeText(), kEverything, measure, false, progress);
        benchmark::DoNotOptimize(listing);
    }
}
BENCHMARK(BM_StretchWholeTextWords)->Unit(benchmark::kMillisecond);

void BM_StretchWholeTextLetters(benchmark::State& state) {
    mizwar::NoProgress progress;
    for (auto _ : state) {
        auto listing = mizwar::StretchLetterRows(wholeText(), kEverything,
                                                 session().corpus().countingOptions(), progress);
        benchmark::DoNotOptimize(listing);
    }
    // One more call after the loop, outside the timing, reports how many letter rows the listing
    // holds.
    state.counters["rows"] = static_cast<double>(
        mizwar::StretchLetterRows(wholeText(), kEverything, session().corpus().countingOptions(),
                                  progress)
            .listed.rows.size());
}
BENCHMARK(BM_StretchWholeTextLetters)->Unit(benchmark::kMillisecond);

void BM_StretchWholeTextStatistics(benchmark::State& state) {
    mizwar::Session& s = session();
    for (auto _ : state) {
        auto lines = mizwar::StretchStatistics(wholeText(), kEverything, mizwar::StretchUnit::Words,
                                               s.statementContext());
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_StretchWholeTextStatistics)->Unit(benchmark::kMillisecond);

// A single lookup rather than a listing, so it is registered in microseconds.
void BM_StretchFindWord77000(benchmark::State& state) {
    for (auto _ : state) {
        auto at = mizwar::StretchWordStart(wholeText(), 77000);
        benchmark::DoNotOptimize(at);
    }
}
BENCHMARK(BM_StretchFindWord77000)->Unit(benchmark::kMicrosecond);

} // namespace
