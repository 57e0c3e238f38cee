#include "counting/table_statistics_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

TableStatisticsWindowView::TableStatisticsWindowView(QWidget* parent)
    : SecondaryWindow("tableStatisticsWindow", u"إحصائيات الـجـدول"_s, parent) {
    setSavedAs(SavedWindow::TableStatisticsWindow);
}

} // namespace mizwar::desktop
