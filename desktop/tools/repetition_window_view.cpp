#include "tools/repetition_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

RepetitionWindowView::RepetitionWindowView(QWidget* parent)
    : SecondaryWindow("Ttikrar_atikrar", u"تكرار التكرار"_s, parent) {
    setStoredGeometry({"TT", 800, 700, 30, 100});
}

} // namespace mizwar::desktop
