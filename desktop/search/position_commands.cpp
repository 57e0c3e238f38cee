/*
 * Adds the five position items to the word-statistics menu and runs them. Opening the menu enables
 * each item by `itemsNow`; once the menu closes, every item is enabled again so its shortcut still
 * fires, and each command checks `itemsNow` itself and returns silently if its item would be
 * disabled. A find is shown in fixed order: the table refreshes, then the label is written, then
 * `markPosition` marks the find in the display box.
 */
#include "search/position_commands.h"

#include "app/main_frame.h"
#include "app/menu_items.h"
#include "app/qt_text.h"
#include "search/position_mark.h"
#include "session/session.h"
#include "table/display_box_text.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>

namespace mizwar::desktop {

namespace {

// The order matters: row i becomes `items_[i]`. The first four rows pair with `kQueries` by index,
// and row five is the completion item at `items_[4]`.
const MenuItemSpec kPositionItems[] = {
    {"wordInDisplayBoxItem", u"البحث عن الكلمة رقم ... في مربع العرض",
     QKeySequence(Qt::CTRL | Qt::Key_F1)},
    {"wordInTableItem", u"البحث عن الكلمة رقم ... في جدول الآيات",
     QKeySequence(Qt::CTRL | Qt::Key_F2)},
    {"letterInDisplayBoxItem", u"البحث عن الحرف رقم ... في مربع العرض",
     QKeySequence(Qt::CTRL | Qt::Key_F3)},
    {"letterInTableItem", u"البحث عن الحرف رقم ... في جدول الآيات",
     QKeySequence(Qt::CTRL | Qt::Key_F4)},
    {"completionLetterItem",
     u"البحث عن الحرف الذي تكتمل به الحروف في جدول الآيات أو في السُورة المعروضة",
     QKeySequence(Qt::CTRL | Qt::Key_P)},
};

// The items in table order, with the query of the first four.
constexpr PositionQuery kQueries[] = {PositionQuery::WordInDisplayBox, PositionQuery::WordInTable,
                                      PositionQuery::LetterInDisplayBox,
                                      PositionQuery::LetterInTable};

} // namespace

PositionCommands::PositionCommands(MainFrame& frame, Session& session, VerseTableView& table)
    : QObject(&frame), frame_(frame), session_(session), table_(table) {
    QMenu& menu = *frame.menu(MainMenu::WordStatistics);
    const auto actions = addMenuItems(menu, kPositionItems);
    // Copies the first five actions into `items_`. `addMenuItems` must return at least that many,
    // one for each row of `kPositionItems`.
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i] = actions[i];
    // Each lambda captures its own query by value, so every item runs the query of its own row.
    for (std::size_t i = 0; i < std::size(kQueries); ++i)
        connect(items_[i], &QAction::triggered, this,
                [this, query = kQueries[i]] { findPosition(query); });
    connect(items_[4], &QAction::triggered, this, &PositionCommands::findCompletionLetter);
    connect(&menu, &QMenu::aboutToShow, this, &PositionCommands::enableItems);
    // Closed, the items take their keys again; each command asks the menu's rule when it runs.
    connect(&menu, &QMenu::aboutToHide, this, [this] {
        // Deferred to the next turn of the event loop, so the enabling runs after the menu has
        // finished hiding rather than inside its signal.
        QTimer::singleShot(0, this, [this] {
            for (QAction* item : items_)
                item->setEnabled(true);
        });
    });
}

// The items depend on the table and on whether the display box shows any text. Both are read
// afresh on each call.
PositionItems PositionCommands::itemsNow() const {
    const std::u16string shown = shownText(*frame_.displayBox(), session_.table().display());
    return PositionItemsOf(session_.table(), !shown.empty());
}

void PositionCommands::enableItems() {
    const PositionItems items = itemsNow();
    for (std::size_t i = 0; i < std::size(kQueries); ++i)
        items_[i]->setEnabled(items.enabled(kQueries[i]));
    items_[4]->setEnabled(items.completion);
}

void PositionCommands::findPosition(PositionQuery query) {
    // A shortcut reaches this even when the menu would show the item disabled, so the menu's rule
    // is applied here again.
    if (!itemsNow().enabled(query))
        return;
    const std::u16string shown = shownText(*frame_.displayBox(), session_.table().display());
    show(RunPositionQuery(session_.searchContext(), query, shown), true);
}

void PositionCommands::findCompletionLetter() {
    if (!itemsNow().completion)
        return;
    const std::u16string shown = shownText(*frame_.displayBox(), session_.table().display());
    show(RunCompletionLetter(session_.searchContext(), shown), false);
}

void PositionCommands::show(const PositionFind& find, bool focus) {
    if (!find.found)
        return;
    // The table refreshes only for a positive row. The text of that row must be in the display box
    // before it is marked.
    if (find.row > 0)
        table_.refresh(); // the row made current, shown in the display box
    frame_.infoLabel()->setText(shownSentence(find.label));
    QTextEdit* display = frame_.displayBox();
    // The mark must come after the refresh. The overlay drops its mark when the plain text
    // changes, so a mark set before a refresh that changes the text would be lost.
    markPosition(*display, find.mark);
    if (focus)
        display->setFocus();
}

PositionCommands& installPositionCommands(MainFrame& frame, Session& session,
                                          VerseTableView& table) {
    // The object's parent is `frame`, so the frame deletes it; the caller gets only a reference.
    return *new PositionCommands(frame, session, table);
}

} // namespace mizwar::desktop
