#include "table/go_to_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

GoToWindowView::GoToWindowView(QWidget* parent) : SecondaryWindow("TForm2", u"اختيار"_s, parent) {
    setStoredGeometry({"F2", 800, 400, 30, 100});
}

} // namespace mizwar::desktop
