#include "codes/numeric_order_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

NumericOrderWindowView::NumericOrderWindowView(QWidget* parent)
    : SecondaryWindow("TForm14", u"الترتيب الرقمي للآيات باستخدام الشيفرة"_s, parent) {}

} // namespace mizwar::desktop
