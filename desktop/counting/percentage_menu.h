#pragma once

#include <functional>

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class MainFrame;

// The verse table's context-menu items of its numeric columns: «ترتيب تنـازلـي للأعمدة التي بها
// أرقام فقط» (numeric columns sort descending), the submenu of the three percentage kinds (the
// captions name the measure in use each time the submenu opens) and «إظهار عمود النسبة المئوية»
// (the percentage column shown).
// `tableChanged` shows the table again after a change.
void installPercentageMenu(MainFrame& frame, Session& session, std::function<void()> tableChanged);

} // namespace mizwar::desktop
