/*
 * Serves the engine's verse table to a Qt view: counts, cells and headers are read from the
 * VerseTable each time the view asks, without any copy held in between. It has no rows under any
 * parent and the fixed column count kTableColumns. Changes are not noticed by themselves: after
 * the engine changes, reload must be called when rows may differ and cellsChanged when only texts
 * changed. The dotless flag changes only what is displayed, and only takes effect the next time
 * the view reads.
 */
#include "table/verse_table_model.h"

#include "corpus/dotless_letters.h"
#include "table/verse_table.h"

namespace mizwar::desktop {

VerseTableModel::VerseTableModel(VerseTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

int VerseTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.rowCount();
}

int VerseTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kTableColumns;
}

QVariant VerseTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= table_.rowCount())
        return {};
    if (role == Qt::DisplayRole) {
        // The engine numbers its rows from 1, so view row 0 is engine row 1.
        const std::u16string& cell = table_.cell(index.row() + 1, index.column());
        // Only the text column, and only in verse mode, is drawn dotless; other columns and modes
        // show the engine's text as it is.
        if (dotless_ && index.column() == col::Text && table_.mode() == TableMode::Verses)
            return QString::fromStdU16String(dotlessText(cell));
        return QString::fromStdU16String(cell);
    }
    if (role == Qt::TextAlignmentRole)
        return index.column() == col::Text && table_.mode() == TableMode::Verses
                   // Absolute: the grid reads right to left and would mirror a plain AlignRight.
                   ? QVariant(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter)
                   : QVariant(Qt::AlignCenter);
    return {};
}

QVariant VerseTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kTableColumns)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdU16String(table_.header(section));
    return {};
}

void VerseTableModel::reload() {
    // Nothing runs between the two calls: the engine has already changed, and the reset makes the
    // views read every count and cell again.
    beginResetModel();
    endResetModel();
}

void VerseTableModel::cellsChanged() {
    // With no rows there is no valid last index, so only the headers are announced.
    if (table_.rowCount() > 0)
        emit dataChanged(index(0, 0), index(table_.rowCount() - 1, kTableColumns - 1));
    emit headerDataChanged(Qt::Horizontal, 0, kTableColumns - 1);
}

} // namespace mizwar::desktop
