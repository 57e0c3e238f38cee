/*
 * Fills the verse statistics menu: the edge, nabra and containment items, then a separator, the
 * submenu of singular rows and the items that compare verses with one another. Each group gets a
 * state lambda, recomputed when the menu opens (and, for the first groups, as the search box's
 * text changes), that sets which items are enabled or visible. Every triggered handler computes
 * the state again before it runs, so a shortcut pressed while the menu is closed obeys the same
 * rules. All searches hand their result to one show lambda, which ends a running display-box
 * search, refreshes the table and may return the focus to the search box.
 */
#include "search/verse_statistics_menu.h"

#include "app/main_frame.h"
#include "app/menu_items.h"
#include "search/alike_verses.h"
#include "search/search_commands.h"
#include "session/edge_search_commands.h"
#include "session/session.h"
#include "table/verse_table.h"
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
// No Tag is given here; the nabra handler does not read one.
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

// The searches that compare the verses with one another; the first items sit in the submenu
// «المنفردة بــ», each Tag the key that singles a row out.
const MenuItemSpec kSingularItems[] = {
    {"singularByNumberItem", u"رقم الآية", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1), 2},
    {"singularByWordsItem", u"عدد الكلمات", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2), 3},
    {"singularByMeasureItem", u"عدد الحروف", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F3), 4},
    {"singularByFirstLetterItem", u"الحرف الذي تبدأ به",
     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F4), 5},
    {"singularByLastLetterItem", u"الحرف الذي تنتهي به",
     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5), 6},
    {"singularByFirstWordItem", u"الكلمة التي تبدأ بها",
     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), 7},
    {"singularByLastWordItem", u"الكلمة التي تنتهي بها",
     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F7), 8},
};
// The handlers pick these actions by index 0..8, so the order of the entries decides which search
// each runs. Only the three repeat items have their Tag read, as a RepeatKind of 0, 1 or 2.
const MenuItemSpec kAlikeItems[] = {
    {"versesWithoutTwinItem", u"إحصاء الآيات التي لا يوجد لها آيات مطابقة",
     QKeySequence(Qt::CTRL | Qt::Key_L), 1},
    {"versesIdenticalToShownItem", u"إحصاء كل الآيات المطابقة للآية المعروضة",
     QKeySequence(Qt::Key_F9)},
    {"versesHoldingShownItem", u"إحصاء كل الآيات التي تحوي الآية المعروضة       ",
     QKeySequence(Qt::Key_F10)},
    {"versesSameFirstAndLastLetterItem", u"إحصاء آيات الجدول التي تبدأ وتنتهي بنفس الحرف",
     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12)},
    {"distinctVersesItem", u"إحصاء الآيات دون تكرار", QKeySequence(Qt::CTRL | Qt::Key_F), 0},
    {"repeatingVersesItem", u"إحصاء الآيات التي هي تكرار لآية سبقتها حسب ترتيب المصحف",
     QKeySequence(Qt::CTRL | Qt::Key_G), 1},
    {"identicalGroupsItem", u"إحصاء الآية الأولى لكل مجموعة آيات متطابقة حسب ترتيب المصحف",
     QKeySequence(Qt::CTRL | Qt::Key_H), 2},
    {"noRepeatedWordItem", u"التي لا يوجد بها كلمات مكررة",
     QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_F3)},
    {"noRepeatedLetterItem", u"التي لا يوجد بها حروف مكررة",
     QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_F4)},
};

// Both Uthmani renderings, with and without marks, count as Uthmani for the menu's state.
bool uthmaniRendering(const Session& session) {
    const TextRendering r = session.corpus().options().rendering;
    return r == TextRendering::Uthmani || r == TextRendering::UthmaniWithoutMarks;
}

// The items that compare the verses with one another, after the others: their captions, what
// they offer and the searches they run, each over the rows to search or the table's rows.
template <class Show> void installAlikeVerseItems(QMenu& menu, Session& session, Show show) {
    menu.addSeparator();
    QMenu& singular = *menu.addMenu(QString::fromStdU16String(u"المنفردة بــ"));
    singular.setObjectName("singularRowsMenu");
    // Seven actions whose Tags 2..8 are cast to SingularKey when triggered.
    const auto keys = addMenuItems(singular, kSingularItems);
    const auto items = addMenuItems(menu, kAlikeItems);
    // These indices follow the order of kAlikeItems.
    QAction* withoutTwin = items[0];
    QAction* identical = items[1];
    QAction* holding = items[2];
    QAction* sameEnds = items[3];
    const std::vector<QAction*> repeats{items[4], items[5], items[6]};
    QAction* noWord = items[7];
    QAction* noLetter = items[8];

    // Built anew on each call from the session's table and options, so it reflects the state at
    // the moment it is asked.
    const auto state = [&session] {
        const VerseTable& table = session.table();
        return AlikeVersesMenuState(
            session.searchOptions().rootSearchState(), table.mode() == TableMode::Surahs,
            table.isEmpty(), session.searchOptions().SearchInTable.effective, table.rowCount());
    };
    const auto update = [=] {
        const AlikeVersesMenu m = state();
        // The captions of the number, first-word, last-word and no-repeated-words items come from
        // the state, so they can change between openings.
        keys[0]->setText(QString::fromStdU16String(m.number));
        keys[5]->setText(QString::fromStdU16String(m.firstWord));
        keys[6]->setText(QString::fromStdU16String(m.lastWord));
        noWord->setText(QString::fromStdU16String(m.noRepeatedWords));
        // Seven items hide while the state forbids them; the no-repeated-word and
        // no-repeated-letter items always stay visible and enabled.
        for (QAction* item :
             {withoutTwin, identical, holding, sameEnds, repeats[0], repeats[1], repeats[2]})
            item->setVisible(m.versesOnlyShown);
        for (QAction* item : {identical, holding, sameEnds})
            item->setEnabled(m.versesOnlyShown && m.shownRowEnabled);
        for (QAction* item : {withoutTwin, repeats[0], repeats[1], repeats[2]})
            item->setEnabled(m.versesOnlyShown && m.groupsEnabled);
    };
    // Recomputed as the menu opens; the call below sets the items before the first opening.
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, update);
    update();

    // The effective value of SearchInTable is used here, not the chosen one.
    const auto inTable = [&session] { return session.searchOptions().SearchInTable.effective; };
    for (QAction* key : keys)
        QObject::connect(key, &QAction::triggered, &menu, [&session, show, inTable, key] {
            show(SingularRows(session.searchContext(), static_cast<SingularKey>(menuItemTag(*key)),
                              inTable()));
        });
    // The items a key reaches without the menu obey the same rules.
    QObject::connect(withoutTwin, &QAction::triggered, &menu, [&session, show, inTable, state] {
        if (state().versesOnlyShown && state().groupsEnabled)
            show(SingularRows(session.searchContext(), SingularKey::Text, inTable()));
    });
    QObject::connect(identical, &QAction::triggered, &menu, [&session, show, state] {
        if (state().versesOnlyShown && state().shownRowEnabled)
            show(IdenticalVerses(session.searchContext()));
    });
    QObject::connect(holding, &QAction::triggered, &menu, [&session, show, state] {
        if (state().versesOnlyShown && state().shownRowEnabled)
            show(ContainingVerses(session.searchContext()));
    });
    QObject::connect(sameEnds, &QAction::triggered, &menu, [&session, show, state] {
        if (state().versesOnlyShown && state().shownRowEnabled)
            show(SameFirstAndLastLetter(session.searchContext()));
    });
    for (QAction* item : repeats)
        QObject::connect(item, &QAction::triggered, &menu, [&session, show, inTable, state, item] {
            if (state().versesOnlyShown && state().groupsEnabled)
                show(RepeatedVerses(session.searchContext(),
                                    static_cast<RepeatKind>(menuItemTag(*item)), inTable()));
        });
    // true asks for rows without repeated words, false in the next handler for rows without
    // repeated letters.
    QObject::connect(noWord, &QAction::triggered, &menu, [&session, show, inTable] {
        show(RowsWithoutRepeats(session.searchContext(), true, inTable()));
    });
    QObject::connect(noLetter, &QAction::triggered, &menu, [&session, show, inTable] {
        show(RowsWithoutRepeats(session.searchContext(), false, inTable()));
    });
}

} // namespace

void installVerseStatisticsMenu(MainFrame& frame, Session& session, VerseTableView& table,
                                SearchCommands& search) {
    QMenu& menu = *frame.menu(MainMenu::VerseStatistics);
    // Actions come back in the order of each spec array, which the index accesses below rely on.
    const auto edges = addMenuItems(menu, kEdgeItems);
    const auto nabra = addMenuItems(menu, kNabraItems);
    menu.addSeparator();
    const auto containment = addMenuItems(menu, kContainmentItems);

    // Which items can be chosen, by the search box's text: set when the menu opens and as the box
    // changes, so that a shortcut pressed without the menu obeys the same rules.
    const auto state = [&session, &frame] {
        // Read from the search box at the moment of the call, as UTF-16, together with the
        // corpus's rendering.
        return VerseStatisticsMenuState(frame.searchBox()->text().toStdU16String(),
                                        uthmaniRendering(session));
    };
    // The begins-and-ends item is never enabled or disabled here, and its handler below runs
    // without checking the state.
    const auto update = [state, edges, nabra, containment] {
        const VerseStatisticsMenu m = state();
        edges[0]->setEnabled(m.begins);
        edges[1]->setEnabled(m.ends);
        nabra[0]->setEnabled(m.nabra);
        for (QAction* item : containment)
            item->setEnabled(m.containment);
    };
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, update);
    // textChanged fires for programmatic changes as well as typing, so the items follow every
    // change to the box.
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
    // The comparing items come last in the menu and share the same show.
    installAlikeVerseItems(menu, session, show);
}

} // namespace mizwar::desktop
