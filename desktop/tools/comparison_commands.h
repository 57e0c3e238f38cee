#pragma once

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class ComparisonWindowView;
class MainFrame;
class VerseTableView;

// The comparison window's items: «المقارنة بين مجـمـوعتين …» (Ctrl+F11) in «أدوات البرنامج», and
// in the verse table's menu «إرسال للمقارنة ( مجموعة رقم 1 )» and «… 2 )» (shown while the table
// holds a row) and «عرض المقارنة». The window is bound to the session; a list it sends back fills
// the verse table and clears the search box.
void installComparisonCommands(MainFrame& frame, Session& session, ComparisonWindowView& window,
                               VerseTableView& tableView);

} // namespace mizwar::desktop
