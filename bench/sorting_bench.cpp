// The sorting window's table on the carried text: the distinct words of the whole text with their
// counts (77,430 words, some 18,000 rows), measured by the letters and by the chosen-letters sum,
// and each header sort of that table; the connected segments of the whole text, the items of
// every word's tag string by statistics kind, and the letter box of all the elements of the
// whole-text table.

#include "corpus/corpus_store.h"
#include "silent_prompts.h"
#include "sorting/element_fill.h"
#include "sorting/element_sort.h"
#include "sorting/sorting_letter_boxes.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

const mizwar::CorpusStore& corpus() {
    static const mizwar::CorpusStore store = mizwar::CorpusStore::fromEmbeddedData();
    return store;
}

mizwar::ElementTable wholeTextTable() {
    mizwar::bench::SilentPrompts prompts;
    mizwar::ElementTable table;
    const mizwar::ElementMeasure measure{corpus().countingOptions(), {}};
    mizwar::FillSummary(table, corpus().WholeText(), 0, measure, prompts);
    return table;
}

void BM_SortingWholeTextSummary(benchmark::State& state) {
    mizwar::bench::SilentPrompts prompts;
    const mizwar::ElementMeasure measure{corpus().countingOptions(), {}};
    for (auto _ : state) {
        mizwar::ElementTable table;
        mizwar::FillSummary(table, corpus().WholeText(), 0, measure, prompts);
        benchmark::DoNotOptimize(table.rows.data());
    }
    state.counters["rows"] = static_cast<double>(wholeTextTable().rows.size());
}
BENCHMARK(BM_SortingWholeTextSummary)->Unit(benchmark::kMillisecond);

// The same summary measured by the chosen-letters sum, for a short list of chosen letters and a
// list of 60,000 (each letter weighed once, so the long list costs about what the short one does).
void BM_SortingWholeTextChosenLettersSum(benchmark::State& state) {
    mizwar::bench::SilentPrompts prompts;
    mizwar::CountingOptions counting = corpus().countingOptions();
    counting.columnMeasure = mizwar::ColumnMeasureChoice::ChosenLettersSum;
    for (int k = 0; k < state.range(0); k += 4)
        counting.chosenLetters += u"المص";
    const mizwar::ElementMeasure measure{counting, {}};
    for (auto _ : state) {
        mizwar::ElementTable table;
        mizwar::FillSummary(table, corpus().WholeText(), 0, measure, prompts);
        benchmark::DoNotOptimize(table.rows.data());
    }
}
BENCHMARK(BM_SortingWholeTextChosenLettersSum)
    ->ArgName("chosen")
    ->Arg(4)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond);

// One sort of the filled table; the copy of the table is made outside the timing.
void BM_SortingWholeTextSort(benchmark::State& state) {
    const auto which = static_cast<mizwar::ElementSort>(state.range(0));
    const mizwar::ElementTable filled = wholeTextTable();
    for (auto _ : state) {
        state.PauseTiming();
        mizwar::ElementTable table = filled;
        state.ResumeTiming();
        mizwar::SortElements(table, which);
        benchmark::DoNotOptimize(table.rows.data());
    }
}
BENCHMARK(BM_SortingWholeTextSort)
    ->ArgName("sort")
    ->Arg(static_cast<int>(mizwar::ElementSort::TextOrder))
    ->Arg(static_cast<int>(mizwar::ElementSort::Beginning))
    ->Arg(static_cast<int>(mizwar::ElementSort::Ending))
    ->Arg(static_cast<int>(mizwar::ElementSort::Measure))
    ->Arg(static_cast<int>(mizwar::ElementSort::Repetition))
    ->Unit(benchmark::kMillisecond);

// The segments of the whole text, summarised or one row per segment.
void BM_SortingWholeTextSegments(benchmark::State& state) {
    mizwar::bench::SilentPrompts prompts;
    const mizwar::ElementMeasure measure{corpus().countingOptions(), {}};
    const auto source = mizwar::ElementSource::segments(u"حساب التجزئة");
    const auto mode = state.range(0) ? mizwar::FillMode::EachOccurrence : mizwar::FillMode::Summary;
    std::size_t rows = 0;
    for (auto _ : state) {
        mizwar::ElementTable table;
        mizwar::FillFromSource(table, corpus().WholeText(), 0, source, mode, measure, prompts);
        rows = table.rows.size();
        benchmark::DoNotOptimize(table.rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SortingWholeTextSegments)
    ->ArgName("each")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The tag strings of every verse, joined as the verse table's word-data column joins them.
const std::u16string& wholeTags() {
    static const std::u16string tags = [] {
        std::u16string out;
        for (const std::u16string& line : corpus().verseTagLines(mizwar::WawMode::Merged)) {
            if (!out.empty())
                out += u' ';
            out += line;
        }
        return out;
    }();
    return tags;
}

// The summary of one statistics kind over the tag strings of every word.
void BM_SortingTagKind(benchmark::State& state) {
    mizwar::bench::SilentPrompts prompts;
    const mizwar::ElementMeasure measure{corpus().countingOptions(), {}};
    const auto source = mizwar::ElementSource::rootStatistics(
        static_cast<mizwar::StatisticsKind>(state.range(0)), {u"رحم", u"ب", u"سم"});
    std::size_t rows = 0;
    for (auto _ : state) {
        mizwar::ElementTable table;
        mizwar::FillFromSource(table, wholeTags(), 0, source, mizwar::FillMode::Summary, measure,
                               prompts);
        rows = table.rows.size();
        benchmark::DoNotOptimize(table.rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SortingTagKind)->ArgName("kind")->DenseRange(2, 8)->Unit(benchmark::kMillisecond);

// The letter box of all the elements of the whole-text table, each once per repetition.
void BM_SortingLetterBoxOfAll(benchmark::State& state) {
    const mizwar::ElementTable table = wholeTextTable();
    mizwar::SortingLetterBoxes boxes;
    for (auto _ : state) {
        boxes.fillAll(table, corpus().countingOptions(), mizwar::LetterOrder::Descending);
        benchmark::DoNotOptimize(boxes.lines(mizwar::SortingLetterBoxes::Box::All).data());
    }
}
BENCHMARK(BM_SortingLetterBoxOfAll)->Unit(benchmark::kMillisecond);

} // namespace
