/*
 * Wires the grammatical-code commands into the main window. The constructor does three things in
 * turn: it hands a new CodesListWindow to the codes window, adds the tools item, and builds the
 * linguistic-statistics submenus from linguisticSubmenus(). It then registers the root-state
 * provider and the show-codes key with MainKeys. Enabled states are read from the session each
 * time a menu opens, not pushed. Each submenu item carries its submenu and tag on the QAction, and
 * runItem reads them back to run the query. installCodesCommands allocates the object with the
 * frame as its Qt parent.
 */
#include "grammar/codes_commands.h"

#include "app/main_frame.h"
#include "app/main_keys.h"
#include "app/qt_text.h"
#include "grammar/codes_list_window.h"
#include "grammar/codes_list_window_view.h"
#include "grammar/linguistic_menu.h"
#include "session/linguistic_queries.h"
#include "session/session.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// Builds the QString from the view's explicit length, so the view need not be null-terminated;
// used for object names made from the table's submenu names.
QString latin(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// Which submenu an item belongs to, kept on the action beside its Tag.
constexpr const char* kSubmenuProperty = "linguisticSubmenu";

} // namespace

CodesCommands::CodesCommands(MainFrame& frame, Session& session, CodesListWindowView& window,
                             VerseTableView& table)
    : QObject(&frame), frame_(frame), session_(session), window_(window), table_(table) {
    setObjectName(u"CodesCommands"_s);
    // The model is made over the session's search options and handed to the window, which owns it;
    // codes the window transfers go to the frame's search box.
    window.attach(std::make_unique<CodesListWindow>(session.searchOptions()), frame.searchBox());
    window.setDescriptionWidth(session.settings().codesListColumnWidth);
    // The lambda holds the session by reference and writes each width the window reports straight
    // into the settings.
    window.onDescriptionWidthChanged(
        [&session](int width) { session.settings().codesListColumnWidth = width; });

    QMenu* tools = frame.menu(MainMenu::Tools);
    codesListItem_ = tools->addAction(u"قـائـمـة كل رمـوز البحث اللغوية في البرنامج"_s);
    codesListItem_->setObjectName(u"codesListItem"_s);
    codesListItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Y));
    connect(codesListItem_, &QAction::triggered, this, &CodesCommands::showCodesList);
    // The state can change without a word to this object; the item follows it when the menu
    // opens.
    connect(tools, &QMenu::aboutToShow, this,
            [this] { codesListItem_->setEnabled(session_.searchOptions().rootSearchState()); });

    QMenu* menu = frame.menu(MainMenu::LinguisticStatistics);
    // Each table entry becomes one submenu. Each item's object name is the submenu name followed
    // by its tag, e.g. name "x" with tag 3 gives "x3".
    for (const LinguisticSubmenuTable& spec : linguisticSubmenus()) {
        QMenu* submenu = menu->addMenu(qs(spec.caption));
        submenu->setObjectName(latin(spec.name));
        submenu->setLayoutDirection(Qt::RightToLeft);
        for (const LinguisticMenuItem& item : spec.items) {
            QAction* action = submenu->addAction(qs(item.caption));
            action->setObjectName(latin(spec.name) + QString::number(item.tag));
            // The tag in the action's data and the submenu in the property are all that runItem
            // reads back; the lambda captures only the action.
            action->setData(item.tag);
            action->setProperty(kSubmenuProperty, static_cast<int>(spec.which));
            // The tooltip shows the query text the item runs.
            action->setToolTip(qs(item.query));
            connect(action, &QAction::triggered, this, [this, action] { runItem(action); });
        }
        // Set once while building and again every time the submenu is about to open, since query
        // availability is read from the session rather than signalled.
        enableItems(*submenu);
        connect(submenu, &QMenu::aboutToShow, this, [this, submenu] { enableItems(*submenu); });
    }

    MainKeys& keys = MainKeys::of(frame);
    // MainKeys asks this provider for the root state each time instead of holding a copy.
    keys.setRootStateProvider([&session] { return session.searchOptions().rootSearchState(); });
    keys.setHandler(MainKeyCommand::ShowCodesList, [this] { showCodesList(); });
    // Sets the initial state from the session; later switches of the root state need
    // applyRootState to be called again.
    applyRootState();
}

void CodesCommands::applyRootState() {
    const bool on = session_.searchOptions().rootSearchState();
    codesListItem_->setEnabled(on);
    // The whole linguistic-statistics menu is hidden through its menu action, leaving the items
    // themselves untouched.
    frame_.menu(MainMenu::LinguisticStatistics)->menuAction()->setVisible(on);
}

void CodesCommands::showCodesList() {
    // The key handler also reaches here, so the state is checked again even though the menu item
    // is disabled outside the root state.
    if (!session_.searchOptions().rootSearchState())
        return;
    window_.show();
    window_.raise();
    window_.activateWindow();
}

void CodesCommands::enableItems(QMenu& submenu) {
    // One availability check covers every action of the submenu.
    const bool available = linguisticQueriesAvailable(session_);
    for (QAction* action : submenu.actions())
        action->setEnabled(available);
}

void CodesCommands::runItem(QAction* action) {
    const auto which = static_cast<LinguisticSubmenu>(action->property(kSubmenuProperty).toInt());
    const int tag = action->data().toInt();
    // A submenu and tag pair with no query does nothing: the search box and the table stay as they
    // are.
    const auto query = linguisticQuery(which, tag);
    if (!query)
        return;
    // The box shows the query the search runs; a running per-hit display of the box ends, as
    // with any search.
    frame_.searchBox()->setText(qs(*query));
    if (session_.searchState().displayBox.active())
        session_.searchState().displayBox.end();
    // The query that runs is chosen by submenu and tag; the text put in the box above is what the
    // user sees.
    const SearchOutcome outcome = RunLinguisticQuery(session_, which, tag);
    // The table is refreshed only when some kind of search ran.
    if (outcome.kind != SearchKind::None)
        table_.refresh();
    if (outcome.focusSearchBox) {
        // When the outcome asks for it, the box takes focus with its text selected, so typing
        // replaces it.
        frame_.searchBox()->setFocus();
        frame_.searchBox()->selectAll();
    }
}

CodesCommands& installCodesCommands(MainFrame& frame, Session& session, CodesListWindowView& window,
                                    VerseTableView& table) {
    // The constructor parents the object to the frame, so the frame deletes it; the caller gets a
    // reference, not ownership.
    return *new CodesCommands(frame, session, window, table);
}

} // namespace mizwar::desktop
