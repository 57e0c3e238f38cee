#include "table/verse_chooser_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

VerseChooserView::VerseChooserView(QWidget* parent)
    : SecondaryWindow("verseChooserWindow", u"اختيار الآيات"_s, parent) {
    setSavedAs(SavedWindow::VerseChooserWindow);
}

} // namespace mizwar::desktop
