#include "table/verse_chooser_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

VerseChooserView::VerseChooserView(QWidget* parent)
    : SecondaryWindow("TForm8", u"اختيار الآيات"_s, parent) {
    setStoredGeometry({"F8", 800, 690, 30, 100});
}

} // namespace mizwar::desktop
