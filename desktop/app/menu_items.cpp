/*
 * Turns tables of MenuItemSpec into actions appended to a menu, keeping each Tag as the action's
 * data so that one handler serving several items can tell them apart.
 */
#include "app/menu_items.h"

#include <QAction>
#include <QMenu>

namespace mizwar::desktop {

std::vector<QAction*> addMenuItems(QMenu& menu, std::span<const MenuItemSpec> items) {
    std::vector<QAction*> actions;
    actions.reserve(items.size());
    for (const MenuItemSpec& item : items) {
        auto* action = menu.addAction(QString::fromUtf16(item.caption));
        action->setObjectName(QString::fromLatin1(item.objectName));
        action->setShortcut(item.shortcut);
        action->setCheckable(item.checkable);
        action->setData(item.tag);
        actions.push_back(action);
    }
    return actions;
}

int menuItemTag(const QAction& action) {
    // Data that is empty gives 0.
    return action.data().toInt();
}

} // namespace mizwar::desktop
