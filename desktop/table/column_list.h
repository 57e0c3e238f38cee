#pragma once

#include <QListWidget>
#include <string>
#include <vector>

namespace mizwar::desktop {

// A list of short items in a fixed number of columns, read from right to left and row by row (the
// first item at the top right), as the choosers show their surahs, parts, hizbs, pages and verses.
// The columns share the width of the list.
class ColumnList : public QListWidget {
    Q_OBJECT
public:
    ColumnList(const QString& name, int columns, QWidget* parent = nullptr);

    void setColumns(int columns);
    int columns() const { return columns_; }
    // Replaces the items (when they differ), keeping nothing selected.
    void setItems(const std::vector<std::u16string>& items);
    // The numbers 1 … n as items.
    void setNumbers(int n);
    // The selected rows, ascending.
    std::vector<int> selectedRows() const;
    // Selects exactly the rows marked in `selected`, without selection signals of its own.
    void showSelection(const std::vector<bool>& selected);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitGrid();

    int columns_ = 1;
};

} // namespace mizwar::desktop
