/*
 * Installs the letter-code commands on the main window. It attaches a CodeTableWindow model to the
 * code window view and wires that model's hooks to the menu items `N280` and `N160`, which are
 * looked up by object name. It also adds the tools-menu item that brings the code window forward.
 * Those items are looked up each time a hook runs, so a missing item makes the hook do nothing.
 */
#include "codes/code_commands.h"

#include "app/main_frame.h"
#include "app/menu_items.h"
#include "app/session.h"
#include "codes/code_table_window.h"
#include "codes/code_table_window_view.h"
#include "codes/code_window_host.h"

#include <QAction>
#include <QMenu>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// A single tool item. The install function relies on it being the only item, because it takes
// `actions[0]` as the window command.
const MenuItemSpec kToolItems[] = {
    {"N122", u"شيفـرة الـحـروف    ", QKeySequence(Qt::CTRL | Qt::Key_B)},
};

// An item of another installer, found by its name when it exists.
QAction* itemNamed(MainFrame& frame, const QString& name) {
    // findChild searches the frame's whole object tree. It returns null when no child has that
    // name, for example when the installer that makes the item has not run.
    return frame.findChild<QAction*>(name);
}

} // namespace

void installCodeCommands(MainFrame& frame, Session& session, CodeTableWindowView& window,
                         const std::filesystem::path& codesFolder,
                         std::function<void()> tableChanged) {
    // Both hook lambdas capture the frame by reference, so they must not run after the frame is
    // gone.
    CodeWindowViewHooks hooks;
    hooks.offerCodeMeasure = [&frame](bool offered) {
        if (QAction* n280 = itemNamed(frame, u"N280"_s))
            n280->setVisible(offered);
    };
    hooks.numericOrderChanged = [&frame](bool on) {
        if (QAction* n160 = itemNamed(frame, u"N160"_s))
            n160->setChecked(on);
    };
    hooks.tableChanged = std::move(tableChanged);
    // The model owns its library, which is built over the codes folder, and its host with the
    // hooks moved in. It takes the session's code state and prompts.
    window.attach(std::make_unique<CodeTableWindow>(CodeLibrary(codesFolder), session.codes(),
                                                    session.prompts(),
                                                    codeWindowHost(session, std::move(hooks))));
    window.setListHeight(session.settings().codeWindow.listBoxHeight);
    window.setAppearance(&session.settings().appearance);

    // This sets the starting visibility of the measure item from the session. Later changes arrive
    // through `offerCodeMeasure`.
    if (QAction* n280 = itemNamed(frame, u"N280"_s))
        n280->setVisible(session.codes().featureOn);

    const std::vector<QAction*> actions = addMenuItems(*frame.menu(MainMenu::Tools), kToolItems);
    // Show, raise and activate bring the window to the front whether it was hidden, behind other
    // windows or only unfocused.
    QObject::connect(actions[0], &QAction::triggered, &window, [&window] {
        window.show();
        window.raise();
        window.activateWindow();
    });
}

} // namespace mizwar::desktop
