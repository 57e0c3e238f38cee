#include "output/notebook_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

NotebookWindowView::NotebookWindowView(QWidget* parent)
    : SecondaryWindow("notebookWindow", u"دفـتـر الملاحـظـات"_s, parent) {}

} // namespace mizwar::desktop
