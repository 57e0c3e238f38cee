#pragma once

#include <QDialog>
#include <QRect>
#include <optional>

namespace mizwar::desktop {

// Where a window stands when the settings hold nothing for it: the keys h, w, t, l of its
// settings section, in pixels.
struct StoredGeometry {
    const char* section;
    int height;
    int width;
    int top;
    int left;
};

// A secondary window of the program: created once at start, right after the main window, and
// kept until exit; shown and hidden on demand. Its class name is its objectName.
// The part of `wanted` that fits the available area of the screen its corner stands on (the
// first screen when it stands on none): no larger than that area, and moved inside it. A stored
// place from another screen arrangement, or a damaged one, never makes a window larger than the
// screen or puts it out of reach.
QRect fitToScreen(const QRect& wanted);

class SecondaryWindow : public QDialog {
    Q_OBJECT
public:
    SecondaryWindow(const char* className, const QString& caption, QWidget* parent);

    // The window's stored geometry with its defaults, for windows that keep one in the settings.
    const std::optional<StoredGeometry>& storedGeometry() const { return storedGeometry_; }

    // Height, width, top and left as the settings keep them: the size of the window's inside
    // and the place of its outer corner, so that a stored geometry comes back unchanged, as far
    // as it fits the screen it stands on (see fitToScreen).
    void placeAt(int height, int width, int top, int left);
    StoredGeometry placement() const;

protected:
    // Places the window at its default geometry and remembers where it is stored.
    void setStoredGeometry(const StoredGeometry& geometry);

private:
    std::optional<StoredGeometry> storedGeometry_;
};

} // namespace mizwar::desktop
