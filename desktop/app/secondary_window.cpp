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
    placeAt(geometry.height, geometry.width, geometry.top, geometry.left);
}

void SecondaryWindow::placeAt(int height, int width, int top, int left) {
    move(left, top);
    resize(width, height);
}

StoredGeometry SecondaryWindow::placement() const {
    const char* section = storedGeometry_ ? storedGeometry_->section : "";
    return {section, height(), width(), y(), x()};
}

} // namespace mizwar::desktop
