/*
 * Gives the root colours window its object name and title; everything else comes from
 * SecondaryWindow.
 */
#include "output/root_colours_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

RootColoursWindowView::RootColoursWindowView(QWidget* parent)
    : SecondaryWindow("rootColoursWindow", u"ألوان الجذور"_s, parent) {}

} // namespace mizwar::desktop
