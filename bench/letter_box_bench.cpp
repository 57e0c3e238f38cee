// The letter box on the carried text: filled from the whole table (every verse joined, as the
// menu item «إحصاء حروف كل ( الآيات/السُور ) الموجودة في الجدول»
// counts it), and one key typed in the letters-sum box while the letters column measures the
// chosen letters (the column of all 6,236 rows recomputed, then the sum read from the box).

#include "corpus/corpus_store.h"
#include "letterbox/letter_box_state.h"
#include "session/corpus_switches.h"
#include "session/session.h"
#include "silent_prompts.h"
#include "table/verse_table.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

mizwar::Session& session() {
    static mizwar::bench::SilentPrompts prompts;
    static const std::unique_ptr<mizwar::Session> s = [] {
        auto made = std::make_unique<mizwar::Session>(mizwar::Settings{}, prompts);
        made->table().ShowAllVerses();
        return made;
    }();
    return *s;
}

void BM_LetterBoxWholeText(benchmark::State& state) {
    mizwar::Session& s = session();
    for (auto _ : state) {
        s.letterBox().countTableRows(s.statementContext());
        benchmark::DoNotOptimize(s.letterBox().lines().data());
    }
}
BENCHMARK(BM_LetterBoxWholeText)->Unit(benchmark::kMillisecond);

void BM_LettersSumKeyUnderChosenLettersMeasure(benchmark::State& state) {
    mizwar::Session& s = session();
    mizwar::CorpusSwitches(s).chooseColumnMeasure(mizwar::ColumnMeasureChoice::ChosenLettersSum);
    s.table().ShowRow(1);
    // Each round is one more key: the text alternates so that every round changes it.
    const std::u16string texts[] = {u"ال", u"الم"};
    int round = 0;
    for (auto _ : state) {
        s.letterBox().setChosenLetters(s.corpus(), s.table(), texts[round++ % 2]);
        auto r = s.letterBox().lettersSum(s.statementContext());
        benchmark::DoNotOptimize(r);
    }
    mizwar::CorpusSwitches(s).chooseColumnMeasure(mizwar::ColumnMeasureChoice::Letters);
}
BENCHMARK(BM_LettersSumKeyUnderChosenLettersMeasure)->Unit(benchmark::kMillisecond);

} // namespace
