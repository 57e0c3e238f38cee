/*
 * Constructs the appearance window, a SecondaryWindow with only its object name and Arabic title.
 */
#include "output/appearance_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

AppearanceWindowView::AppearanceWindowView(QWidget* parent)
    : SecondaryWindow("appearanceWindow", u"تـنسيقات وألوان"_s, parent) {}

} // namespace mizwar::desktop
