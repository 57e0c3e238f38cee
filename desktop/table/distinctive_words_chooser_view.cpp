#include "table/distinctive_words_chooser_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

DistinctiveWordsChooserView::DistinctiveWordsChooserView(QWidget* parent)
    : SecondaryWindow("distinctiveWordsChooserWindow", u"اختر سُورة"_s, parent) {
    setSavedAs(SavedWindow::DistinctiveWordsChooserWindow);
}

} // namespace mizwar::desktop
