#pragma once

#include <QObject>
#include <memory>

class QAction;
class QTableView;

namespace mizwar {
class Prompts;
class SearchOptions;
class Session;
struct Settings;
class VerseTable;
} // namespace mizwar

namespace mizwar::desktop {

class ArrowHeader;
class MainFrame;
class VerseTableModel;

// The verse table of the main window as a thin view over the engine's VerseTable:
// the grid, its header with the sort arrow, the keys and mouse actions on it, the display box
// showing the current row, the information label and the buttons «عرض السور» (all surahs),
// «عرض الآيات» (all verses) and «الانتقال لآية» (go to).
class VerseTableView final : public QObject {
    Q_OBJECT
public:
    VerseTableView(MainFrame& frame, Session& session);
    ~VerseTableView() override;

    VerseTable& table() { return table_; }

    // Shows what the engine model holds now: rows, columns, current row, display box, label,
    // buttons. Every command ends with it.
    void refresh();

    // The commands, as the buttons, keys and menus run them.
    void showAllVerses();
    void showAllSurahs();
    void goToLine();
    void headerClicked(int column);
    // The "last row" item of the table's menu («عرض آخر …»): the row that was current when the
    // previous run closed.
    void showLastRowOfPreviousRun();

    // The grid's current row and the display box as the model holds them (after a command that
    // moved the current row without a full refresh).
    void showCurrentRow();
    // The table's selection of several rows, around the current row, selected in the grid.
    void showSelectedRows();
    void showDisplay();

    // The two surah items of the display box's menu: in surah mode the current surah is shown
    // again in the box, or the box is emptied.
    void setSurahDisplay(bool surahInDisplayBox, bool verseNumbers);

    // Letters drawn without their dots in the grid and the display box (the first script
    // without dots); takes effect with the next refresh.
    void setDotlessDisplay(bool dotless);

signals:
    // The display box has just been set to the current row's text (its hits may be coloured).
    void displayShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyColumns();
    // The verse text takes the width the other columns leave free; its stored width is the
    // narrowest it becomes. In a surah table every column takes a share of it.
    void fitColumns();
    void fitSurahColumns();
    // A column's width before any share of the free width: the table's width for it, never less
    // than its caption or (for the label) its widest label needs.
    int ownWidth(int column) const;
    int labelColumnMinimum() const;
    void applyControls();
    void currentRowChanged(int row);
    void selectionFinished();
    void moveRow(bool forward);

    MainFrame& frame_;
    Prompts& prompts_;
    const Settings& settings_; // the session's, as read at start until the exit
    const SearchOptions& searchOptions_;
    VerseTable& table_; // the session's
    QTableView* grid_ = nullptr;
    QObject* viewport_ = nullptr;
    QObject* headerViewport_ = nullptr;
    VerseTableModel* model_ = nullptr;
    ArrowHeader* header_ = nullptr;
    QAction* lastRowItem_ = nullptr; // in the table's context menu
    bool syncing_ = false;           // the view is being set from the model: no commands back
};

// Puts the verse table into the main window and fills it with all verses.
VerseTableView& installVerseTable(MainFrame& frame, Session& session);

} // namespace mizwar::desktop
