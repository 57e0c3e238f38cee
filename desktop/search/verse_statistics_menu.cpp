#include "search/verse_statistics_menu.h"

#include "app/main_frame.h"
#include "app/menu_items.h"
#include "search/search_commands.h"
#include "session/edge_search_commands.h"
#include "session/session.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace mizwar::desktop {

namespace {

// The Tag of each item is its search's mode.
const MenuItemSpec kEdgeItems[] = {
    {"versesBeginningItem", u"التي تبدأ بـ", QKeySequence(Qt::Key_F6), 1},
    {"versesEndingItem", u"التي تنتهي بـ", QKeySequence(Qt::Key_F7), 2},
    {"versesBeginningAndEndingItem", u"التي تبدأ بـ  وتنتهي بـ", QKeySequence(Qt::Key_F8), 3},
};
const MenuItemSpec kNabraItems[] = {
    {"versesWithNabraItem", u"التي يوجد بها رمز النبرة", QKeySequence(Qt::ALT | Qt::Key_F8)},
};
const MenuItemSpec kContainmentItems[] = {
    {"versesHoldingInOrderItem", u"التي تحوي كل الحروف والحركات مع مراعاة الترتيب",
     QKeySequence(Qt::ALT | Qt::Key_F9), 1},
    {"versesHoldingAnyOrderItem", u"التي تحوي كل الحروف والحركات دون مراعاة الترتيب",
     QKeySequence(Qt::ALT | Qt::Key_F10), 2},
    {"versesHoldingOneItem", u"التي تحوي أحد الحروف أو أحد الحركات على الأقل",
     QKeySequence(Qt::ALT | Qt::Key_F11), 3},
};

bool uthmaniRendering(const Session& session) {
    const TextRendering r = session.corpus().options().rendering;
    return r == TextRendering::Uthmani || r == TextRendering::UthmaniWithoutMarks;
}

} // namespace

void installVerseStatisticsMenu(MainFrame& frame, Session& session, VerseTableView& table,
                                SearchCommands& search) {
    QMenu& menu = *frame.menu(MainMenu::VerseStatistics);
    const auto edges = addMenuItems(menu, kEdgeItems);
    const auto nabra = addMenuItems(menu, kNabraItems);
    menu.addSeparator();
    const auto containment = addMenuItems(menu, kContainmentItems);

    // Which items can be chosen, by the search box's text: set when the menu opens and as the box
    // changes, so that a shortcut pressed without the menu obeys the same rules.
    const auto state = [&session, &frame] {
        return VerseStatisticsMenuState(frame.searchBox()->text().toStdU16String(),
                                        uthmaniRendering(session));
    };
    const auto update = [state, edges, nabra, containment] {
        const VerseStatisticsMenu m = state();
        edges[0]->setEnabled(m.begins);
        edges[1]->setEnabled(m.ends);
        nabra[0]->setEnabled(m.nabra);
        for (QAction* item : containment)
            item->setEnabled(m.containment);
    };
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, update);
    QObject::connect(frame.searchBox(), &QLineEdit::textChanged, &menu, update);
    update();

    // A verse search takes a few milliseconds: it runs here, as the search button's does.
    const auto show = [&session, &table, &search](const TextSearchResult& r) {
        DisplayBoxSearch& displayBox = session.searchState().displayBox;
        if (displayBox.active())
            displayBox.end();
        if (r.searched)
            table.refresh();
        if (r.focusSearchBox)
            search.focusSearchBox();
    };
    QObject::connect(edges[0], &QAction::triggered, &menu, [&session, show, state] {
        if (state().begins)
            show(VerseEdgeCommand(session, EdgeMode::Begins));
    });
    QObject::connect(edges[1], &QAction::triggered, &menu, [&session, show, state] {
        if (state().ends)
            show(VerseEdgeCommand(session, EdgeMode::Ends));
    });
    QObject::connect(edges[2], &QAction::triggered, &menu,
                     [&session, show] { show(VerseEdgeCommand(session, EdgeMode::Both)); });
    QObject::connect(nabra[0], &QAction::triggered, &menu, [&session, show, state] {
        if (state().nabra)
            show(NabraVerses(session));
    });
    for (QAction* item : containment)
        QObject::connect(item, &QAction::triggered, &menu, [&session, show, state, item] {
            if (state().containment)
                show(VerseContainmentCommand(session,
                                             static_cast<ContainmentMode>(menuItemTag(*item))));
        });
}

} // namespace mizwar::desktop
