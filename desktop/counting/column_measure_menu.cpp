/*
 * Adds the column-measure submenu to the verse table's context menu. Its radio items carry the
 * measure choice as their data. Choosing an item runs the choice through a CorpusSwitches built
 * over the session. `showChoice` redraws the checks and the title from the session's counting
 * options after each choice and each time the table menu opens.
 */
#include "counting/column_measure_menu.h"

#include "app/main_frame.h"
#include "app/qt_text.h"
#include "counting/counting_options.h"
#include "session/corpus_switches.h"
#include "session/session.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace mizwar::desktop {

namespace {

// The submenu's caption names the measure in use after its own words.
void showChoice(QMenu& menu, const Session& session) {
    // An item is checked when its data equals the chosen measure as an int. A choice with no
    // matching item leaves every item unchecked.
    const ColumnMeasureChoice chosen = session.corpus().countingOptions().columnMeasure;
    for (QAction* action : menu.actions())
        action->setChecked(action->data().toInt() == static_cast<int>(chosen));
    for (const ColumnMeasureItem& item : columnMeasureItems())
        if (item.choice == chosen)
            menu.setTitle(qs(columnMeasureMenuCaption()) + qs(item.caption));
}

} // namespace

QMenu& installColumnMeasureMenu(MainFrame& frame, Session& session,
                                std::function<void()> tableChanged) {
    QMenu* tableMenu = frame.tableMenu();
    QMenu* menu = tableMenu->addMenu(qs(columnMeasureMenuCaption()));
    menu->setObjectName(QString::fromLatin1(kColumnMeasureMenuName.data(),
                                            static_cast<qsizetype>(kColumnMeasureMenuName.size())));
    // The group and its actions belong to the submenu, which belongs to the table menu, so the
    // whole chain is freed with the table menu.
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const ColumnMeasureItem& item : columnMeasureItems()) {
        QAction* action = menu->addAction(qs(item.caption));
        action->setObjectName(
            QString::fromLatin1(item.name.data(), static_cast<qsizetype>(item.name.size())));
        action->setCheckable(true);
        action->setData(static_cast<int>(item.choice));
        action->setActionGroup(group);
        // The code item is built like the others but starts hidden. Its data still lets
        // `showChoice` check it.
        if (item.choice == ColumnMeasureChoice::Code)
            action->setVisible(false);
        const ColumnMeasureChoice choice = item.choice;
        // The lambda captures the session by reference, so the session must outlive the menu. The
        // menu is the context object, so the connection ends with it.
        QObject::connect(action, &QAction::triggered, menu, [menu, &session, tableChanged, choice] {
            // A CorpusSwitches is built per click. `tableChanged` runs only when the choice
            // changed something and a callback was given. `showChoice` runs either way, so
            // clicking the current item just checks it again.
            if (CorpusSwitches(session).chooseColumnMeasure(choice) && tableChanged)
                tableChanged();
            showChoice(*menu, session);
        });
    }
    showChoice(*menu, session);
    QObject::connect(tableMenu, &QMenu::aboutToShow, menu, [menu, &session] {
        // The submenu's own action is hidden while the table has no rows. The checks are also
        // refreshed here, since the measure may have been changed elsewhere.
        menu->menuAction()->setVisible(!session.table().isEmpty());
        showChoice(*menu, session);
    });
    return *menu;
}

} // namespace mizwar::desktop
