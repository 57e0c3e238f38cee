#pragma once

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class MainFrame;
class SearchCommands;
class VerseTableView;

// The searches of the menu «إحصاء الآيات» that ask where a text stands in the verses: the verses
// that begin with the search box's text (F6), end with it (F7), begin with one text and end with
// another (F8), hold the nabra sign (Alt+F8), and hold the box's letters and marks in order
// (Alt+F9), in any order (Alt+F10) or one of them at least (Alt+F11). The items are enabled by the
// search box's text when the menu opens. Each search runs here, fills the verse table and shows
// its first row.
void installVerseStatisticsMenu(MainFrame& frame, Session& session, VerseTableView& table,
                                SearchCommands& search);

} // namespace mizwar::desktop
