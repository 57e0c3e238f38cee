#include "tools/element_list_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

ElementListWindowView::ElementListWindowView(QWidget* parent)
    : SecondaryWindow("elementListWindow",
                      u"قائمة الحركات والحروف والكلمات والجذور والعبارات (العناصر)"_s, parent) {
    setSavedAs(SavedWindow::ElementListWindow);
}

} // namespace mizwar::desktop
