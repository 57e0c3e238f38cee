/*
 * A read-only Qt table model over an ElementTable that it holds by reference. Row counts and cells
 * come straight from the table, and the Measure column's caption follows the choice passed to
 * setMeasure. Because the model keeps no copy, the table has to outlive it. After the table is
 * changed in place, the owner calls reload so that every attached view reads it again.
 */
#include "sorting/sorting_table_model.h"

#include "app/qt_text.h"
#include "sorting/element_table.h"

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

// Only the reference is stored, so every later call reads the table as it stands at that moment.
SortingTableModel::SortingTableModel(const ElementTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

int SortingTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.rowCount();
}

int SortingTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : element_col::Count;
}

QVariant SortingTableModel::data(const QModelIndex& index, int role) const {
    // This guards against a view asking for a row that no longer exists because the table shrank
    // before reload was called.
    if (!index.isValid() || index.row() >= table_.rowCount())
        return {};
    const ElementRow& row = table_.rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return qs(row.cell(index.column()));
    case Qt::TextAlignmentRole:
        // A phrase reads from the right edge like any Arabic text; single words and numbers
        // stand centred in their columns.
        if (index.column() == element_col::Element &&
            row.element.find(u' ') != std::u16string::npos)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignCenter);
    default:
        return {};
    }
}

// Only horizontal display captions are given; every other orientation or role gets an empty
// QVariant.
QVariant SortingTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case element_col::OrderKey:
        return u"ind"_s;
    case element_col::Sequence:
        return u"التسلسل"_s;
    case element_col::Element:
        return qs(table_.elementHeader());
    case element_col::Measure:
        return qs(measureCaptions(measure_).shortCaption);
    case element_col::Repetition:
        return u"التكرار"_s;
    case element_col::Carried:
        return u"خمس"_s;
    case element_col::MatchDetail:
        return u"ست"_s;
    default:
        return {};
    }
}

// Returning early on an unchanged measure means refresh can call this on every redraw without
// repainting the header each time.
void SortingTableModel::setMeasure(ColumnMeasureChoice measure) {
    if (measure == measure_)
        return;
    measure_ = measure;
    emit headerDataChanged(Qt::Horizontal, element_col::Measure, element_col::Measure);
}

// Nothing happens between begin and end because the table has already changed in place. The reset
// only tells the views to read everything again, and it drops their current index and selection,
// so the caller must set those again afterwards.
void SortingTableModel::reload() {
    beginResetModel();
    endResetModel();
}

} // namespace mizwar::desktop
