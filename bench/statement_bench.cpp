// The statements of the panel «بيانات» on the carried text: a one-word selection in 2:255 (its
// repetition and order lines run the matcher over every verse), two words with the between-verses
// pass, and the statement of the whole table.

#include "corpus/corpus_store.h"
#include "session/session.h"
#include "silent_prompts.h"
#include "statements/row_statement.h"
#include "statements/selection_statement.h"
#include "table/verse_table.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The full table of the Uthmani text, showing 2:255.
mizwar::Session& session() {
    static mizwar::bench::SilentPrompts prompts;
    static const std::unique_ptr<mizwar::Session> s = [] {
        auto made = std::make_unique<mizwar::Session>(mizwar::Settings{}, prompts);
        made->table().ShowAllVerses();
        made->table().ShowRow(262);
        return made;
    }();
    return *s;
}

void selectionOfOneWord(benchmark::State& state, bool betweenVerses) {
    mizwar::Session& s = session();
    s.searchOptions().BetweenVerses = betweenVerses;
    const std::u16string& verse = s.table().display().text;
    // «ٱللَّهُ», the first word; with the between-verses pass the first two words, so that the
    // pass runs (it needs a space in the query).
    std::size_t end = verse.find(u' ');
    if (betweenVerses)
        end = verse.find(u' ', end + 1);
    for (auto _ : state) {
        auto st = mizwar::SelectionStatementOf(s.statementContext(), verse, 0, end, 262, true);
        benchmark::DoNotOptimize(st);
    }
    s.searchOptions().BetweenVerses = false;
}

void BM_SelectionStatementOneWord(benchmark::State& state) {
    selectionOfOneWord(state, false);
}
BENCHMARK(BM_SelectionStatementOneWord)->Unit(benchmark::kMillisecond);

void BM_SelectionStatementOneWordBetweenVerses(benchmark::State& state) {
    selectionOfOneWord(state, true);
}
BENCHMARK(BM_SelectionStatementOneWordBetweenVerses)->Unit(benchmark::kMillisecond);

void BM_WholeTableStatement(benchmark::State& state) {
    mizwar::Session& s = session();
    for (auto _ : state) {
        auto lines = mizwar::RowsStatement(s.statementContext(), 1, 1, true);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_WholeTableStatement)->Unit(benchmark::kMillisecond);

} // namespace
