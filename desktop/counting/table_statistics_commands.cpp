/*
 * Installs the verse table's statistics command and its chart on the main window. The menu item
 * builds statistic items from the session's table, corpus and (when codes are on) code values,
 * then shows the statistics window. That window's Excel button calls back into exportStatistics,
 * which records the current options, search, sort and a reproducing command. The chart is moved
 * under the display box in a splitter; its shown state and height are written back to the main
 * settings. Table and letter-box hooks redraw it.
 */
#include "counting/table_statistics_commands.h"

#include "app/main_frame.h"
#include "app/qt_text.h"
#include "counting/table_chart_view.h"
#include "counting/table_statistics_window_view.h"
#include "output/command_arguments.h"
#include "output/reproducing_command.h"
#include "output/table_export.h"
#include "output/table_recipe_of.h"
#include "output/workbook_file.h"
#include "session/session.h"
#include "table/verse_table.h"
#include "tools/table_statistics.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// «نسخ الجدول إلى ملف إكسل»: the result table in B–D of a workbook, with the command that
// gives the same totals, then opened.
void exportStatistics(MainFrame& frame, Session& session, QWidget& window,
                      const StatisticsGrid& grid) {
    // Sort label is recorded only when the table is actually sorted; kNoSort means it is not.
    const VerseTable& table = session.table();
    SourceDetails source =
        sourceDetailsNow(session.corpus().options(), session.corpus().countingOptions());
    source.searchText = session.searchState().lastSearchText;
    if (table.sortState().column != kNoSort)
        source.sortLabel = std::u16string(table.sortLabel());
    // When no reproducing command can be built, source.command stays unset and the workbook
    // carries none. When one can, "--statistics" is appended so that the command yields these
    // totals rather than the table.
    CommandOrReason command =
        ReproducingCommand(tableRecipeOf(frame), table, session.corpus().options(),
                           session.corpus().countingOptions());
    if (command.has()) {
        command.arguments.push_back(u"--statistics");
        source.command = command.text();
    }
    SaveWorkbook(window, u"نسخ الجدول إلى ملف إكسل"_s, ExportGridToExcel(grid, false, source),
                 session.prompts());
}

// The chart under the display box: the display boxes and the chart share a splitter.
void placeChart(MainFrame& frame, TableChartView& chart) {
    // Finds the nested layout that holds the display box. If none holds it, the chart is simply
    // appended, without a splitter. The later QSplitter casts then fail, so the stored height is
    // neither applied nor saved.
    QVBoxLayout* upper = frame.upperPanelLayout();
    int at = 0;
    while (at < upper->count() && !(upper->itemAt(at)->layout() &&
                                    upper->itemAt(at)->layout()->indexOf(frame.displayBox()) >= 0))
        ++at;
    if (at == upper->count()) {
        upper->addWidget(&chart);
        return;
    }
    // The box layout is taken out of the panel and detached from its parent so that the new
    // display area can own it. The splitter then takes that layout's old slot.
    QLayout* boxes = upper->takeAt(at)->layout();
    boxes->setParent(nullptr);
    auto* displayArea = new QWidget;
    displayArea->setObjectName(u"displayArea"_s);
    displayArea->setLayout(boxes);
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(u"chartSplitter"_s);
    // Neither pane can be dragged down to zero height.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(displayArea);
    splitter->addWidget(&chart);
    // Extra height goes to the display area, so on a resize the chart keeps its height.
    splitter->setStretchFactor(0, 1);
    upper->insertWidget(at, splitter, 1);
}

} // namespace

TableChartView& installTableStatistics(MainFrame& frame, Session& session,
                                       TableStatisticsWindowView& window, QWidget& sortingWindow) {
    QMenu* tableMenu = frame.tableMenu();
    tableMenu->addSeparator();
    QAction* statistics = tableMenu->addAction(u"إحصائيات الـجـدول"_s);
    statistics->setObjectName(u"tableStatisticsItem"_s);
    // Without the codes feature an empty CodeValueOf is passed, so no code values enter the
    // totals.
    QObject::connect(statistics, &QAction::triggered, &window, [&session, &window] {
        const CodeValueOf code =
            session.codes().featureOn ? session.table().hooks().codeValue : CodeValueOf{};
        window.showWith(TableStatisticsItems(session.table(), session.corpus(), code));
    });
    window.exportGrid = [&frame, &session, &window](const StatisticsGrid& grid) {
        exportStatistics(frame, session, window, grid);
    };

    auto* chart = new TableChartView(session);
    placeChart(frame, *chart);
    Settings::Main& stored = session.settings().main;
    chart->setChartShown(stored.chartShown);
    // The chart gets the stored height, at least 80, and the display area gets the rest, at least
    // 60. With a 500 panel and a stored 150, sizes are {350, 150}; a stored 40 gives {460, 80}.
    if (auto* splitter = qobject_cast<QSplitter*>(chart->parentWidget()))
        splitter->setSizes({std::max(60, frame.upperPanelHeight() - stored.chartHeight),
                            std::max(80, stored.chartHeight)});
    // The same action sits in the chart's own menu, so both menus show one check state.
    tableMenu->addAction(chart->shownItem());
    QObject::connect(chart, &TableChartView::shownChanged, chart,
                     [&stored](bool shown) { stored.chartShown = shown; });
    // Each splitter move stores the chart's resulting height for the next start.
    if (auto* splitter = qobject_cast<QSplitter*>(chart->parentWidget()))
        QObject::connect(splitter, &QSplitter::splitterMoved, chart,
                         [chart, &stored] { stored.chartHeight = chart->height(); });

    session.table().hooks().refreshChart = [chart] { chart->redraw(); };
    // The letter box redraws the chart after each filling while the chart plots it.
    auto shown = session.letterBox().changed;
    session.letterBox().changed = [shown, chart] {
        if (shown)
            shown();
        if (chart->model().letterBoxChosen())
            chart->redraw();
    };

    // The sorting window's letter lists may be dragged onto the chart.
    for (const char* name : {"allLettersBox", "selectedLettersBox"}) {
        if (auto* list = sortingWindow.findChild<QListWidget*>(QString::fromLatin1(name))) {
            list->setDragEnabled(true);
            list->setDragDropMode(QAbstractItemView::DragOnly);
        }
    }
    // First drawing, once the chart is placed and its model is ready.
    chart->redraw();
    return *chart;
}

} // namespace mizwar::desktop
