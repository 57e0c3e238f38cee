/*
 * Builds the empty code table window with its name, caption and stored geometry defaults.
 */
#include "codes/code_table_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

CodeTableWindowView::CodeTableWindowView(QWidget* parent)
    : SecondaryWindow("TForm9", u"جـدول الشيفرات"_s, parent) {
    setStoredGeometry({"F9", 800, 350, 30, 100});
}

} // namespace mizwar::desktop
