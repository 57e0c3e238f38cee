#pragma once

namespace mizwar {
class Prompts;
}

namespace mizwar::desktop {

class MainFrame;

// The controls of the main window whose features this version does not have yet, so that none of
// them is enabled and silent: the roots statistics (F1) and all words (Alt+S) buttons and keys and
// the on-screen keyboard (Ctrl+D) say so in the message window; a menu of the menu bar without
// items and a panel of the options column without content stand disabled. Installed after every
// subsystem, so that a command another installer registered keeps its handler.
void installMissingFeatures(MainFrame& frame, Prompts& prompts);

} // namespace mizwar::desktop
