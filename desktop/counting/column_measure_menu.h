#pragma once

#include <functional>

class QMenu;

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class MainFrame;

// The submenu «تغيير عمود الحروف إلى» of the verse table's context menu: one radio item per
// measure of the letters column (letters … code value … luminous letters), bound to the session's
// counting options. Choosing an item recomputes the column; `tableChanged` then shows the table
// again. The submenu is offered only while the table has rows; the code item «الشيفرة» starts
// hidden and is shown by the code commands while the code feature is on.
QMenu& installColumnMeasureMenu(MainFrame& frame, Session& session,
                                std::function<void()> tableChanged);

} // namespace mizwar::desktop
