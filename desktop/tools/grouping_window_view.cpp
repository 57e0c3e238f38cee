#include "tools/grouping_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

GroupingWindowView::GroupingWindowView(QWidget* parent)
    : SecondaryWindow("groupingWindow", u"تجميع جدول الآيات على شكل سُور"_s, parent) {
    setSavedAs(SavedWindow::GroupingWindow);
}

} // namespace mizwar::desktop
