/*
 * Connects the notebook window to the session and the Tools menu. attach gives the window its
 * folder, the prompts and a function that picks which information line to paste. The single menu
 * item shows, raises and activates the window.
 */
#include "output/notebook_commands.h"

#include "app/main_frame.h"
#include "app/menu_items.h"
#include "app/qt_text.h"
#include "output/notebook_window_view.h"
#include "session/session.h"
#include "sorting/sorting_window_view.h"
#include "table/verse_table.h"
#include "tools/grouping_window.h"
#include "tools/grouping_window_view.h"

#include <QAction>
#include <QMenu>

namespace mizwar::desktop {

namespace {

const MenuItemSpec kNotebookItems[] = {
    {"notebookItem", u"دفـتـر الملاحظات", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C)},
};

} // namespace

void installNotebookCommands(MainFrame& frame, Session& session, NotebookWindowView& window,
                             const SortingWindowView& sorting, const GroupingWindowView& grouping,
                             std::filesystem::path folder, Prompts& prompts) {
    // The lambda holds references to session, sorting and grouping, so they must outlive the
    // window. grouping() is checked before infoBar is read.
    window.attach(std::move(folder), prompts, [&session, &sorting, &grouping] {
        if (sorting.isVisible())
            return qs(session.sorting().table.infoBar);
        if (grouping.isVisible() && grouping.grouping())
            return qs(grouping.grouping()->infoBar());
        return qs(session.table().infoLabel());
    });
    const std::vector<QAction*> items = addMenuItems(*frame.menu(MainMenu::Tools), kNotebookItems);
    QObject::connect(items[0], &QAction::triggered, &window, [&window] {
        window.show();
        window.raise();
        window.activateWindow();
    });
}

} // namespace mizwar::desktop
