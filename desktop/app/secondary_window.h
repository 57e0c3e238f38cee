#pragma once

#include "base/settings.h"

#include <QDialog>
#include <QMargins>
#include <QPointer>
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
// `wanted` is the inside of a window whose outer corner is wanted at its corner; `frame` is what
// the window manager puts around it (title bar and borders). The whole window, frame included,
// then stands inside the available area: the answer is the inside, placed by its outer corner.
QRect fitToScreen(const QRect& wanted, const QMargins& frame = {});

// What the window manager puts around `window`: its own frame once it has one, otherwise that of
// another shown window of the program, otherwise a guess from the style (a title bar and thin
// borders), so that a window is fitted with its frame before it is first shown.
QMargins frameMarginsOf(const QWidget& window);

// Places `window` (a top-level window) inside the available area of its screen, frame included,
// keeping its place and size where they already fit.
void keepOnScreen(QWidget& window);

// Gives `window` (a top-level window) the inside size `inside`, as far as the whole window fits
// the available area of its screen, and centres it there, frame included.
void centreOnScreen(QWidget& window, QSize inside);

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

    // Shows the window modally, as exec() does, and afterwards gives the focus back to the
    // window and the control that had it: a message raised over a secondary window returns to
    // that window, not to the main one (the window manager would pick the main window, which
    // owns every secondary window).
    int runModal();

protected:
    // On showing, the window is brought back inside the screen (a window left off screen comes
    // back within reach), now that its frame is known.
    void showEvent(QShowEvent* event) override;

    // Places the window at the default geometry of `saved` and remembers that the settings keep
    // it there.
    void setSavedAs(SavedWindow saved);

private:
    std::optional<SavedWindow> savedAs_;
};

} // namespace mizwar::desktop
