#pragma once

#include "app/secondary_window.h"
#include "base/settings.h"
#include "sorting/element_fill.h"
#include "sorting/element_table_operations.h"
#include "sorting/element_table_search.h"
#include "sorting/sorting_letter_boxes.h"
#include "tools/element_list_link.h"

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLineEdit;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTableView;
class QTextEdit;
class QThread;

namespace mizwar {
class Session;
struct SortingWindowState;
} // namespace mizwar

namespace mizwar::desktop {

class SortMarkHeader;
class SortingTableModel;

// The sorting window «فرز الكلمات والحروف»: a thin view over the session's sorting window state.
// The grid shows the element table (the order key, the carried value and the match detail stay
// hidden; the repetition too after a one-per-occurrence filling), the display box above it the
// current element, the two letter boxes the letters of the selected elements and of all elements,
// and the information bar the table's totals or the selection's. Header clicks sort through the
// engine; the arrow keys at either end of the table say so on the bar for a moment.
//
// Its parts live in files of their own: the window and its layout (sorting_window_view.cpp),
// showing the state in the grid, the display box and the bar (sorting_grid_display.cpp), the
// grid's menu (sorting_grid_menu.cpp), the letter boxes and their menu
// (sorting_letter_boxes_view.cpp), the work that runs in the background under the gauge
// (sorting_background_work.cpp) and the keys and clicks the window watches
// (sorting_window_keys.cpp).
class SortingWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit SortingWindowView(QWidget* parent = nullptr);
    ~SortingWindowView() override;

    // Binds the window to the session, whose sorting state it shows from then on.
    void attach(Session& session);

    // Shows what the state holds now: caption, grid, current row, bar, display box, marks.
    void refresh();
    // A command filled the table: the window shows it and comes to the front.
    void showFilled();

    // The count kind or a counting option of the main window changed: the measures of the rows
    // and the letter boxes are counted again, the measure's header follows.
    void countingChanged();

    // A click on the header of `column`, with Ctrl held or not (also what the mouse does).
    void headerClicked(int column, bool ctrl);
    // «فرز مفصل لحروف الجدول» of the grid's menu: every letter of the table a row of its own.
    void letterDetail();
    // The operations on the table, run by the grid's menu, its keys and the buttons.
    enum class MemoryCommand { Store, AddToTable, ShowAsTable, Clear };
    void filterRows(NumberFilterKind kind, FilterColumn column);
    // «استثناء العناصر المحددة» (Del), or with `keepThem` «اختيار العناصر المحددة» (Ctrl+Del).
    void removeSelectedRows(bool keepThem);
    void complementInText();
    void complementInAdopted();
    void mergeEqualElements();
    void removeMarks();
    void memoryCommand(MemoryCommand command);
    // «اعتماد الجدول».
    void adoptTable();
    void goToSequence();
    void goToRow();
    // «نسخ الجدول», «نسخ العمود رقم ... », «نسخ إلى إكسل».
    void copyTable();
    void copyColumn();
    void exportTable();
    // The search box: searched on every change while «تفعيل البحث الفوري» is on, and on Enter
    // (`entered`), which shows a sentence of the search in the message window and gives the grid
    // the focus.
    void searchTable(bool entered);
    QLineEdit* searchBox() const { return searchBox_; }
    QLabel* searchRowLabel() const { return searchLabel_; }

    // A long sort or search under way in the background is given up; the table stays as it was.
    void cancelWork();
    bool working() const;

    // The stored options of the window: the width of the element column (Cw2), the left letter
    // box hidden (ik), the instant search (fa).
    void applySettings(const Settings::SortingWindow& stored);
    void takeSettings(Settings::SortingWindow& stored) const;

    QTableView* grid() const { return grid_; }
    QLabel* infoBar() const { return infoBar_; }
    QTextEdit* displayBox() const { return displayBox_; }
    QListWidget* selectedLettersBox() const { return selectedLettersBox_; }
    QListWidget* allLettersBox() const { return allLettersBox_; }
    SortMarkHeader* header() const { return header_; }
    QProgressBar* gauge() const { return gauge_; }

    // The grid's context menu as it stands for the table shown now (built afresh at
    // each opening; the caller owns it).
    std::unique_ptr<QMenu> buildGridMenu();
    // The letter boxes' menu over `list` (either letter box).
    std::unique_ptr<QMenu> buildLetterBoxMenu(QListWidget* list);
    // A click on line `index` of a letter box: its count on the bar, its letter coloured in the
    // display box.
    void letterClicked(QListWidget* list, int index);
    // «إلغاء الجمع السابق» and a double click on the bar: the running sum starts again.
    void resetLetterSum();
    // The element list that the items «إضافة كل الكلمات إلى القائمة», «إضافة كل الحروف إلى
    // القائمة» and their neighbours work on.
    void setElementList(ElementListLink link) { elementList_ = std::move(link); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The window and its layout.
    void buildLayout();
    SortingWindowState& state() const;

    // Showing the state.
    void applyColumns();
    void fitElementColumn();
    void showCurrentRow();
    void showBar();
    void showMark();
    void currentRowChanged(int row);
    void selectionChanged();

    // The menus.
    void showGridMenu(const QPoint& pos);
    // The element list items of a menu: add `elements` (clear first or not), clear, show; the
    // adding ones enabled when `elements` is not empty.
    void addElementListItems(QMenu& menu, const std::vector<std::u16string>& elements,
                             const std::array<const char*, 4>& names,
                             const std::array<QString, 4>& captions);
    void showLetterBoxMenu(QListWidget* list, const QPoint& pos);

    // The letter boxes counted again: the selection's box always, the box of all elements with
    // `all`.
    void showLetterBoxes(bool all);
    SortingLetterBoxes::Box boxOf(const QListWidget* list) const;

    // The operations.
    ElementMeasure measure() const;
    // Runs `operation` on the state, or for a table of 20,000 rows or more on a copy off the
    // program's thread under the gauge (the copy replaces the state unless given up).
    void runOperation(const std::function<void(SortingWindowState&)>& operation);
    // A control whose feature is still to come says so.
    void featureMissing();
    // The buttons, the check boxes and the search label as the state has them.
    void showControls();

    // The search box.
    struct SearchJob;
    void searchBoxEdited();
    void searchFinished(const std::shared_ptr<SearchJob>& job);
    void searchShown(TableSearchResult::Outcome outcome, const std::u16string& notice,
                     bool entered);
    void cancelSearch();
    void showSearchOrderToggled(bool on);

    // The background work.
    void startSortInBackground(int column, bool ctrl);
    void sortFinished(std::uint64_t ticket);
    void setBusy(bool busy);

    Session* session_ = nullptr;
    ElementListLink elementList_;
    SortingTableModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    SortMarkHeader* header_ = nullptr;
    QTextEdit* displayBox_ = nullptr;
    QListWidget* selectedLettersBox_ = nullptr;
    QListWidget* allLettersBox_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QLabel* infoBar_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QAction* hideAllLettersBox_ = nullptr; // «إخفاء مربع الحروف الذي في جهة الشمال»
    QAction* instantSearch_ = nullptr; // «تفعيل البحث الفوري»
    QLineEdit* searchBox_ = nullptr;
    QLabel* searchLabel_ = nullptr;
    QCheckBox* independentBox_ = nullptr; // «مستقل ومطابق»
    QCheckBox* togetherBox_ = nullptr;    // «معا/أحد العناصر»
    QPushButton* copyButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* adoptButton_ = nullptr;
    QPushButton* searchAllButton_ = nullptr;
    QPushButton* searchSelectedButton_ = nullptr;
    QPushButton* tableDataButton_ = nullptr;
    QPushButton* elementSearchButton_ = nullptr;
    std::shared_ptr<SearchJob> searchJob_;
    // The narrowest width of the element column (Cw2); the column takes the room the other
    // columns leave.
    int elementWidth_ = 200;
    // The user widened or narrowed the element column by hand.
    bool elementWidthSet_ = false;
    bool fitting_ = false;
    // Writing the grid from the state: its own selection signals are not the user's.
    bool syncing_ = false;
    std::uint64_t shownGeneration_ = 0;

    // A sort of a large table runs on a copy in the background; `sortTicket_` tells its result
    // from that of a sort given up.
    struct SortJob;
    std::shared_ptr<SortJob> job_;
    // Every sort thread still running, the given-up ones too: waited for before the window goes.
    std::vector<QPointer<QThread>> workers_;
    std::uint64_t sortTicket_ = 0;
};

} // namespace mizwar::desktop
