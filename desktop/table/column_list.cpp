/*
 * Provides a right-to-left list widget that lays its items out in a fixed number of equal columns
 * filling the viewport's width. setItems rebuilds the list only when the texts differ.
 * showSelection sets the selection from a mask without emitting signals. fitGrid recomputes the
 * cell size after every change of columns or items and on every resize, so the grid always tracks
 * the current width.
 */
#include "table/column_list.h"

#include "app/qt_text.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace mizwar::desktop {

ColumnList::ColumnList(const QString& name, int columns, QWidget* parent) : QListWidget(parent) {
    setObjectName(name);
    setLayoutDirection(Qt::RightToLeft);
    setViewMode(QListView::ListMode);
    // Row by row: in a right-to-left list the flow runs from the right edge to the left.
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setColumns(columns);
}

void ColumnList::setColumns(int columns) {
    // Fewer than one column is taken as one, so the width division in fitGrid never divides by
    // zero.
    columns_ = std::max(1, columns);
    fitGrid();
}

void ColumnList::setItems(const std::vector<std::u16string>& items) {
    // When the same texts are set again, the list is not rebuilt; the selection is cleared either
    // way.
    bool same = count() == static_cast<int>(items.size());
    for (int i = 0; same && i < count(); ++i)
        same = item(i)->text() == qs(items[static_cast<std::size_t>(i)]);
    if (!same) {
        // Signals are blocked while rebuilding, so listeners see no change for each item added or
        // removed.
        const QSignalBlocker block(this);
        clear();
        for (const std::u16string& text : items)
            addItem(qs(text));
    }
    clearSelection();
    fitGrid();
}

void ColumnList::setNumbers(int n) {
    std::vector<std::u16string> numbers;
    for (int k = 1; k <= n; ++k) {
        // Each number is made with std::string and widened char by char, which is exact for ASCII
        // digits. For example, n = 3 gives "1", "2", "3", and n ≤ 0 gives an empty list.
        const std::string d = std::to_string(k);
        numbers.emplace_back(d.begin(), d.end());
    }
    setItems(numbers);
}

std::vector<int> ColumnList::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    // The selected indexes come in no set order, so the rows are sorted ascending.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ColumnList::showSelection(const std::vector<bool>& selected) {
    const QSignalBlocker block(this);
    const QSignalBlocker blockSelection(selectionModel());
    // Entries past the end of the mask are unselected.
    for (int i = 0; i < count(); ++i)
        item(i)->setSelected(static_cast<std::size_t>(i) < selected.size() &&
                             selected[static_cast<std::size_t>(i)]);
    // The selection model's signals are blocked, so the view is not told to repaint and the
    // viewport is updated by hand.
    viewport()->update();
}

void ColumnList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    fitGrid();
}

void ColumnList::fitGrid() {
    // For example, a 302-pixel viewport with 3 columns leaves 300 pixels and cells 100 wide; the
    // usable width never drops below 20. Each cell is the font height plus 8 pixels high.
    const int width = std::max(20, viewport()->width() - 2);
    const int height = fontMetrics().height() + 8;
    const QSize cell(width / columns_, height);
    setGridSize(cell);
    // Each item takes its whole cell, so that a label is cut only when the cell is too narrow.
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(cell - QSize(2, 0));
}

} // namespace mizwar::desktop
