// The window «إحصاء نص مكتوب أو منسوخ» with the whole text pasted into it: the statement line of
// a select-all, the summary of its words, the words that hold «ل» and the words that begin with
// «ال» and end with «ين».

#include "session/session.h"
#include "silent_prompts.h"
#include "sorting/typed_text_window.h"

#include <benchmark/benchmark.h>

namespace {

mizwar::Session& session() {
    static mizwar::bench::SilentPrompts prompts;
    static mizwar::Session s(mizwar::Settings{}, prompts);
    return s;
}

void BM_TypedTextSelectAllStatement(benchmark::State& state) {
    mizwar::Session& s = session();
    mizwar::TypedTextWindow& w = s.typedText();
    w.setText(s.corpus().WholeText());
    for (auto _ : state) {
        w.select(0, w.text().size(), s.corpus().countingOptions(), s.codes());
        benchmark::DoNotOptimize(w.statement().size());
    }
    state.counters["characters"] = static_cast<double>(w.text().size());
}
BENCHMARK(BM_TypedTextSelectAllStatement)->Unit(benchmark::kMillisecond);

void runCommand(benchmark::State& state, mizwar::TypedTextCommand command,
                std::vector<std::u16string> answers) {
    mizwar::Session& s = session();
    const std::u16string text = s.corpus().WholeText();
    for (auto _ : state)
        benchmark::DoNotOptimize(mizwar::SortTypedText(s.sortingContext(), text, command, answers));
    state.counters["rows"] = static_cast<double>(s.sorting().table.rows.size());
}

void BM_TypedTextSummary(benchmark::State& state) {
    runCommand(state, mizwar::TypedTextCommand::Summary, {});
}
BENCHMARK(BM_TypedTextSummary)->Unit(benchmark::kMillisecond);

void BM_TypedTextContainingLam(benchmark::State& state) {
    runCommand(state, mizwar::TypedTextCommand::Containing, {u"ل"});
}
BENCHMARK(BM_TypedTextContainingLam)->Unit(benchmark::kMillisecond);

void BM_TypedTextBeginsAndEnds(benchmark::State& state) {
    runCommand(state, mizwar::TypedTextCommand::Both, {u"ال", u"ين"});
}
BENCHMARK(BM_TypedTextBeginsAndEnds)->Unit(benchmark::kMillisecond);

} // namespace
