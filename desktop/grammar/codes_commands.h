#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class CodesListWindowView;
class MainFrame;
class VerseTableView;

// The commands of the grammatical codes: the codes window (its item in the tools menu and
// Ctrl+Alt+Y, only in the root state) and the menu "إحصائيات لغوية مهمة" with its five
// submenus of ready-made code queries, shown only in the root state. An item that runs a query
// stands disabled while the program has no root search.
class CodesCommands final : public QObject {
    Q_OBJECT
public:
    CodesCommands(MainFrame& frame, Session& session, CodesListWindowView& window,
                  VerseTableView& table);

    // The root state was switched: the menu "إحصائيات لغوية مهمة" is shown or hidden, the codes
    // list item enabled or not.
    void applyRootState();
    // Shows the codes window (in the root state only).
    void showCodesList();

    QAction* codesListItem() const { return codesListItem_; }

private:
    void runItem(QAction* action);
    void enableItems(QMenu& submenu);

    MainFrame& frame_;
    Session& session_;
    CodesListWindowView& window_;
    VerseTableView& table_;
    QAction* codesListItem_ = nullptr;
};

// Builds the codes window's model, the menu items and the key of the codes window.
CodesCommands& installCodesCommands(MainFrame& frame, Session& session, CodesListWindowView& window,
                                    VerseTableView& table);

} // namespace mizwar::desktop
