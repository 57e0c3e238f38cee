#pragma once

#include "base/settings.h"

#include <QDialog>
#include <QRect>
#include <optional>

namespace mizwar::desktop {

// A secondary window of the program: created once at start, right after the main window, and
// kept until exit; shown and hidden on demand. Its object name says which window it is
// (`sortingWindow`, `codeTableWindow` …); --screenshot-window takes it.
// The part of `wanted` that fits the available area of the screen its corner stands on (the
// first screen when it stands on none): no larger than that area, and moved inside it. A stored
// place from another screen arrangement, or a damaged one, never makes a window larger than the
// screen or puts it out of reach.
QRect fitToScreen(const QRect& wanted);

class SecondaryWindow : public QDialog {
    Q_OBJECT
public:
    // `name` is the window's object name.
    SecondaryWindow(const char* name, const QString& caption, QWidget* parent);

    // The window under which the settings keep this one's place and size, if they keep it.
    const std::optional<SavedWindow>& savedAs() const { return savedAs_; }

    // Height, width, top and left as the settings keep them: the size of the window's inside
    // and the place of its outer corner, so that a stored geometry comes back unchanged, as far
    // as it fits the screen it stands on (see fitToScreen).
    void placeAt(int height, int width, int top, int left);
    WindowGeometry placement() const;

protected:
    // Places the window at the default geometry of `saved` and remembers that the settings keep
    // it there.
    void setSavedAs(SavedWindow saved);

private:
    std::optional<SavedWindow> savedAs_;
};

} // namespace mizwar::desktop
