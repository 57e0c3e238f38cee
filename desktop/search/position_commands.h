#pragma once

#include "search/word_letter_positions.h"

#include <QObject>
#include <array>

class QAction;

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class MainFrame;
class VerseTableView;

// The five position items of the menu «إحصاء الكلمات والحروف»: the N-th word or letter of the
// display box (Ctrl+F1, Ctrl+F3) or of the verse table (Ctrl+F2, Ctrl+F4), and the letter that
// completes the alphabet (Ctrl+P). The menu enables them when it opens; a shortcut of an item the
// menu would show disabled does nothing. The find is marked in the display box and its line goes
// to the information label.
class PositionCommands final : public QObject {
    Q_OBJECT
public:
    PositionCommands(MainFrame& frame, Session& session, VerseTableView& table);

    void findPosition(PositionQuery query);
    void findCompletionLetter();

private:
    PositionItems itemsNow() const;
    void enableItems();
    // Marks the find, writes its label; `focus` gives the display box the focus.
    void show(const PositionFind& find, bool focus);

    MainFrame& frame_;
    Session& session_;
    VerseTableView& table_;
    std::array<QAction*, 5> items_{};
};

PositionCommands& installPositionCommands(MainFrame& frame, Session& session,
                                          VerseTableView& table);

} // namespace mizwar::desktop
