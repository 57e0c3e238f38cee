#include "app/app_commands.h"

#include "app/about_window.h"
#include "app/main_frame.h"
#include "app/menu_items.h"
#include "app/quick_hints_window.h"
#include "app/window_set.h"

#include <QAction>
#include <QMenu>

namespace mizwar::desktop {

namespace {

enum Item { QuickHints, About };

const MenuItemSpec kHelpItems[] = {
    {"quickHintsItem", u"معلومات سريعة لتشغيل البرنامج",
     QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_F2)},
    {"aboutItem", u"حول البرنامج", QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_F1)},
};

void showWindow(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

void installAppCommands(MainFrame& frame, WindowSet& windows) {
    QMenu* help = frame.menu(MainMenu::Help);
    const std::vector<QAction*> actions = addMenuItems(*help, kHelpItems);
    QObject::connect(actions[QuickHints], &QAction::triggered, &frame,
                     [&windows] { showWindow(windows.window<QuickHintsWindow>()); });
    QObject::connect(actions[About], &QAction::triggered, &frame,
                     [&windows] { windows.window<AboutWindow>().runModal(); });
}

} // namespace mizwar::desktop
