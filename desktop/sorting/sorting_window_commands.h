#pragma once

#include "search/element_search.h"
#include "sorting/sorting_context.h"

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class MainFrame;
class SearchCommands;
class SortingWindowView;
class VerseTableView;

// The controls of the main window that fill the sorting window: the all-words button and Alt+S
// (all the words of the text); in the menu «إحصاء الكلمات والحروف» the rows of the verse table
// (F11, Shift+F11), its selected rows (F12, Shift+F12), their connected segments (Ctrl+Alt+T,
// Ctrl+Alt+U), the words only the selected rows hold (Ctrl+O), the word listings of the search
// box's query (Ctrl+F5 to Ctrl+F9, Ctrl+T, Shift+F7 to Shift+F10), and the word or letter at a
// place of every row (Ctrl+Alt+L, Ctrl+Alt+B; Ctrl+Alt+R, Ctrl+Alt+S); in the display box's menu
// the word at the caret, the letters of the selection and, in the root state, the words of the same
// roots; in the search box's menu of the root state the words and the roots the query takes. Each
// runs the engine's command and shows the window it filled.
class SortingWindowCommands final : public QObject {
    Q_OBJECT
public:
    SortingWindowCommands(MainFrame& frame, Session& session, SortingWindowView& window,
                          VerseTableView& table, SearchCommands* search);

    SortingWindowView& window() const { return window_; }
    // Fills the window by `command` on the program's thread (a command that takes no longer than
    // a moment, or asks), and shows the window when it filled it.
    void fillHere(const std::function<bool(SortingContext)>& command);
    // The same on a worker behind the main window's gauge, into a copy of the window's state that
    // replaces it when `command` filled it; «إيقاف» gives the work up and leaves the window as it
    // was.
    void fillInBackground(const std::function<bool(SortingContext)>& command);
    // «بحث» of the element list in the word scope: the words (with `rootMode` the roots) the list
    // passes, listed in the window as the other word listings are.
    void listElementWords(const std::vector<std::u16string>& elements, ElementMode mode,
                          bool overlap, bool rootMode);

private:
    // The word listings of the menu: «إحصاء الكلمات التي يوجد بها» (Ctrl+F5), the words that begin
    // or end with a text or have a number of letters (Ctrl+F6 to Ctrl+F9), the phrases around a
    // space (Ctrl+T), the words that hold letters and marks (Shift+F7 to Shift+F9) and the nabra
    // sign (Shift+F10).
    void installWordListings(QMenu& menu, QAction* containing, const std::vector<QAction*>& edges,
                             QAction* phrases, const std::vector<QAction*>& letters);
    // Runs a command that fills the window, off the program's thread unless it `asks` a
    // question; shows the window when it filled it.
    template <class Command> void run(Command command, bool asks = false);
    // Runs a listing whose refused query sends the focus back to the search box.
    template <class Listing> void runListing(Listing listing);

    MainFrame& frame_;
    Session& session_;
    SortingWindowView& window_;
    VerseTableView& table_;
    SearchCommands* search_;
};

// Binds the sorting window to the session, puts its stored options on it and installs the
// commands above.
SortingWindowCommands& installSortingWindow(MainFrame& frame, Session& session,
                                            SortingWindowView& window, VerseTableView& table,
                                            SearchCommands* search = nullptr);

} // namespace mizwar::desktop
