#pragma once

#include "app/secondary_window.h"
#include "tools/grouping_window.h"

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;
class QTableView;

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class GroupingTableModel;
class SortMarkHeader;

// `groupingWindow`: the verse table grouped into surahs, parts, hizbs or pages, a thin view over
// the engine's grouping. The grid shows the units (the unit number column for surahs only), the
// bar their totals or the selection's; header clicks sort, the grid's menu holds the grouping's
// commands, Del and Ctrl+Del remove or keep the selected rows, the arrow keys at either end of
// the grid say so on the bar for a moment, and a double click asks for a row to go to.
class GroupingWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit GroupingWindowView(QWidget* parent = nullptr);
    ~GroupingWindowView() override;

    // Binds the window to the session. `tableFilled` runs after the window sent its units'
    // verses to the verse table.
    void attach(Session& session, std::function<void()> tableFilled);

    // The items of the verse table's grouping submenu: the table grouped by `unit`, the window
    // shown.
    void group(GroupingUnit unit);
    // Shows what the grouping holds now: caption, columns, grid, current row, bar, mark, buttons.
    void refresh();

    // A click on the header of `column`, with Ctrl held or not.
    void headerClicked(int column, bool ctrl);
    // The grid's context menu as it stands now (built afresh at each opening; the caller owns it).
    std::unique_ptr<QMenu> buildGridMenu();
    // Del and Ctrl+Del on the grid.
    void removeSelected();
    void keepSelected();

    // «نقل ما في الجدول إلى نافذة الاختيارات ...»: the unit chooser takes the grid's units.
    void setUnitsToChooser(std::function<void(GroupingUnit, const std::vector<int>&)> toChooser) {
        toChooser_ = std::move(toChooser);
    }

    GroupingWindow* grouping() const { return grouping_.get(); }
    QTableView* grid() const { return grid_; }
    QLabel* infoBar() const { return infoBar_; }
    SortMarkHeader* header() const { return header_; }
    QPushButton* copyButton() const { return copyButton_; }
    QPushButton* spreadsheetButton() const { return spreadsheetButton_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void showCurrentRow();
    void selectionChanged();
    void goToRow();
    // The selected rows (0-based, top first); the current row when none is selected.
    std::pair<int, int> selectedRows() const;

    Session* session_ = nullptr;
    std::unique_ptr<GroupingWindow> grouping_;
    std::function<void()> tableFilled_;
    std::function<void(GroupingUnit, const std::vector<int>&)> toChooser_;
    GroupingTableModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    SortMarkHeader* header_ = nullptr;
    QLabel* infoBar_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* spreadsheetButton_ = nullptr;
    // Writing the grid from the grouping: its own selection signals are not the user's.
    bool syncing_ = false;
};

} // namespace mizwar::desktop
