/*
 * Installs the letter-code commands. installCodeCommands builds the code window's engine model
 * over the session's codes and prompts and a host made of hooks, then adds the tools item that
 * opens the window. installNumericOrderCommands gives the numeric-order window sources of verse
 * text read from the session's table, and adds its item to the table's context menu. The hooks
 * look up items of other installers by object name each time they run, and do nothing when no such
 * item exists.
 */
#include "letter_codes/code_commands.h"

#include "app/main_frame.h"
#include "app/menu_items.h"
#include "letter_codes/code_table_window.h"
#include "letter_codes/code_table_window_view.h"
#include "letter_codes/numeric_order_window.h"
#include "letter_codes/numeric_order_window_view.h"
#include "session/code_window_host.h"
#include "session/session.h"
#include "table/result_row.h"

#include <QAction>
#include <QMenu>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// A single entry; actions[0] below relies on this order.
const MenuItemSpec kToolItems[] = {
    {"codeTableItem", u"شيفـرة الـحـروف    ", QKeySequence(Qt::CTRL | Qt::Key_B)},
};

const MenuItemSpec kTableItems[] = {
    {"numericOrderWindowItem", u"الترتيب الرقمي لآيات الجدول ..."},
};

// Show, raise and activate, so an already open window comes to the front.
void showWindow(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

// An item of another installer, found by its name when it exists.
QAction* itemNamed(MainFrame& frame, const QString& name) {
    // Searches the frame's children recursively by object name; returns null when no item has that
    // name.
    return frame.findChild<QAction*>(name);
}

} // namespace

void installCodeCommands(MainFrame& frame, Session& session, CodeTableWindowView& window,
                         const std::filesystem::path& codesFolder,
                         std::function<void()> tableChanged,
                         std::function<void()> recomputeStatement) {
    CodeWindowViewHooks hooks;
    // Shows or hides the code measure item as the model offers or withdraws it.
    hooks.offerCodeMeasure = [&frame](bool offered) {
        if (QAction* codeMeasure = itemNamed(frame, u"codeMeasureItem"_s))
            codeMeasure->setVisible(offered);
    };
    // Keeps the numeric order item's check mark in step with the model's switch.
    hooks.numericOrderChanged = [&frame](bool on) {
        if (QAction* numericOrder = itemNamed(frame, u"numericOrderItem"_s))
            numericOrder->setChecked(on);
    };
    hooks.tableChanged = std::move(tableChanged);
    hooks.recomputeStatement = std::move(recomputeStatement);
    // The library reads its code tables from codesFolder; the window owns the model.
    window.attach(std::make_unique<CodeTableWindow>(CodeLibrary(codesFolder), session.codes(),
                                                    session.prompts(),
                                                    codeWindowHost(session, std::move(hooks))));
    // The appearance is passed by pointer into the settings, so the window reads the current
    // colours each time it applies them.
    window.setListHeight(session.settings().codeWindow.listBoxHeight);
    window.setAppearance(&session.settings().appearance);

    // The initial visibility comes from the session; after this the hook keeps it in step.
    if (QAction* codeMeasure = itemNamed(frame, u"codeMeasureItem"_s))
        codeMeasure->setVisible(session.codes().featureOn);

    // addMenuItems returns the actions in the order of kToolItems.
    const std::vector<QAction*> actions = addMenuItems(*frame.menu(MainMenu::Tools), kToolItems);
    QObject::connect(actions[0], &QAction::triggered, &window, [&window] { showWindow(window); });
}

void installNumericOrderCommands(MainFrame& frame, Session& session,
                                 NumericOrderWindowView& window) {
    VerseTable& table = session.table();
    NumericOrderWindowView::Source source;
    // Collects the text column of every row, or nothing for an empty table. It runs each time the
    // window asks, so it sees the table as it is then.
    source.allVerses = [&table] {
        std::vector<std::u16string> texts;
        if (!table.isEmpty())
            for (const ResultRow& row : table.rows())
                texts.push_back(row[col::Text]);
        return texts;
    };
    source.selectedVerse = [&table] {
        // An empty table gives an empty string instead of reading a selection.
        return table.isEmpty() ? std::u16string() : table.cell(table.selectionTop(), col::Text);
    };
    window.attach(std::make_unique<NumericOrderWindow>(session.codes().table), std::move(source),
                  session.prompts());

    QMenu* menu = frame.tableMenu();
    QAction* numericOrderItem = addMenuItems(*menu, kTableItems)[0];
    QObject::connect(numericOrderItem, &QAction::triggered, &window,
                     [&window] { showWindow(window); });
    // Offered for a table of verses that has rows, while the numeric order is switched on.
    QObject::connect(menu, &QMenu::aboutToShow, numericOrderItem, [numericOrderItem, &session] {
        const VerseTable& t = session.table();
        numericOrderItem->setVisible(t.mode() == TableMode::Verses && !t.isEmpty() &&
                                     session.codes().numericOrder);
    });
}

} // namespace mizwar::desktop
