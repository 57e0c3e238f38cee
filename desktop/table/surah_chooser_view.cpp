#include "table/surah_chooser_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

SurahChooserView::SurahChooserView(QWidget* parent)
    : SecondaryWindow("surahChooserWindow", u"اختيار السور"_s, parent) {}

} // namespace mizwar::desktop
