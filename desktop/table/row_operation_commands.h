#pragma once

#include <functional>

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
// The two items of the saved lists: whether the table's mode has a saved list, «حفظ … الجدول في
// الجهاز» and «عرض … محفوظة في الجهاز». Without them the items say that they are not available.
struct SavedListItems {
    std::function<bool()> exist;
    std::function<void()> save;
    std::function<void()> show;
};

void installRowOperations(MainFrame& frame, Session& session, VerseTableView& tableView,
                          SavedListItems savedLists = {});

} // namespace mizwar::desktop
