/*
 * Creates the number bases window as an empty shell with its object name and title.
 */
#include "tools/number_bases_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

NumberBasesWindowView::NumberBasesWindowView(QWidget* parent)
    : SecondaryWindow("numberBasesWindow", u"أنظمة التعداد التسعة - إيجاد الدور للقسمة العشرية"_s,
                      parent) {}

} // namespace mizwar::desktop
