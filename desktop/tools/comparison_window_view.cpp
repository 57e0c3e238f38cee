#include "tools/comparison_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

ComparisonWindowView::ComparisonWindowView(QWidget* parent)
    : SecondaryWindow("comparisonWindow", u"الـمـقـارنـة"_s, parent) {}

} // namespace mizwar::desktop
