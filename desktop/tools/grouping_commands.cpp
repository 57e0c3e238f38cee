/*
 * Wires the grouping window into the main frame. It binds the window to the session with a
 * callback that refreshes the verse table view, and adds a right-to-left submenu to the table menu
 * built from the four unit items. Each item groups by the unit stored in its tag. Each time the
 * table menu is about to open, the submenu's visibility and its items' enabled state are worked
 * out again from the session's current table and the counting options' column measure, so the
 * offer follows the table as it stands at that moment.
 */
#include "tools/grouping_commands.h"

#include "app/main_frame.h"
#include "app/menu_items.h"
#include "app/qt_text.h"
#include "session/session.h"
#include "table/verse_table_view.h"
#include "tools/grouping_window.h"
#include "tools/grouping_window_view.h"

#include <QAction>
#include <QMenu>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// The submenu's items by the Tag of their unit.
const MenuItemSpec kGroupingItems[] = {
    {"surahGroupingItem", u"سُور", {}, static_cast<int>(GroupingUnit::Surahs)},
    {"partGroupingItem", u"أجزاء", {}, static_cast<int>(GroupingUnit::Parts)},
    {"hizbGroupingItem", u"أحزاب", {}, static_cast<int>(GroupingUnit::Hizbs)},
    {"pageGroupingItem", u"صفحات", {}, static_cast<int>(GroupingUnit::Pages)},
};

} // namespace

void installGroupingCommands(MainFrame& frame, Session& session, GroupingWindowView& window,
                             VerseTableView& tableView) {
    // The callback runs after the grouping window has sent its units back into the session's
    // table, so the verse table view redraws them.
    window.attach(session, [&tableView] { tableView.refresh(); });

    QMenu* tableMenu = frame.tableMenu();
    QMenu* submenu = tableMenu->addMenu(qs(kGroupingMenuCaption));
    submenu->setObjectName(u"groupingMenu"_s);
    submenu->setLayoutDirection(Qt::RightToLeft);
    const std::vector<QAction*> items = addMenuItems(*submenu, kGroupingItems);
    for (QAction* item : items)
        QObject::connect(item, &QAction::triggered, &window, [&window, item] {
            // The tag holds the GroupingUnit value cast to int in kGroupingItems, so casting it
            // back recovers the unit of the item that was chosen.
            window.group(static_cast<GroupingUnit>(menuItemTag(*item)));
        });
    // Offered, submenu and items alike, for a table of verses with two rows or more while the
    // measure adds up over verses.
    QObject::connect(tableMenu, &QMenu::aboutToShow, submenu, [submenu, items, &session] {
        const bool offered = GroupingWindow::Offered(
            session.table(), session.corpus().countingOptions().columnMeasure);
        submenu->menuAction()->setVisible(offered);
        for (QAction* item : items)
            item->setEnabled(offered);
    });
}

} // namespace mizwar::desktop
