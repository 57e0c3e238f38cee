// The start of the main window (the text under the stored options, the session, the table filled
// with every verse) and a switch of the text as the user makes it, with the table refreshed.

#include "session/corpus_switches.h"
#include "session/session.h"
#include "session/start_up.h"
#include "silent_prompts.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mizwar;

void BM_StartSession(benchmark::State& state) {
    bench::SilentPrompts prompts; // nothing is asked while starting or switching
    const Settings settings;
    for (auto _ : state) {
        Session session(settings, prompts, startCorpus(settings, {}));
        startSession(session, {});
        benchmark::DoNotOptimize(session.table().rowCount());
    }
}
BENCHMARK(BM_StartSession)->Unit(benchmark::kMillisecond);

// One switch away from the Uthmani text and back, each refreshing the 6,236 rows in place.
void BM_SwitchRenderingWithTable(benchmark::State& state) {
    const auto other = static_cast<TextRendering>(u'0' + state.range(0));
    bench::SilentPrompts prompts;
    const Settings settings;
    Session session(settings, prompts, startCorpus(settings, {}));
    startSession(session, {});
    CorpusSwitches switches(session);
    for (auto _ : state) {
        switches.chooseRendering(other);
        switches.chooseRendering(TextRendering::Uthmani);
        benchmark::DoNotOptimize(session.table().infoLabel().data());
    }
}
BENCHMARK(BM_SwitchRenderingWithTable)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_SwitchWawWithTable(benchmark::State& state) {
    bench::SilentPrompts prompts;
    const Settings settings;
    Session session(settings, prompts, startCorpus(settings, {}));
    startSession(session, {});
    CorpusSwitches switches(session);
    for (auto _ : state) {
        switches.switchWaw();
        switches.switchWaw();
        benchmark::DoNotOptimize(session.table().infoLabel().data());
    }
}
BENCHMARK(BM_SwitchWawWithTable)->Unit(benchmark::kMillisecond);

} // namespace
