/*
 * Constructs the keyboard window, a SecondaryWindow with only its object name and a spaced Arabic
 * title.
 */
#include "output/keyboard_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

KeyboardWindowView::KeyboardWindowView(QWidget* parent)
    : SecondaryWindow("keyboardWindow", u"   لـوحـة الـمـفـاتـيـح"_s, parent) {}

} // namespace mizwar::desktop
