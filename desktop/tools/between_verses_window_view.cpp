#include "tools/between_verses_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

BetweenVersesWindowView::BetweenVersesWindowView(QWidget* parent)
    : SecondaryWindow("Tbayna_alayate", u"بين الآيات"_s, parent) {}

} // namespace mizwar::desktop
