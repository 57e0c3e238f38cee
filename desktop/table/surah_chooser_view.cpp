#include "table/surah_chooser_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

SurahChooserView::SurahChooserView(QWidget* parent)
    : SecondaryWindow("TIkhtiyar_Souar", u"اختيار السور"_s, parent) {}

} // namespace mizwar::desktop
