#include "app/secondary_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace mizwar::desktop {

SecondaryWindow::SecondaryWindow(const char* name, const QString& caption, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    // A size for windows whose views are still to come; each view sets its own.
    resize(640, 480);
}

void SecondaryWindow::setSavedAs(SavedWindow saved) {
    savedAs_ = saved;
    const WindowGeometry g = Settings::defaultGeometries()[static_cast<std::size_t>(saved)];
    placeAt(g.height, g.width, g.top, g.left);
}

void SecondaryWindow::placeAt(int height, int width, int top, int left) {
    const QRect place = fitToScreen(QRect(left, top, width, height));
    move(place.topLeft());
    resize(place.size());
}

QRect fitToScreen(const QRect& wanted) {
    // The screen the window's corner stands on, or the first one when it stands on none.
    const QScreen* screen = QGuiApplication::screenAt(wanted.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    const QRect room = screen->availableGeometry();
    const QSize size(std::clamp(wanted.width(), 1, std::max(1, room.width())),
                     std::clamp(wanted.height(), 1, std::max(1, room.height())));
    // The corner as far from the room's start as the window still fits (never before it).
    const auto within = [](int wantedStart, int roomStart, int roomLength, int length) {
        return std::clamp(wantedStart, roomStart, roomStart + std::max(0, roomLength - length));
    };
    return QRect(QPoint(within(wanted.left(), room.left(), room.width(), size.width()),
                        within(wanted.top(), room.top(), room.height(), size.height())),
                 size);
}

WindowGeometry SecondaryWindow::placement() const {
    return {height(), width(), y(), x()};
}

} // namespace mizwar::desktop
