#include "table/distinctive_words_chooser_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

DistinctiveWordsChooserView::DistinctiveWordsChooserView(QWidget* parent)
    : SecondaryWindow("TIkhtiayr_soar_2", u"اختر سُورة"_s, parent) {
    setStoredGeometry({"IS2", 800, 300, 30, 100});
}

} // namespace mizwar::desktop
