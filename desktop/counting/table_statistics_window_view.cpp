#include "counting/table_statistics_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

TableStatisticsWindowView::TableStatisticsWindowView(QWidget* parent)
    : SecondaryWindow("TIhsaa", u"إحصائيات الـجـدول"_s, parent) {
    setStoredGeometry({"IH", 800, 800, 30, 100});
}

} // namespace mizwar::desktop
