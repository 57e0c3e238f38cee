/*
 * Creates the repetition window shell and marks it with SavedWindow::RepetitionWindow through
 * setSavedAs.
 */
#include "tools/repetition_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

RepetitionWindowView::RepetitionWindowView(QWidget* parent)
    : SecondaryWindow("repetitionWindow", u"تكرار التكرار"_s, parent) {
    setSavedAs(SavedWindow::RepetitionWindow);
}

} // namespace mizwar::desktop
