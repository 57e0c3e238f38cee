#pragma once

class QSize;

namespace mizwar {
struct Settings;
}

namespace mizwar::desktop {

class MainFrame;
class WindowSet;

// The settings that shape the windows themselves: the side and width of the options column,
// the folded panels, the height of the upper panel, the fonts and colours of the boxes and the
// table, and the place and size of the secondary windows that keep one.

// At start: puts the stored values on the windows.
void applyFrameSettings(const Settings& settings, MainFrame& frame, WindowSet& windows);

// Shows the main window as the user left it: maximised when it was closed maximised, otherwise
// with the inside size `size` (as far as it fits), centred on its screen. Its place and size
// themselves are not kept.
void showMainFrame(const Settings& settings, MainFrame& frame, QSize size);

// At exit: takes back what the user changed with the mouse (splitters, panels, window places,
// whether the main window is maximised).
void takeFrameSettings(Settings& settings, const MainFrame& frame, const WindowSet& windows);

} // namespace mizwar::desktop
