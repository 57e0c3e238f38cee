/*
 * Gives every secondary window its shared behaviour and fits windows to the screen. The
 * constructor sets name, caption, right-to-left layout and a first size. setSavedAs and placeAt
 * pass through fitToScreen with the margins from frameMarginsOf, and showEvent calls keepOnScreen
 * once the frame is known. fitToScreen shrinks the inside until inside plus frame fits the
 * available area, then clamps the outer corner into it. runModal wraps exec() and hands focus back
 * afterwards.
 */
#include "app/secondary_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>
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
    // defaultGeometries() is indexed by the enumerator's value, so each SavedWindow must be a
    // valid index into it.
    const WindowGeometry g = Settings::defaultGeometries()[static_cast<std::size_t>(saved)];
    placeAt(g.height, g.width, g.top, g.left);
}

void SecondaryWindow::placeAt(int height, int width, int top, int left) {
    const QRect place = fitToScreen(QRect(left, top, width, height), frameMarginsOf(*this));
    move(place.topLeft());
    resize(place.size());
}

int SecondaryWindow::runModal() {
    // Taken before exec(), which changes the active window and the focus; QPointer becomes null if
    // either widget is destroyed while the dialog runs.
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> control = QApplication::focusWidget();
    const int result = exec();
    const auto giveBack = [window, control] {
        // A destroyed or hidden owner gets nothing, and the focus goes back only to a control that
        // is still visible in that same window.
        if (!window || !window->isVisible())
            return;
        window->activateWindow();
        if (control && control->isVisible() && control->window() == window)
            control->setFocus(Qt::ActiveWindowFocusReason);
    };
    giveBack();
    // Once more after the window manager has dealt with the closing, in case it activated the
    // owner in the meantime.
    QTimer::singleShot(0, this, giveBack);
    return result;
}

void SecondaryWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    keepOnScreen(*this);
}

QMargins frameMarginsOf(const QWidget& window) {
    const auto known = [](const QWidget& w) -> QMargins {
        const QWindow* handle = w.windowHandle();
        return handle && w.isVisible() ? handle->frameMargins() : QMargins();
    };
    // The window's own margins are used only once it has a native window and only when they are
    // not zero; otherwise the other sources are tried.
    if (const QWindow* handle = window.windowHandle(); handle && handle->handle()) {
        if (const QMargins own = handle->frameMargins(); !own.isNull())
            return own;
    }
    // Only visible, framed top-level windows of type Window or Dialog are asked.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isWindow() ||
            other->windowFlags().testFlag(Qt::FramelessWindowHint) ||
            (other->windowType() != Qt::Window && other->windowType() != Qt::Dialog))
            continue;
        if (const QMargins margins = known(*other); !margins.isNull())
            return margins;
    }
    const QStyle* style = window.style();
    // The guess: borders of at least 1 pixel and a title bar of at least 24; with metrics of 4 and
    // 20 the margins are (4, 28, 4, 4).
    const int border = std::max(1, style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth));
    const int titleBar = std::max(24, style->pixelMetric(QStyle::PM_TitleBarHeight));
    return QMargins(border, titleBar + border, border, border);
}

void keepOnScreen(QWidget& window) {
    const QRect inside = window.geometry();
    const QMargins frame = frameMarginsOf(window);
    // The outer corner is what move() and pos() speak of for a top-level window.
    const QRect wanted(window.pos(), inside.size());
    const QRect place = fitToScreen(wanted, frame);
    if (place.size() != inside.size())
        window.resize(place.size());
    if (place.topLeft() != window.pos())
        window.move(place.topLeft());
}

void centreOnScreen(QWidget& window, QSize inside) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // Without any screen, an area of 1280×800 at the origin is assumed.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    const QMargins margins = frameMarginsOf(window);
    // Example: area 1000×700 at (0, 0), inside 800×600 and margins (4, 28, 4, 4) give outer
    // 808×632 and corner (96, 34).
    const QSize outer =
        (inside + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
            .boundedTo(available.size());
    const QPoint corner = available.center() - QPoint(outer.width() / 2, outer.height() / 2);
    const QRect place = fitToScreen(QRect(corner, inside), margins);
    window.resize(place.size());
    window.move(place.topLeft());
}

QRect fitToScreen(const QRect& wanted, const QMargins& frame) {
    // The screen the window's corner stands on, or the first one when it stands on none.
    const QScreen* screen = QGuiApplication::screenAt(wanted.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    const QRect room = screen->availableGeometry();
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    // Example: room 1920×1040 and frame (4, 28, 4, 4): a wanted inside of 2500×900 becomes
    // 1912×900, and its corner is clamped to left 0, since the outer 1920 leaves no slack.
    const QSize size(std::clamp(wanted.width(), 1, std::max(1, room.width() - frameWidth)),
                     std::clamp(wanted.height(), 1, std::max(1, room.height() - frameHeight)));
    // The outer corner as far from the room's start as the whole window still fits (never before
    // it).
    const auto within = [](int wantedStart, int roomStart, int roomLength, int length) {
        // The max(0, …) keeps the upper bound at or after the lower one, as std::clamp requires,
        // even when the window is longer than the room.
        return std::clamp(wantedStart, roomStart, roomStart + std::max(0, roomLength - length));
    };
    return QRect(
        QPoint(within(wanted.left(), room.left(), room.width(), size.width() + frameWidth),
               within(wanted.top(), room.top(), room.height(), size.height() + frameHeight)),
        size);
}

WindowGeometry SecondaryWindow::placement() const {
    // In the order of placeAt's parameters; for a top-level window x() and y() give the outer
    // corner while height() and width() give the inside.
    return {height(), width(), y(), x()};
}

} // namespace mizwar::desktop
