#include "tools/number_analysis_window_view.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

NumberAnalysisWindowView::NumberAnalysisWindowView(QWidget* parent)
    : SecondaryWindow("TForm6", u"تحليل عدد طبيعي"_s, parent) {}

} // namespace mizwar::desktop
