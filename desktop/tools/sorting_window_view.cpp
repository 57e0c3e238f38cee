/*
 * Constructs the sorting window as a secondary window with its stored name, title and default
 * geometry.
 */
#include "tools/sorting_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

SortingWindowView::SortingWindowView(QWidget* parent)
    : SecondaryWindow("TForm3", u"فرز الكلمات والحروف"_s, parent) {
    setStoredGeometry({"F3", 800, 800, 30, 100});
}

} // namespace mizwar::desktop
