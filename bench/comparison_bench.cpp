#include "session/session.h"
#include "silent_prompts.h"
#include "sorting/element_tokens.h"
#include "tools/comparison_window.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A session over rendering 6 with all 6,236 verses in the verse table.
mizwar::Session& session() {
    static mizwar::bench::SilentPrompts prompts;
    static std::unique_ptr<mizwar::Session> s = [] {
        mizwar::Settings settings;
        settings.main.renderingCode = u"6";
        auto made = std::make_unique<mizwar::Session>(settings, prompts);
        made->table().ShowAllVerses();
        return made;
    }();
    return *s;
}

// Every word occurrence of the text, one a row, and its distinct words.
struct Words {
    std::vector<std::u16string> all, distinct;
};
const Words& words() {
    static const Words w = [] {
        Words made;
        mizwar::DistinctCounter counter;
        for (const std::u16string& line : session().corpus().ActiveLines())
            for (const std::u16string_view word : mizwar::WordTokens(line)) {
                made.all.emplace_back(word);
                counter.add(word);
            }
        for (const mizwar::DistinctElement& e : counter.elements())
            made.distinct.emplace_back(e.element);
        return made;
    }();
    return w;
}

// «إرسال للمقارنة» of the 6,236 verses to group 1.
void BM_FillGroupWithAllVerses(benchmark::State& state) {
    mizwar::Session& s = session();
    mizwar::ComparisonWindow window(s.corpus(), s.prompts());
    for (auto _ : state) {
        window.FillGroupFromTable(mizwar::CompareGridId::Group1, s.table());
        benchmark::DoNotOptimize(window.grid(mizwar::CompareGridId::Group1).rowCount());
    }
}
BENCHMARK(BM_FillGroupWithAllVerses)->Unit(benchmark::kMillisecond);

// The 6,236 verses against themselves: every verse common.
void BM_CompareAllVersesWithAllVerses(benchmark::State& state) {
    mizwar::Session& s = session();
    mizwar::ComparisonWindow window(s.corpus(), s.prompts());
    window.FillGroupFromTable(mizwar::CompareGridId::Group1, s.table());
    window.FillGroupFromTable(mizwar::CompareGridId::Group2, s.table());
    for (auto _ : state) {
        window.Compare();
        benchmark::DoNotOptimize(window.grid(mizwar::CompareGridId::Common).rowCount());
    }
}
BENCHMARK(BM_CompareAllVersesWithAllVerses)->Unit(benchmark::kMillisecond);

// Every word occurrence (one a row) against the distinct words.
void BM_CompareWordOccurrencesWithDistinctWords(benchmark::State& state) {
    mizwar::Session& s = session();
    mizwar::ComparisonWindow window(s.corpus(), s.prompts());
    window.FillGroupWithWords(mizwar::CompareGridId::Group1, words().all);
    window.FillGroupWithWords(mizwar::CompareGridId::Group2, words().distinct);
    for (auto _ : state) {
        window.Compare();
        benchmark::DoNotOptimize(window.grid(mizwar::CompareGridId::OnlyIn1).rowCount());
    }
    state.counters["occurrences"] = static_cast<double>(words().all.size());
    state.counters["distinct"] = static_cast<double>(words().distinct.size());
}
BENCHMARK(BM_CompareWordOccurrencesWithDistinctWords)->Unit(benchmark::kMillisecond);

// The same matching as a linear search of what is left of group 2 for each item of group 1, the
// reference the hash-based matching replaces.
void BM_NestedSearchWordOccurrencesWithDistinctWords(benchmark::State& state) {
    const Words& w = words();
    for (auto _ : state) {
        std::vector<std::u16string_view> left(w.distinct.begin(), w.distinct.end());
        std::size_t common = 0;
        for (const std::u16string& x : w.all) {
            for (std::size_t j = 0; j < left.size(); ++j)
                if (left[j] == x) {
                    left.erase(left.begin() + static_cast<std::ptrdiff_t>(j));
                    ++common;
                    break;
                }
        }
        benchmark::DoNotOptimize(common);
    }
}
BENCHMARK(BM_NestedSearchWordOccurrencesWithDistinctWords)->Unit(benchmark::kMillisecond);

} // namespace
