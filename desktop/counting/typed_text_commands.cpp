/*
 * Adds the Ctrl+R tools item that brings up the typed-text window. It also attaches that window to
 * the session, with a fill callback that runs a typed-text sort through the sorting window's
 * background fill.
 */
#include "counting/typed_text_commands.h"

#include "app/main_frame.h"
#include "app/menu_items.h"
#include "counting/typed_text_window_view.h"
#include "session/session.h"
#include "sorting/sorting_window_commands.h"

#include <QAction>
#include <QMenu>

namespace mizwar::desktop {

namespace {

const MenuItemSpec kTypedTextItems[] = {
    {"typedTextItem", u"إحصاء كلمات وحروف نص مكتوب أو خارجي ...",
     QKeySequence(Qt::CTRL | Qt::Key_R)},
};

} // namespace

void installTypedTextCommands(MainFrame& frame, Session& session, TypedTextWindowView& window,
                              SortingWindowCommands& sorting) {
    // Every typed-text command reaches the sorting window here; SortTypedText gets the context
    // that fillInBackground supplies.
    window.attach(session, [&sorting](TypedTextCommand command, std::u16string text,
                                      std::vector<std::u16string> answers) {
        sorting.fillInBackground(
            [&](SortingContext ctx) { return SortTypedText(ctx, text, command, answers); });
    });
    // The table has a single entry, so items[0] is the typed-text item.
    const std::vector<QAction*> items = addMenuItems(*frame.menu(MainMenu::Tools), kTypedTextItems);
    QObject::connect(items[0], &QAction::triggered, &window, [&window] {
        window.show();
        window.raise();
        window.activateWindow();
    });
}

} // namespace mizwar::desktop
