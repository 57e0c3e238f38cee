#pragma once

namespace mizwar {
class DataFolder;
class Prompts;
} // namespace mizwar

namespace mizwar::desktop {

class MainFrame;
class WindowSet;

// The main window's own small commands: the manual (Ctrl+K) and the rules of counting by roots
// (Ctrl+S), written to the data folder as PDF and opened in the system's viewer; the program's
// home page (Ctrl+Alt+D); the quick hints and the about window; and the calculator (Ctrl+Alt+E)
// in the tools menu: the desktop's own calculator when one is installed, else ours.
// Messages go through `prompts`.
void installAppCommands(MainFrame& frame, WindowSet& windows, const DataFolder& folder,
                        Prompts& prompts);

} // namespace mizwar::desktop
