// The searches that compare the verses with one another, each over all 6,236 verses of the
// standard orthography without marks with the table filled; the verses holding 2:282, the
// longest verse, searched with «مطابق».

#include "corpus/corpus_store.h"
#include "search/alike_verses.h"
#include "session/session.h"
#include "silent_prompts.h"
#include "standard_corpus.h"
#include "table/verse_table.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

using namespace mizwar;

// Every session in this file is built over this one store, so all searches see the same text.
const CorpusStore& corpus() {
    return bench::standardWithoutMarks();
}

// Runs `search` on a session whose table `prepare` set up, again for each iteration.
void timed(benchmark::State& state, const std::function<void(Session&)>& prepare,
           const std::function<TextSearchResult(SearchContext)>& search) {
    // The prompts and the session are made once per benchmark, outside the loop, and the same
    // session is reused by every iteration.
    bench::SilentPrompts prompts;
    Session session(Settings{}, prompts, corpus());
    // Only the count from the last iteration survives the loop and is reported as the "rows"
    // counter.
    int rows = 0;
    for (auto _ : state) {
        // The table setup is kept out of the timing. It runs again before each search so that
        // every timed search starts from the same table, not from whatever the previous iteration
        // left.
        state.PauseTiming();
        prepare(session);
        state.ResumeTiming();
        // The context is taken after `prepare`, so it reflects the table just set up.
        rows = search(session.searchContext()).rowsAdded;
        // Keeps the result live so the search call cannot be optimised away.
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}

void allVerses(Session& session) {
    // Fills the table with all verses; every search below starts from this.
    session.table().ShowAllVerses();
}

void BM_SingularByText(benchmark::State& state) {
    timed(state, allVerses,
          [](SearchContext s) { return SingularRows(s, SingularKey::Text, false); });
}
void BM_SingularByMeasure(benchmark::State& state) {
    timed(state, allVerses,
          [](SearchContext s) { return SingularRows(s, SingularKey::Measure, false); });
}
void BM_SingularByLastWord(benchmark::State& state) {
    timed(state, allVerses,
          [](SearchContext s) { return SingularRows(s, SingularKey::LastWord, false); });
}
void BM_DistinctVerses(benchmark::State& state) {
    timed(state, allVerses,
          [](SearchContext s) { return RepeatedVerses(s, RepeatKind::Distinct, false); });
}
void BM_GroupsOfIdenticalVerses(benchmark::State& state) {
    timed(state, allVerses,
          [](SearchContext s) { return RepeatedVerses(s, RepeatKind::Groups, false); });
}
void BM_SameFirstAndLastLetter(benchmark::State& state) {
    timed(state, allVerses, [](SearchContext s) { return SameFirstAndLastLetter(s); });
}
void BM_NoRepeatedWords(benchmark::State& state) {
    timed(state, allVerses, [](SearchContext s) { return RowsWithoutRepeats(s, true, false); });
}
void BM_NoRepeatedLetters(benchmark::State& state) {
    timed(state, allVerses, [](SearchContext s) { return RowsWithoutRepeats(s, false, false); });
}
void BM_IdenticalToTheVerseShown(benchmark::State& state) {
    timed(
        state,
        [](Session& session) {
            allVerses(session);
            // The table is filled first and row 8 is shown afterwards, both untimed, so only
            // `IdenticalVerses` is measured.
            session.table().ShowRow(8);
        },
        [](SearchContext s) { return IdenticalVerses(s); });
}
void BM_VersesHoldingTheLongestVerse(benchmark::State& state) {
    timed(
        state,
        [](Session& session) {
            allVerses(session);
            // As above: filling the table and showing row 289 are untimed, and `ContainingVerses`
            // alone is timed.
            session.table().ShowRow(289);
        },
        [](SearchContext s) { return ContainingVerses(s); });
}

// All searches here are reported in milliseconds.
BENCHMARK(BM_SingularByText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingularByMeasure)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingularByLastWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DistinctVerses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupsOfIdenticalVerses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SameFirstAndLastLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoRepeatedWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoRepeatedLetters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdenticalToTheVerseShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VersesHoldingTheLongestVerse)->Unit(benchmark::kMillisecond);

} // namespace
