#include "tools/grouping_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

GroupingWindowView::GroupingWindowView(QWidget* parent)
    : SecondaryWindow("TFormunit", u"تجميع جدول الآيات على شكل سُور"_s, parent) {
    setStoredGeometry({"FU", 800, 850, 30, 100});
}

} // namespace mizwar::desktop
