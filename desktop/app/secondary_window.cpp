#include "app/secondary_window.h"

namespace mizwar::desktop {

SecondaryWindow::SecondaryWindow(const char* className, const QString& caption, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QString::fromLatin1(className));
    setWindowTitle(caption);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    // A size for windows whose views are still to come; each view sets its own.
    resize(640, 480);
}

void SecondaryWindow::setStoredGeometry(const StoredGeometry& geometry) {
    storedGeometry_ = geometry;
    setGeometry(geometry.left, geometry.top, geometry.width, geometry.height);
}

} // namespace mizwar::desktop
