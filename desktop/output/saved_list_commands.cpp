/*
 * Wires the saved-lists window into the session. The window gets its model and a callback that
 * refreshes the table view. The table's refreshChoiceLists hook is chained so the window rereads
 * its lists as well. Three closures are returned for the menu items.
 */
#include "output/saved_list_commands.h"

#include "output/saved_lists.h"
#include "output/saved_lists_window_view.h"
#include "session/session.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"

#include <memory>

namespace mizwar::desktop {

SavedListItems installSavedLists(Session& session, SavedListsWindowView& window,
                                 VerseTableView& tableView, std::filesystem::path verseFolder,
                                 std::filesystem::path surahFolder) {
    window.attach(
        session, std::make_unique<SavedListsWindow>(std::move(verseFolder), std::move(surahFolder)),
        [&tableView] { tableView.refresh(); });
    // The window always lists the table's mode: read again at each show-all.
    TableHooks& hooks = session.table().hooks();
    // The earlier hook is copied into the lambda and run first, so handlers chained before this
    // one still fire.
    hooks.refreshChoiceLists = [before = hooks.refreshChoiceLists, &window] {
        if (before)
            before();
        window.refresh();
    };
    SavedListItems items;
    // The answer follows the table's mode at the moment of the call, so the verse and surah
    // folders are each asked in their own mode.
    items.exist = [&window, &session] { return window.model()->hasLists(session.table().mode()); };
    items.save = [&window] { window.saveTable(); };
    items.show = [&window] {
        window.show();
        window.raise();
        window.activateWindow();
    };
    return items;
}

} // namespace mizwar::desktop
