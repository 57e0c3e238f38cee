#include "output/saved_lists_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

SavedListsWindowView::SavedListsWindowView(QWidget* parent)
    : SecondaryWindow("savedListsWindow", u"قائمة الآيات المحفوظة في الجهاز"_s, parent) {
    setSavedAs(SavedWindow::SavedListsWindow);
}

} // namespace mizwar::desktop
