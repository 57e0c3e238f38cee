#pragma once

#include <QObject>

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class MainFrame;
class SortingWindowView;
class VerseTableView;

// The controls of the main window that fill the sorting window: `BitBtn8` and Alt+S (all the
// words of the text); in the menu «إحصاء الكلمات والحروف» `N134`/`N135` (F11, Shift+F11: the
// rows of the verse table), `N136`/`N138` (F12, Shift+F12: its selected rows), `N172`/`N189`
// (Ctrl+Alt+T, Ctrl+Alt+U: their connected segments) and `N198` (Ctrl+O: the words only the
// selected rows hold); in the display box's menu `N114` and `N105` (the word at the caret, the
// letters of the selection). Each runs the engine's command and shows the window it filled.
class SortingWindowCommands final : public QObject {
    Q_OBJECT
public:
    SortingWindowCommands(MainFrame& frame, Session& session, SortingWindowView& window,
                          VerseTableView& table);

    SortingWindowView& window() const { return window_; }

private:
    // Runs a command that fills the window; shows the window when it did.
    template <class Command> void run(Command command);

    MainFrame& frame_;
    Session& session_;
    SortingWindowView& window_;
    VerseTableView& table_;
};

// Binds the sorting window to the session, puts its stored options on it and installs the
// commands above.
SortingWindowCommands& installSortingWindow(MainFrame& frame, Session& session,
                                            SortingWindowView& window, VerseTableView& table);

} // namespace mizwar::desktop
