#pragma once

#include <QKeySequence>
#include <QString>
#include <span>
#include <vector>

class QAction;
class QMenu;

namespace mizwar::desktop {

// One menu item as data: the documented name, caption, shortcut and Tag. Installers keep their
// items in tables of these instead of writing each item by hand.
struct MenuItemSpec {
    const char* objectName;
    const char16_t* caption;
    QKeySequence shortcut = {};
    int tag = 0; // the item's meaning for handlers shared by several items
    bool checkable = false;
};

// Appends the items to `menu` in table order and returns their actions in the same order. The
// actions belong to the menu; their Tag is kept as the action's data.
std::vector<QAction*> addMenuItems(QMenu& menu, std::span<const MenuItemSpec> items);

// The Tag of an action made by addMenuItems (0 when it has none).
int menuItemTag(const QAction& action);

} // namespace mizwar::desktop
