#pragma once

#include <filesystem>
#include <functional>

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class CodeTableWindowView;
class MainFrame;

// The letter-code commands of the main window: the item `N122` "شيفـرة الـحـروف" (Ctrl+B) in
// the tools menu opens the code window, whose model is attached here over the session's code
// state and the code tables of `codesFolder` ("shifra"). The code measure item `N280` (made with
// the measure menu, found by its name) is shown while the code feature is on. `tableChanged`
// shows the verse table again after the code window recomputed its measure column.
void installCodeCommands(MainFrame& frame, Session& session, CodeTableWindowView& window,
                         const std::filesystem::path& codesFolder,
                         std::function<void()> tableChanged);

} // namespace mizwar::desktop
