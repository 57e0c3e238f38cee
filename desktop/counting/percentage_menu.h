#pragma once

#include <functional>

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class MainFrame;

// The verse table's context-menu items of its numeric columns: `N179` (numeric columns sort
// descending), `N288` with the three percentage kinds `N289`..`N291` (the captions name the
// measure in use each time the submenu opens) and `N322` (the percentage column shown).
// `tableChanged` shows the table again after a change.
void installPercentageMenu(MainFrame& frame, Session& session, std::function<void()> tableChanged);

} // namespace mizwar::desktop
