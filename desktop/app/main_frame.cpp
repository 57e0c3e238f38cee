#include "app/main_frame.h"

namespace mizwar::desktop {

MainFrame::MainFrame(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Mizwar"));
    setLayoutDirection(Qt::RightToLeft);
}

} // namespace mizwar::desktop
