/*
 * Wires the word-sorting commands of the main window to the session and the sorting window. The
 * constructor attaches the window and applies its saved settings. It then connects main button 8,
 * a main key, the word statistics menu's submenus and items, and two named actions on the display
 * box, each to a sorting command. Every command goes through run, which cancels the window's
 * running work, runs the command on the session's sorting context, refreshes the verse table in
 * the root search state, and shows the window when the command filled it.
 */
#include "tools/sorting_window_commands.h"

#include "app/main_frame.h"
#include "app/main_keys.h"
#include "app/menu_items.h"
#include "session/session.h"
#include "sorting/sorting_commands.h"
#include "table/display_box_text.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"
#include "tools/sorting_window_view.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// The handlers below connect items by position: in each submenu, item 0 is the summary fill and
// item 1 is the one-by-one fill, so the order here matters.
const MenuItemSpec kTableRowsItems[] = {
    {"N134", u"ملخصة", QKeySequence(Qt::Key_F11)},
    {"N135", u"كلمة كلمة", QKeySequence(Qt::SHIFT | Qt::Key_F11)},
};
const MenuItemSpec kSelectedRowsItems[] = {
    {"N136", u"ملخصة", QKeySequence(Qt::Key_F12)},
    {"N138", u"كلمة كلمة", QKeySequence(Qt::SHIFT | Qt::Key_F12)},
};
const MenuItemSpec kSegmentsItems[] = {
    {"N172", u"ملخصة", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T)},
    {"N189", u"تجزئة تجزئة", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U)},
};
const MenuItemSpec kDistinguishingItems[] = {
    {"N198", u"إحصاء الكلمات التي تتميز بها الآيات المُحددة عن باقي آيات الجدول",
     QKeySequence(Qt::CTRL | Qt::Key_O)},
};

// The display box's text, selection and caret as the commands read them.
struct DisplayBoxRead {
    std::u16string text;
    DisplayBoxSelection selection;
};

// Positions from the cursor are clamped to the shown text's bounds. For example, with a
// 40-character text, a start of -1 becomes 0 and a caret at 50 becomes 40. Because the clamp keeps
// order, end is never less than start.
DisplayBoxRead readDisplayBox(const QTextEdit& box, const DisplayBoxState& d) {
    DisplayBoxRead read;
    read.text = shownText(box, d);
    const QTextCursor cursor = box.textCursor();
    const auto clampTo = [&read](int position) {
        return std::min<std::size_t>(static_cast<std::size_t>(std::max(0, position)),
                                     read.text.size());
    };
    const std::size_t start = clampTo(cursor.selectionStart());
    const std::size_t end = clampTo(cursor.selectionEnd());
    // The selection is given as the text, its start, its length and the caret.
    read.selection = {read.text, start, end - start, clampTo(cursor.position())};
    return read;
}

} // namespace

SortingWindowCommands::SortingWindowCommands(MainFrame& frame, Session& session,
                                             SortingWindowView& window, VerseTableView& table)
    : QObject(&frame), frame_(frame), session_(session), window_(window), table_(table) {
    // The window is bound to the session and given its saved settings before any command can reach
    // it.
    window.attach(session);
    window.applySettings(session.settings().sortingWindow);

    // All the words of the text.
    const auto wholeText = [this] { run([](SortingContext ctx) { return SortWholeText(ctx); }); };
    // The button and the main key share one closure, so both run the same command.
    QPushButton* button = frame.button(8);
    button->setToolTip(u"عرض كل كلمات القرآن الكريم"_s);
    connect(button, &QPushButton::clicked, this, wholeText);
    MainKeys::of(frame).setHandler(MainKeyCommand::ShowAllWords, wholeText);

    // The menu «إحصاء الكلمات والحروف».
    QMenu& menu = *frame.menu(MainMenu::WordStatistics);
    menu.addSeparator();
    const auto submenu = [&menu](const QString& caption, std::span<const MenuItemSpec> items) {
        QMenu* sub = menu.addMenu(caption);
        sub->setLayoutDirection(Qt::RightToLeft);
        return addMenuItems(*sub, items);
    };
    const auto rows =
        submenu(u"فرز كلمات وحروف كل ( الآيات/السُور ) المعروضة في الجدول"_s, kTableRowsItems);
    const auto selected =
        submenu(u"فرز كلمات وحروف كل ( الآيات/السُور ) المحددة"_s, kSelectedRowsItems);
    const auto segments =
        submenu(u"فرز تجزئات وحروف كل ( الآيات/السُور ) المحددة"_s, kSegmentsItems);
    const auto distinguishing = addMenuItems(menu, kDistinguishingItems);
    // Wraps a sorting command and a fill kind into a handler that takes no arguments, for a menu
    // item's triggered signal.
    const auto fillWith = [this](auto command, SortingFill fill) {
        return [this, command, fill] {
            run([command, fill](SortingContext ctx) { return command(ctx, fill); });
        };
    };
    connect(rows[0], &QAction::triggered, this, fillWith(SortTableRows, SortingFill::Summary));
    connect(rows[1], &QAction::triggered, this,
            fillWith(SortTableRows, SortingFill::EachOccurrence));
    connect(selected[0], &QAction::triggered, this,
            fillWith(SortSelectedRows, SortingFill::Summary));
    connect(selected[1], &QAction::triggered, this,
            fillWith(SortSelectedRows, SortingFill::EachOccurrence));
    connect(segments[0], &QAction::triggered, this,
            fillWith(SortSelectedSegments, SortingFill::Summary));
    connect(segments[1], &QAction::triggered, this,
            fillWith(SortSelectedSegments, SortingFill::EachOccurrence));
    connect(distinguishing[0], &QAction::triggered, this,
            [this] { run([](SortingContext ctx) { return SortDistinguishingWords(ctx); }); });

    // The display box's menu finds these two on the box and offers them over a selection.
    QTextEdit* box = frame.displayBox();
    // The actions are owned by the display box and known only by their object names, which the
    // box's menu looks up.
    auto* n114 = new QAction(box);
    n114->setObjectName(u"N114"_s);
    auto* n105 = new QAction(box);
    n105->setObjectName(u"N105"_s);
    connect(n114, &QAction::triggered, this, [this, box] {
        const DisplayBoxRead read = readDisplayBox(*box, session_.table().display());
        // read is captured by reference; this is valid only because run calls the command
        // synchronously, before read goes out of scope.
        run([&read](SortingContext ctx) { return SortDisplayWord(ctx, read.selection); });
    });
    connect(n105, &QAction::triggered, this, [this, box] {
        const DisplayBoxRead read = readDisplayBox(*box, session_.table().display());
        run([&read](SortingContext ctx) { return SortDisplayLetters(ctx, read.selection); });
    });
}

// Any work still running in the window is cancelled before the next command writes to it.
template <class Command> void SortingWindowCommands::run(Command command) {
    if (window_.working())
        window_.cancelWork();
    // The root state is read before the command runs, so the refresh below depends on the state
    // the command ran in.
    const bool rootState = session_.searchOptions().rootSearchState();
    const bool filled = command(session_.sortingContext());
    // In the root state the commands first write the rows' word data into the verse table.
    if (rootState)
        table_.refresh();
    if (filled)
        window_.showFilled();
}

// The commands object is parented to the frame through its QObject base, so the frame owns it and
// deletes it; the caller gets a reference only.
SortingWindowCommands& installSortingWindow(MainFrame& frame, Session& session,
                                            SortingWindowView& window, VerseTableView& table) {
    return *new SortingWindowCommands(frame, session, window, table);
}

} // namespace mizwar::desktop
