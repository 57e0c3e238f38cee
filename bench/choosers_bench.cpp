#include "session/session.h"
#include "silent_prompts.h"
#include "sorting/distinctive_words.h"
#include "table/unit_chooser.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A session over the real text with all 6,236 verses in the verse table.
mizwar::Session& session() {
    static mizwar::bench::SilentPrompts prompts;
    static std::unique_ptr<mizwar::Session> s = [] {
        auto made = std::make_unique<mizwar::Session>(mizwar::Settings{}, prompts);
        made->table().ShowAllVerses();
        return made;
    }();
    return *s;
}

// Ctrl+Y on al-Baqarah in each mode: its distinct words against the 113 other surahs, listed in
// the sorting window (the surahs' index made once, as the chooser keeps it between runs).
void BM_DistinctiveWordsOfAlBaqarah(benchmark::State& state) {
    mizwar::Session& s = session();
    mizwar::DistinctiveWordsChooser chooser;
    chooser.SelectSurah(1);
    chooser.mode = static_cast<int>(state.range(0));
    chooser.indexFor(s.corpus(), false);
    for (auto _ : state) {
        chooser.Run(s.sortingContext());
        benchmark::DoNotOptimize(s.sorting().table.rows.size());
    }
}
BENCHMARK(BM_DistinctiveWordsOfAlBaqarah)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// The index of the 114 surah texts, made when the chooser first runs or the text changes.
void BM_SurahWordIndex(benchmark::State& state) {
    mizwar::Session& s = session();
    for (auto _ : state) {
        mizwar::SurahWordIndex index(mizwar::DistinctiveTexts(s.corpus(), false));
        benchmark::DoNotOptimize(index.count(2, u"الله"));
    }
}
BENCHMARK(BM_SurahWordIndex)->Unit(benchmark::kMillisecond);

// «عرض» of all 604 pages: every verse written to the verse table again.
void BM_ShowAllPages(benchmark::State& state) {
    mizwar::Session& s = session();
    mizwar::UnitChooser chooser(s.corpus(), s.table(), s.prompts(),
                                s.settings().modernPageNumbering);
    chooser.Open(mizwar::TextUnit::Pages);
    chooser.setSelection(std::vector<bool>(604, true));
    for (auto _ : state) {
        chooser.Apply(mizwar::ChooserAction::Show);
        benchmark::DoNotOptimize(s.table().rowCount());
    }
}
BENCHMARK(BM_ShowAllPages)->Unit(benchmark::kMillisecond);

} // namespace
