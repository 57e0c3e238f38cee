#include "app/label_line.h"
#include "corpus/corpus_store.h"
#include "letter_codes/numeric_order.h"
#include "letter_codes/numeric_order_window.h"
#include "letter_codes/numeric_order_window_view.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

class SilentPrompts final : public mizwar::Prompts {
public:
    void showNotice(const std::u16string&) override {}
    std::optional<std::u16string> askNumber(const std::u16string&) override { return {}; }
    std::optional<std::u16string> askText(const std::u16string&) override { return {}; }
    bool confirm(const std::u16string&) override { return false; }
};

// Three-digit values for every row, as a user's own table has them: the order of all verses is
// then about 2.6 million characters.
mizwar::CodeTable threeDigitTable() {
    mizwar::CodeTable t;
    for (std::size_t k = 0; k < mizwar::kCodeRows; ++k)
        t.values[k] = static_cast<std::int32_t>(100 + k);
    return t;
}

// From the click on "الترتيب الرقمي لكل آيات الجدول" until the box holds the whole numeric order of
// the 6,236 verses of the carried text, with the window shown and its events handled in between.
void BM_ShowNumericOrderOfAllVerses(benchmark::State& state) {
    static const mizwar::CorpusStore corpus = mizwar::CorpusStore::fromEmbeddedData();
    const std::vector<std::u16string> verses(corpus.ActiveLines().begin(),
                                             corpus.ActiveLines().end());
    const mizwar::CodeTable table = threeDigitTable();
    SilentPrompts prompts;
    mizwar::desktop::NumericOrderWindowView view;
    mizwar::desktop::NumericOrderWindowView::Source source;
    source.allVerses = [&verses] { return verses; };
    view.attach(std::make_unique<mizwar::NumericOrderWindow>(table), source, prompts);
    view.show();
    QApplication::processEvents();
    auto* all = view.findChild<QPushButton*>(QStringLiteral("orderAllButton"));
    auto* clear = view.findChild<QPushButton*>(QStringLiteral("clearButton"));
    std::size_t characters = 0;
    for (auto _ : state) {
        all->click();
        while (view.busy())
            QApplication::processEvents();
        QApplication::processEvents(); // the box paints its first lines
        characters = static_cast<std::size_t>(view.box()->document()->characterCount());
        state.PauseTiming();
        clear->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["chars"] = static_cast<double>(characters);
}
BENCHMARK(BM_ShowNumericOrderOfAllVerses)->Unit(benchmark::kMillisecond)->UseRealTime();

// The information line of البقرة selected in surah mode (rendering 5) with «الترتيب الرقمي» on:
// the label takes the line and lays out the head it shows. Two lines alternate, so that each
// pass changes the label's text.
void BM_LabelShowsTheNumericOrderOfASurah(benchmark::State& state) {
    static const mizwar::CorpusStore corpus = [] {
        mizwar::CorpusStore c = mizwar::CorpusStore::fromEmbeddedData();
        c.SetRendering(mizwar::TextRendering::Standard);
        return c;
    }();
    const std::u16string order = mizwar::NumericOrder(corpus.SurahTexts()[1], threeDigitTable());
    const std::u16string lines[2] = {u"الترتيب الرقمي " + order, u"الترتيب الرقمي 1." + order};
    QLabel label;
    label.resize(1200, 30);
    label.show();
    QApplication::processEvents();
    int k = 0;
    for (auto _ : state) {
        mizwar::desktop::showLabelLine(label, lines[k ^= 1]);
        QApplication::processEvents(); // the label paints
    }
    state.counters["chars"] = static_cast<double>(lines[0].size());
}
BENCHMARK(BM_LabelShowsTheNumericOrderOfASurah)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The windows are drawn offscreen: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
