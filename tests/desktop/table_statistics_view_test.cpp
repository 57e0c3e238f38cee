// The table statistics window and the chart under the display box: the totals listed and added
// to the result table by the buttons, and the chart's series and axes over a column of the table
// and over the letter box.

#include "app/main_frame.h"
#include "app/qt_text.h"
#include "counting/table_chart_view.h"
#include "counting/table_statistics_commands.h"
#include "counting/table_statistics_window_view.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <QAction>
#include <QCategoryAxis>
#include <QChart>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QValueAxis>
#include <memory>

using namespace Qt::StringLiterals;
using namespace mizwar;
using namespace mizwar::desktop;

namespace {

// value(0) gives null for a chart without series, and qobject_cast gives null for a first series
// that is not a line series.
QLineSeries* seriesOf(TableChartView& chart) {
    return qobject_cast<QLineSeries*>(chart.chart()->series().value(0));
}

// AlignLeft selects the vertical axes; any other alignment selects the horizontal ones. The first
// such axis is returned, or null when there is none.
QAbstractAxis* axisOf(TableChartView& chart, Qt::Alignment side) {
    const auto axes = chart.chart()->axes(side == Qt::AlignLeft ? Qt::Vertical : Qt::Horizontal);
    return axes.value(0);
}

} // namespace

// Qt Test calls init before and cleanup after every test slot, so each test gets a fresh session,
// frame, statistics window and chart.
class TableStatisticsViewTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        prompts_ = std::make_unique<ScriptedPrompts>();
        Settings settings;
        // The shown setting is set before the session is built, so the chart's shown item starts
        // checked, as the splitter test expects.
        settings.main.chartShown = true;
        session_ = std::make_unique<Session>(settings, *prompts_);
        frame_ = std::make_unique<MainFrame>();
        window_ = std::make_unique<TableStatisticsWindowView>();
        sorting_ = std::make_unique<QWidget>();
        // The install call returns the chart by reference; its address is kept so the tests can
        // reach its chart, menu and shown item.
        chart_ = &installTableStatistics(*frame_, *session_, *window_, *sorting_);
    }

    // The frame, which was handed the session at install, is destroyed before the session.
    // prompts_ is only replaced at the next init.
    void cleanup() {
        frame_.reset();
        window_.reset();
        sorting_.reset();
        session_.reset();
    }

    void theChartStandsUnderTheDisplayBoxWithASplitter() {
        auto* splitter = qobject_cast<QSplitter*>(chart_->parentWidget());
        QVERIFY(splitter);
        QCOMPARE(splitter->count(), 2);
        QVERIFY(splitter->widget(0)->isAncestorOf(frame_->displayBox()));
        QVERIFY(frame_->tableMenu()->actions().contains(chart_->shownItem()));
        QCOMPARE(chart_->shownItem()->isChecked(), true);
        chart_->shownItem()->setChecked(false);
        // Unchecking the menu item writes straight into the session's settings, without a save
        // step.
        QCOMPARE(session_->settings().main.chartShown, false);
    }

    void aColumnOfAllVersesIsOneSeriesFromMinusOne() {
        session_->table().ShowAllVerses();
        chart_->menu()->findChild<QAction*>(u"chartWordsItem"_s)->trigger();
        QLineSeries* series = seriesOf(*chart_);
        QVERIFY(series);
        // One point per row of the verse table.
        QCOMPARE(series->count(), 6236);
        qint64 words = 0, plotted = 0;
        // The table's rows start at 1, hence 1 to rowCount inclusive. The words are read back from
        // the cells as text.
        for (int r = 1; r <= session_->table().rowCount(); ++r)
            words += qs(session_->table().cell(r, col::Words)).toLongLong();
        for (const QPointF& p : series->points())
            plotted += static_cast<qint64>(p.y());
        // Each point's y is a whole word count, so casting to qint64 loses nothing. Equal sums
        // mean every row's words were plotted.
        QCOMPARE(plotted, words);
        auto* left = qobject_cast<QValueAxis*>(axisOf(*chart_, Qt::AlignLeft));
        QVERIFY(left);
        // The left axis starts at -1, so a row whose value is 0 still stands above the bottom
        // edge.
        QCOMPARE(left->min(), -1.0);
        QVERIFY(qobject_cast<QValueAxis*>(axisOf(*chart_, Qt::AlignBottom)));
        QVERIFY(!chart_->chart()->legend()->isVisible());
        QCOMPARE(chart_->findChild<QLabel*>(u"chartTitle"_s)->text(), u"عدد الكلمات"_s);
    }

    void theLetterBoxIsChartedWithItsLetters() {
        session_->table().ShowAllVerses();
        session_->table().ShowRow(1); // fills the letter box, which redraws the chart
        QLineSeries* series = seriesOf(*chart_);
        QCOMPARE(series->count(), 10);
        double sum = 0;
        for (const QPointF& p : series->points())
            sum += p.y();
        // Ten points summing to 19 are the letter box's ten entries and the letters of row 1. Each
        // entry is labelled on a category axis rather than numbered.
        QCOMPARE(sum, 19.0);
        auto* bottom = qobject_cast<QCategoryAxis*>(axisOf(*chart_, Qt::AlignBottom));
        QVERIFY(bottom);
        QCOMPARE(bottom->count(), 10);
        QVERIFY(bottom->categoriesLabels().contains(u"ل"_s));
    }

    void aBitmapNameGetsItsSuffixOnce() {
        // The suffix is added unless the name already ends in ".bmp" in any case: "x.bmp" is kept,
        // while "x.png" becomes "x.png.BMP".
        const struct {
            QString given, saved;
        } cases[] = {
            {u"/tmp/x"_s, u"/tmp/x.BMP"_s},
            {u"/tmp/x.BMP"_s, u"/tmp/x.BMP"_s},
            {u"/tmp/x.bmp"_s, u"/tmp/x.bmp"_s},
            {u"/tmp/x.png"_s, u"/tmp/x.png.BMP"_s},
        };
        for (const auto& c : cases)
            QCOMPARE(bitmapFileName(c.given), c.saved);
    }

    void theButtonsBuildTheResultTable() {
        session_->table().ShowAllVerses();
        frame_->tableMenu()->findChild<QAction*>(u"tableStatisticsItem"_s)->trigger();
        auto* items = window_->findChild<QListWidget*>(u"statisticsItems"_s);
        auto* results = window_->findChild<QTableWidget*>(u"statisticsResults"_s);
        // Results start with one row before any button is pressed.
        QCOMPARE(items->count(), 8);
        QCOMPARE(results->rowCount(), 1);
        items->item(5)->setCheckState(Qt::Checked); // «الكلمات »
        items->item(6)->setCheckState(Qt::Checked); // «الحروف »
        window_->findChild<QPushButton*>(u"sumCheckedButton"_s)->click();
        window_->findChild<QPushButton*>(u"sumCheckedButton"_s)->click();
        // Pressing the sum button twice leaves a single row, so the second sum is not added below
        // the first.
        QCOMPARE(results->rowCount(), 1);
        QCOMPARE(results->item(0, 0)->text(), u"الكلمات  + الحروف "_s);
        const qint64 sum = window_->model().items()[5].value + window_->model().items()[6].value;
        // The sum row shows the two checked items' values added: item 5's value plus item 6's.
        QCOMPARE(results->item(0, 1)->text(), QString::number(sum));
        window_->findChild<QPushButton*>(u"emptyRowButton"_s)->click();
        window_->findChild<QPushButton*>(u"addCheckedButton"_s)->click();
        // 1 sum row + 1 empty row + 1 row for each of the 2 checked items = 4.
        QCOMPARE(results->rowCount(), 4);
        QCOMPARE(results->item(1, 0)->text(), QString());
        window_->findChild<QPushButton*>(u"clearResultsButton"_s)->click();
        // Clearing goes back to the single starting row rather than to none.
        QCOMPARE(results->rowCount(), 1);
        window_->findChild<QPushButton*>(u"uncheckAllButton"_s)->click();
        QCOMPARE(items->item(5)->checkState(), Qt::Unchecked);
    }

private:
    // Held by unique_ptr so that init can rebuild each object per test and cleanup can destroy
    // them in a chosen order.
    std::unique_ptr<ScriptedPrompts> prompts_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<MainFrame> frame_;
    std::unique_ptr<TableStatisticsWindowView> window_;
    std::unique_ptr<QWidget> sorting_;
    // Non-owning. It points at the chart returned by installTableStatistics and is set anew in
    // each init.
    TableChartView* chart_ = nullptr;
};

QTEST_MAIN(TableStatisticsViewTest)
#include "table_statistics_view_test.moc"
