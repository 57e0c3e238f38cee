#include "table/go_to_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

GoToWindowView::GoToWindowView(QWidget* parent)
    : SecondaryWindow("goToWindow", u"اختيار"_s, parent) {
    setSavedAs(SavedWindow::GoToWindow);
}

} // namespace mizwar::desktop
