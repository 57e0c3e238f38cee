/*
 * Adapts the engine's GroupingWindow to Qt's table model. Row and column counts, cells and headers
 * are read from the referenced window on each request, and nothing is copied. reload resets the
 * model so attached views ask for everything again.
 */
#include "tools/grouping_table_model.h"

#include "app/qt_text.h"
#include "tools/grouping_window.h"

namespace mizwar::desktop {

GroupingTableModel::GroupingTableModel(const GroupingWindow& window, QObject* parent)
    : QAbstractTableModel(parent), window_(window) {}

int GroupingTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // An empty grouping still reports one row so the grid shows a blank line; data returns no text
    // for it.
    return window_.empty() ? 1 : window_.rowCount();
}

int GroupingTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : window_.columnCount();
}

QVariant GroupingTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // Alignment is answered even for the blank row: names are right-aligned whatever the layout
    // direction (AlignAbsolute), and figures are centred.
    if (role == Qt::TextAlignmentRole)
        return index.column() == groupcol::Name
                   ? QVariant::fromValue(
                         Qt::Alignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter))
                   : QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (role != Qt::DisplayRole || window_.empty())
        return {};
    return qs(window_.cell(index.row(), index.column()));
}

QVariant GroupingTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return qs(window_.header(section));
}

void GroupingTableModel::reload() {
    beginResetModel();
    endResetModel();
}

} // namespace mizwar::desktop
