/*
 * Gives the codes list window its object name, title and a stored geometry record; the
 * SecondaryWindow base does the rest.
 */
#include "search/codes_list_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

CodesListWindowView::CodesListWindowView(QWidget* parent)
    : SecondaryWindow("Tkaimat_jodour",
                      u"قـائـمـة كل الـرمـوز اللغوية في البرنامج   عدد الرموز 599"_s, parent) {
    setStoredGeometry({"KJ", 760, 850, 30, 100});
}

} // namespace mizwar::desktop
