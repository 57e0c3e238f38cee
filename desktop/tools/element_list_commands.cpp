/*
 * Sets up the element list window and its links to other windows. It loads the special list from
 * the lists folder and gives the window its two search callbacks: verses go to the verse table and
 * words to the sorting window. It adds the Tools menu item and hands an ElementListLink to the
 * letter box and the sorting window. If a comparison window exists, the list and the comparison
 * are joined both ways. Finally, a handler refreshes the window when a search option asks for it.
 * All callbacks capture references to the arguments, so those objects must outlive the
 * connections.
 */
#include "tools/element_list_commands.h"

#include "app/main_frame.h"
#include "app/main_keys.h"
#include "app/menu_items.h"
#include "element_lists/element_list_captions.h"
#include "letterbox/letter_box_view.h"
#include "search/search_options_panel.h"
#include "session/element_list_session.h"
#include "session/session.h"
#include "sorting/sorting_window_commands.h"
#include "sorting/sorting_window_view.h"
#include "table/verse_table_view.h"
#include "tools/background_work.h"
#include "tools/between_verses_window_view.h"
#include "tools/comparison_window_view.h"
#include "tools/element_list_link.h"
#include "tools/element_list_window_view.h"

#include <QAction>
#include <QMenu>

namespace mizwar::desktop {

namespace {

const MenuItemSpec kToolItems[] = {
    {"elementListItem", kElementListMenuCaption.data(), QKeySequence(Qt::CTRL | Qt::Key_N)},
};

} // namespace

void installElementListCommands(MainFrame& frame, Session& session, ElementListWindowView& window,
                                VerseTableView& tableView, SortingWindowCommands& sorting,
                                LetterBoxView& letterBox, SearchOptionsPanel& options,
                                BetweenVersesWindowView* betweenVerses,
                                ComparisonWindowView* comparison,
                                const std::filesystem::path& listsFolder) {
    // Runs before window.attach(), whose first refresh then shows the session's list state.
    LoadSpecialListAtStart(session, SavedElementLists(listsFolder));
    ElementListWindowView::Searches searches;
    searches.verses = [&session, &window, &tableView,
                       betweenVerses](const std::vector<std::u16string>& elements, ElementMode mode,
                                      bool overlap, bool asRoots) {
        // The search runs on a worker through BackgroundRunner, tied to the window, and honours
        // the search-in-table option. The roots are passed only when asRoots is set; otherwise the
        // argument is null.
        const TextSearchResult r =
            ElementVerseSearch(session.searchContext(), elements, mode, overlap,
                               session.searchOptions().SearchInTable.effective,
                               asRoots ? &session.roots() : nullptr, BackgroundRunner(window));
        // The table is refreshed only when a search actually ran.
        if (r.searched)
            tableView.refresh();
        // Hits across verse ends are shown only when some were found and a between-verses window
        // exists.
        if (r.betweenVerses > 0 && betweenVerses)
            betweenVerses->showRows(session.searchState().betweenVerses);
    };
    searches.words = [&sorting](const std::vector<std::u16string>& elements, ElementMode mode,
                                bool overlap, bool asRoots) {
        sorting.listElementWords(elements, mode, overlap, asRoots);
    };
    window.attach(session, listsFolder, std::move(searches), sorting.window().infoBar());

    for (QAction* action : addMenuItems(*frame.menu(MainMenu::Tools), kToolItems))
        QObject::connect(action, &QAction::triggered, &window, [&frame, &window] {
            // The held key state is cleared before the window opens and takes focus.
            MainKeys::of(frame).clearKeyHeld();
            window.open();
        });

    ElementListLink link;
    link.addAll = [&window](const std::vector<std::u16string>& elements, bool clearFirst) {
        window.addAll(elements, clearFirst);
    };
    link.clear = [&window] { window.clearList(); };
    link.show = [&window] { window.open(); };
    // Reads the session's list on each call, so enabled states follow its current size.
    link.holdsElements = [&session] { return session.elementList().size() > 0; };
    letterBox.setElementList(link);
    sorting.window().setElementList(link);

    // The comparison window is optional. Without it, the window's comparison link stays empty and
    // its comparison commands report a missing feature.
    if (comparison) {
        ElementListWindowView::ComparisonLink toComparison;
        toComparison.sendToGroup = [comparison](CompareGridId group) {
            comparison->sendElementListToGroup(group);
        };
        toComparison.show = [comparison] { comparison->open(); };
        window.setComparison(std::move(toComparison));
        comparison->setElementList(&session.elementList(), [&window] { window.refresh(); });
    }

    // The handler ignores which control was clicked and acts only on the effect flag.
    options.addClickHandler([&window](std::optional<OptionControl>, const ClickEffects& effects) {
        if (effects.refreshElementList)
            window.refresh();
    });
}

} // namespace mizwar::desktop
