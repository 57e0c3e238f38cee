#include "corpus/corpus_store.h"
#include "letter_codes/code_scheme.h"
#include "letter_codes/code_value.h"
#include "letter_codes/numeric_order.h"
#include "session/corpus_switches.h"
#include "session/session.h"
#include "silent_prompts.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// A long Uthmani-like text: the same marked verse a thousand times (about 22,000 words).
const std::u16string& longText() {
    static const std::u16string text = [] {
        std::u16string t;
        for (int k = 0; k < 1000; ++k)
            t += u"ٱلْحَمْدُ لِلَّهِ رَبِّ ٱلْعَٰلَمِينَ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ مَٰلِكِ يَوْمِ ٱلدِّينِ "
                 u"إِيَّاكَ نَعْبُدُ وَإِيَّاكَ نَسْتَعِينُ شَىْءٍ جَآءُوٓا۟ سُوٓءَ ";
        return t;
    }();
    return text;
}

mizwar::CodeTable numberedTable() {
    mizwar::CodeTable t;
    for (std::size_t k = 0; k < mizwar::kCodeRows; ++k)
        t.values[k] = static_cast<std::int32_t>(k + 1);
    return t;
}

// The code value of the long text under each scheme; arg 0 is the letter sum, then the built-in
// measures in their table order.
void BM_CodeValueOfLongText(benchmark::State& state) {
    const auto k = static_cast<std::size_t>(state.range(0));
    const mizwar::CodeScheme scheme(
        k == 0 ? std::u16string() : std::u16string(mizwar::builtInCodeSchemes()[k - 1].name));
    const mizwar::CodeTable table = numberedTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(mizwar::CodeValue(longText(), table, scheme));
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * longText().size() * 2));
}
BENCHMARK(BM_CodeValueOfLongText)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);

// The verse table's letters column as code values: every one of the 6,236 verses of the carried
// text computed again, as when the code table, the scheme or the distinct switch changes. Arg 0
// is the letter sum, then the built-in measures in their table order.
void BM_CodeColumnOfAllVerses(benchmark::State& state) {
    mizwar::bench::SilentPrompts prompts;
    mizwar::Session session(mizwar::Settings{}, prompts);
    session.table().ShowAllVerses();
    const auto k = static_cast<std::size_t>(state.range(0));
    session.codes().table = numberedTable();
    session.codes().scheme = mizwar::CodeScheme(
        k == 0 ? std::u16string() : std::u16string(mizwar::builtInCodeSchemes()[k - 1].name));
    mizwar::CorpusSwitches(session).chooseColumnMeasure(mizwar::ColumnMeasureChoice::Code);
    for (auto _ : state) {
        session.table().MeasureChange();
        benchmark::DoNotOptimize(session.table().cell(1, 6));
    }
}
BENCHMARK(BM_CodeColumnOfAllVerses)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

// The numeric order of the whole table of verses: all 6,236 verses of the carried text, one per
// line, written as one long sequence of code values.
void BM_NumericOrderOfAllVerses(benchmark::State& state) {
    static const mizwar::CorpusStore corpus = mizwar::CorpusStore::fromEmbeddedData();
    std::u16string verses;
    for (const auto& line : corpus.ActiveLines()) {
        if (!verses.empty())
            verses.push_back(u'\n');
        verses += line;
    }
    const mizwar::CodeTable table = numberedTable();
    std::size_t length = 0;
    for (auto _ : state) {
        const std::u16string order = mizwar::NumericOrder(verses, table);
        length = order.size();
        benchmark::DoNotOptimize(order.data());
    }
    state.counters["chars"] = static_cast<double>(length);
}
BENCHMARK(BM_NumericOrderOfAllVerses)->Unit(benchmark::kMillisecond);

} // namespace
