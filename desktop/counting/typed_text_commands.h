#pragma once

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class MainFrame;
class SortingWindowCommands;
class TypedTextWindowView;

// «إحصاء كلمات وحروف نص مكتوب أو خارجي ...» (Ctrl+R) in «أدوات البرنامج» shows the typed-text
// window; its menu's commands fill the sorting window on a worker, as the main window's do.
void installTypedTextCommands(MainFrame& frame, Session& session, TypedTextWindowView& window,
                              SortingWindowCommands& sorting);

} // namespace mizwar::desktop
