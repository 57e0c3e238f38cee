#pragma once

namespace mizwar::desktop {

class MainFrame;
class WindowSet;

// The main window's own small commands: the about window and the quick hints.
void installAppCommands(MainFrame& frame, WindowSet& windows);

} // namespace mizwar::desktop
