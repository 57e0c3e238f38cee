#include "counting/typed_text_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

TypedTextWindowView::TypedTextWindowView(QWidget* parent)
    : SecondaryWindow("typedTextWindow", u"إحصاء نص مكتوب أو منسوخ"_s, parent) {}

} // namespace mizwar::desktop
