#pragma once

#include "app/secondary_window.h"
#include "tools/comparison_window.h"

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;
class QTableView;

namespace mizwar {
class ElementListWindow;
class Session;
} // namespace mizwar

namespace mizwar::desktop {

class ComparisonTableModel;

// `comparisonWindow`: the comparison of two groups of verses, surahs or words, a thin view over
// the engine's comparison. Five columns of equal width, each a title, a button and a grid (group
// 1, group 2, only in group 1, only in group 2, common), and the comparison button under them;
// each grid's menu replaces a group with its list or hands its words to the element list, and the
// selected row's number is the window's hint. Opens maximised.
class ComparisonWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit ComparisonWindowView(QWidget* parent = nullptr);
    ~ComparisonWindowView() override;

    // Binds the window to the session. `tableFilled` runs after a list went to the verse table.
    void attach(Session& session, std::function<void()> tableFilled);
    // The element list that «مسح القائمة …» and «إضافة كل العناصر …» hand words to, and what runs
    // after they did; without one those items say the list is not available yet.
    void setElementList(ElementListWindow* list, std::function<void()> listChanged);

    ComparisonWindow* comparison() const { return comparison_.get(); }

    // Shows the window maximised (the tools menu's item, «عرض المقارنة»).
    void open() override;
    // The verse table's «إرسال للمقارنة»: its rows to group 1 or 2.
    void sendTableToGroup(CompareGridId group);
    // Words from another window to group 1 or 2.
    void sendWordsToGroup(CompareGridId group, const std::vector<std::u16string>& words);
    // The element list's «إرسال للمقارنة»: its elements, in order, to group 1 or 2; nothing
    // without an element list.
    void sendElementListToGroup(CompareGridId group);
    // «مقارنة بين المجموعة 1 والمجموعة 2».
    void compare();
    // A grid's button: its list to the verse table (the window then closes), or the word export.
    void buttonClicked(CompareGridId id);
    // Shows what the comparison holds now: titles, grids, headers, buttons.
    void refresh();
    // A grid's context menu as it stands now (built afresh at each opening; the caller owns it).
    std::unique_ptr<QMenu> buildGridMenu(CompareGridId id);

    QTableView* grid(CompareGridId id) const { return columns_[index(id)].grid; }
    QLabel* title(CompareGridId id) const { return columns_[index(id)].title; }
    QPushButton* button(CompareGridId id) const { return columns_[index(id)].button; }
    QPushButton* compareButton() const { return compareButton_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::size_t index(CompareGridId id) { return static_cast<std::size_t>(id); }
    void buildLayout();
    void rowSelected(CompareGridId id, int row);
    // The name column takes what the ordinal column leaves of the grid's width.
    static void fitColumns(QTableView& grid);

    struct Column {
        QLabel* title = nullptr;
        QPushButton* button = nullptr;
        QTableView* grid = nullptr;
        ComparisonTableModel* model = nullptr;
    };

    Session* session_ = nullptr;
    std::unique_ptr<ComparisonWindow> comparison_;
    std::function<void()> tableFilled_;
    ElementListWindow* elementList_ = nullptr;
    std::function<void()> elementListChanged_;
    std::array<Column, kCompareGrids> columns_;
    QPushButton* compareButton_ = nullptr;
};

} // namespace mizwar::desktop
