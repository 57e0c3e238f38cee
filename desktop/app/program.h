#pragma once

class QApplication;

namespace mizwar::desktop {

// The program: the main window, then the secondary windows in their order, the commands, the
// first showing, and either the event loop or, with --screenshot, one picture and exit.
// Returns the exit code.
int runProgram(QApplication& app);

} // namespace mizwar::desktop
