/*
 * Wires the comparison window into the main frame. It binds the window to the session with a
 * callback that refreshes the verse table and clears the search box after a list comes back. It
 * adds a Tools menu item that opens the window. It adds send-to-group and show items to the verse
 * table's context menu. The send items carry their target group as a menu tag and are made visible
 * only when the table holds rows at the moment the menu opens.
 */
#include "tools/comparison_commands.h"

#include "app/main_frame.h"
#include "app/menu_items.h"
#include "session/session.h"
#include "table/verse_table_view.h"
#include "tools/comparison_window.h"
#include "tools/comparison_window_view.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace mizwar::desktop {

namespace {

const MenuItemSpec kToolItems[] = {
    {"comparisonItem", u"المقارنة بين مجـمـوعتين من السُور أو الآيات أو الكلمات أو الجذور     ",
     QKeySequence(Qt::CTRL | Qt::Key_F11)},
};

// The verse table menu's items; the Tag of a sending item is its group.
const MenuItemSpec kTableItems[] = {
    {"tableToGroup1Item",
     kTableToGroup1Caption.data(),
     {},
     static_cast<int>(CompareGridId::Group1)},
    {"tableToGroup2Item",
     kTableToGroup2Caption.data(),
     {},
     static_cast<int>(CompareGridId::Group2)},
    {"showComparisonItem", kShowComparisonCaption.data()},
};

} // namespace

void installComparisonCommands(MainFrame& frame, Session& session, ComparisonWindowView& window,
                               VerseTableView& tableView) {
    window.attach(session, [&frame, &tableView] {
        tableView.refresh();
        frame.searchBox()->clear();
    });
    for (QAction* item : addMenuItems(*frame.menu(MainMenu::Tools), kToolItems))
        QObject::connect(item, &QAction::triggered, &window, [&window] { window.open(); });

    QMenu* tableMenu = frame.tableMenu();
    tableMenu->addSeparator();
    const std::vector<QAction*> items = addMenuItems(*tableMenu, kTableItems);
    // addMenuItems returns the actions in kTableItems order, so indexes 0, 1 and 2 are group 1,
    // group 2 and show.
    QAction* toGroup1 = items[0];
    QAction* toGroup2 = items[1];
    for (QAction* item : {toGroup1, toGroup2})
        QObject::connect(item, &QAction::triggered, &window, [&window, item] {
            // The tag was set from CompareGridId in kTableItems, so casting it back gives the
            // target group.
            window.sendTableToGroup(static_cast<CompareGridId>(menuItemTag(*item)));
        });
    QObject::connect(items[2], &QAction::triggered, &window, [&window] { window.open(); });
    // The sending items are shown while the table holds a row.
    QObject::connect(tableMenu, &QMenu::aboutToShow, toGroup1, [toGroup1, toGroup2, &session] {
        const bool rows = !session.table().isEmpty();
        toGroup1->setVisible(rows);
        toGroup2->setVisible(rows);
    });
}

} // namespace mizwar::desktop
