#pragma once

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class GroupingWindowView;
class MainFrame;
class VerseTableView;

// The verse table menu's submenu «تجميع جدول الآيات على شكل» with its items «سُور», «أجزاء»,
// «أحزاب» and «صفحات», each grouping the verse table into the grouping window. The submenu is
// offered for a table of verses with at least two rows while the measure is not the distinct
// letters. The window is bound to the session; its units sent back fill the verse table.
void installGroupingCommands(MainFrame& frame, Session& session, GroupingWindowView& window,
                             VerseTableView& tableView);

} // namespace mizwar::desktop
