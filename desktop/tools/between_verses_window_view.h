#pragma once

#include "app/secondary_window.h"

class QLabel;
class QTableWidget;
class QTextEdit;

namespace mizwar {
struct BetweenVersesResult;
}

namespace mizwar::desktop {

// `betweenVersesWindow`: the hits a search found across verse ends. The top label `hitCountLabel`
// gives their number, the grid `hitGrid` one row per hit (its first verse, its last verse and the
// text of the verses it spans), and the pane `versesPane` the text of the selected row.
class BetweenVersesWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit BetweenVersesWindowView(QWidget* parent = nullptr);

    // Fills the grid with the rows of a search, sets the panel's caption, shows the window and
    // focuses the grid.
    void showRows(const BetweenVersesResult& result);

    QTableWidget* grid() const { return grid_; }
    QLabel* panel() const { return panel_; }
    QTextEdit* pane() const { return pane_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* panel_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QTextEdit* pane_ = nullptr;
};

} // namespace mizwar::desktop
