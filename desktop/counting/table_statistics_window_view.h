#pragma once

#include "app/secondary_window.h"
#include "tools/table_statistics.h"

#include <functional>
#include <vector>

class QListWidget;
class QPushButton;
class QTableWidget;

namespace mizwar::desktop {

// `tableStatisticsWindow` «إحصائيات الـجـدول»: the table's totals as a check list and the result
// table built from them, a thin view over the engine's TableStatistics.
class TableStatisticsWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TableStatisticsWindowView(QWidget* parent = nullptr);

    // «نسخ الجدول إلى ملف إكسل»: what sends the result table to a workbook.
    std::function<void(const StatisticsGrid&)> exportGrid;

    // The window shown with these totals; the result table holds one empty row again.
    void showWith(std::vector<StatisticItem> items);

    const TableStatistics& model() const { return model_; }
    TableStatistics& model() { return model_; }
    // The check list and the result table show the model again.
    void refresh();

private:
    QPushButton* button(const char* name, const char16_t* caption);

    TableStatistics model_;
    QListWidget* items_ = nullptr;
    QTableWidget* results_ = nullptr;
    bool syncing_ = false;
};

} // namespace mizwar::desktop
