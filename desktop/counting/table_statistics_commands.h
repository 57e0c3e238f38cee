#pragma once

class QWidget;

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class MainFrame;
class TableChartView;
class TableStatisticsWindowView;

// The table's statistics and chart on the main window: the verse table's menu items
// «إحصائيات الـجـدول» (the statistics window over the table's totals; its Excel button writes the
// result table to a workbook) and «عرض التمثيل البياني»; the chart under the display box, with a
// splitter, redrawn when the table is filled and when the letter box is. `sortingWindow` holds the
// two letter lists that may be dragged onto the chart.
TableChartView& installTableStatistics(MainFrame& frame, Session& session,
                                       TableStatisticsWindowView& window, QWidget& sortingWindow);

} // namespace mizwar::desktop
