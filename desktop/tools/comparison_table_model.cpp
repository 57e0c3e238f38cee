/*
 * Presents one grid of ComparisonWindow through Qt's table model interface. The model stores no
 * rows: row counts, cells and headers are read from the window on every call. A change in the
 * engine therefore reaches attached views only through reload().
 */
#include "tools/comparison_table_model.h"

#include "app/qt_text.h"

namespace mizwar::desktop {

ComparisonTableModel::ComparisonTableModel(const ComparisonWindow& window, CompareGridId grid,
                                           QObject* parent)
    : QAbstractTableModel(parent), window_(window), grid_(grid) {}

int ComparisonTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent index has no children.
    return parent.isValid() ? 0 : window_.grid(grid_).rowCount();
}

int ComparisonTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant ComparisonTableModel::data(const QModelIndex& index, int role) const {
    // Rows past the grid's current size return nothing, which covers reads that arrive between a
    // data change and reload().
    if (!index.isValid() || index.row() >= window_.grid(grid_).rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == comparecol::Name
                   ? QVariant::fromValue(
                         Qt::Alignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter))
                   : QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (role != Qt::DisplayRole)
        return {};
    // Cells are indexed by row, then by column; the engine's text is converted to a QString for
    // display.
    return qs(window_.grid(grid_).rows[static_cast<std::size_t>(index.row())][index.column()]);
}

QVariant ComparisonTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    // Only the name and ordinal columns have captions, both chosen by the grid's kind; any other
    // section, such as the hidden number column, has none.
    case comparecol::Name:
        return qs(window_.nameHeader(grid_));
    case comparecol::Ordinal:
        return qs(window_.kindHeader(grid_));
    default:
        return {};
    }
}

void ComparisonTableModel::reload() {
    // An empty reset is enough because the model holds no copy; the reset only makes the views
    // query everything again.
    beginResetModel();
    endResetModel();
}

} // namespace mizwar::desktop
