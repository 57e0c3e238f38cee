#pragma once

namespace mizwar {
class Session;
} // namespace mizwar

namespace mizwar::desktop {

class MainFrame;
class VerseTableView;

// The row operations of the verse table's context menu (whole surahs, neighbours, complement,
// removing and keeping rows, the number filters, the temporary memory) with their keys on the
// grid: Delete, Ctrl+Delete and Shift+Enter. Lays the whole menu out in its order, the items that
// other modules installed taking their places; installed after them.
void installRowOperations(MainFrame& frame, Session& session, VerseTableView& tableView);

} // namespace mizwar::desktop
