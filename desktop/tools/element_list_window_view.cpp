#include "tools/element_list_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

ElementListWindowView::ElementListWindowView(QWidget* parent)
    : SecondaryWindow("TForm4", u"قائمة الحركات والحروف والكلمات والجذور والعبارات (العناصر)"_s,
                      parent) {
    setStoredGeometry({"F4", 800, 500, 30, 100});
}

} // namespace mizwar::desktop
