// The begins-with, ends-with and containment searches over all 6,236 verses: the tests alone, and
// the whole commands with the table fill.

#include "corpus/corpus_store.h"
#include "search/edge_search.h"
#include "session/edge_search_commands.h"
#include "session/session.h"
#include "silent_prompts.h"
#include "sorting/word_listings.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mizwar;

// Builds the store from the embedded data on the first call only; every later call returns that
// same instance, so all benchmarks here read one shared corpus.
const CorpusStore& corpus() {
    static const CorpusStore store = CorpusStore::fromEmbeddedData();
    return store;
}

// Counts the active lines that the begins test accepts, each bool result adding 0 or 1.
void BM_Begins(benchmark::State& state) {
    SearchOptions options;
    EdgeQuery q(u"قال", options);
    // One MatchState is passed to every test, across all lines and all iterations, instead of a
    // fresh one per line.
    MatchState match;
    long long accepted = 0;
    for (auto _ : state) {
        // The count is reset each iteration, so the rows counter reports the hits of a single pass
        // over the text rather than a running total.
        accepted = 0;
        for (const std::u16string& line : corpus().ActiveLines())
            accepted += q.begins(line, match);
        benchmark::DoNotOptimize(accepted);
    }
    state.counters["rows"] = static_cast<double>(accepted);
}

void BM_Ends(benchmark::State& state) {
    SearchOptions options;
    EdgeQuery q(u"ين", options);
    MatchState match;
    long long accepted = 0;
    for (auto _ : state) {
        accepted = 0;
        for (const std::u16string& line : corpus().ActiveLines())
            accepted += q.ends(line, match);
        benchmark::DoNotOptimize(accepted);
    }
    state.counters["rows"] = static_cast<double>(accepted);
}

void BM_ContainsAnyOrder(benchmark::State& state) {
    SearchOptions options;
    // Unlike the begins and ends benchmarks, which keep the default options, this one turns on
    // alef and hamza unification before the query is built.
    options.UnifyAlefs.set(true);
    options.UnifyHamzas.set(true);
    const ContainmentQuery q(u"مماء", options);
    long long accepted = 0;
    for (auto _ : state) {
        accepted = 0;
        for (const std::u16string& line : corpus().ActiveLines())
            accepted += q.passes(line, ContainmentMode::AnyOrder);
        benchmark::DoNotOptimize(accepted);
    }
    state.counters["rows"] = static_cast<double>(accepted);
}

// The commands as the menu runs them: F6 «بسم», F7 «ين», Alt+F10 «ممم».
template <class Run> void command(benchmark::State& state, const char16_t* box, Run run) {
    // The session is built once, before the timed loop, so only the command itself is measured.
    bench::SilentPrompts prompts;
    Session session(Settings{}, prompts, corpus());
    // The box text is set once, and every iteration runs the command against that same text.
    session.searchState().searchBoxText = box;
    for (auto _ : state)
        benchmark::DoNotOptimize(run(session).rowsAdded);
}

// The word listings of the whole text: each distinct word tested once, the window filled.
template <class Run> void listing(benchmark::State& state, Run run) {
    bench::SilentPrompts prompts;
    // Each iteration passes the session's sorting context by value to the listing function, and
    // its filled field is kept from the optimiser.
    Session session(Settings{}, prompts, corpus());
    for (auto _ : state)
        benchmark::DoNotOptimize(run(session.sortingContext()).filled);
}

// The lambda runs during static initialisation, so every benchmark is registered before main
// starts; the bool exists only to force that call.
const bool registered = [] {
    benchmark::RegisterBenchmark("EdgeSearch/words_ending", [](benchmark::State& s) {
        listing(s, [](SortingContext c) { return SortEdgeWords(c, EdgeMode::Ends, u"ون"); });
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EdgeSearch/words_containing", [](benchmark::State& s) {
        listing(s, [](SortingContext c) { return SortContainingWords(c, u"الله"); });
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EdgeSearch/words_holding_letters", [](benchmark::State& s) {
        listing(s, [](SortingContext c) {
            return SortLetterContainingWords(c, ContainmentMode::AnyOrder, u"ممم");
        });
    })->Unit(benchmark::kMillisecond);
    // The per-line tests are reported in microseconds, while the whole-text word listings above
    // are reported in milliseconds.
    benchmark::RegisterBenchmark("EdgeSearch/begins", BM_Begins)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("EdgeSearch/ends", BM_Ends)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("EdgeSearch/contains_any_order", BM_ContainsAnyOrder)
        ->Unit(benchmark::kMicrosecond);
    // Each command takes its text from the session's search box, set in command(), and only its
    // EdgeMode or ContainmentMode comes from here.
    benchmark::RegisterBenchmark("EdgeSearch/command_begins", [](benchmark::State& s) {
        command(s, u"بسم", [](Session& x) { return VerseEdgeCommand(x, EdgeMode::Begins); });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("EdgeSearch/command_ends", [](benchmark::State& s) {
        command(s, u"ين", [](Session& x) { return VerseEdgeCommand(x, EdgeMode::Ends); });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("EdgeSearch/command_contains", [](benchmark::State& s) {
        command(s, u"ممم",
                [](Session& x) { return VerseContainmentCommand(x, ContainmentMode::AnyOrder); });
    })->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
