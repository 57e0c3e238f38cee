#include "output/saved_lists_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

SavedListsWindowView::SavedListsWindowView(QWidget* parent)
    : SecondaryWindow("TForm13", u"قائمة الآيات المحفوظة في الجهاز"_s, parent) {
    setStoredGeometry({"F13", 800, 300, 30, 100});
}

} // namespace mizwar::desktop
