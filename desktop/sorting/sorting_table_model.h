#pragma once

#include "counting/counting_options.h"

#include <QAbstractTableModel>

namespace mizwar {
struct ElementTable;
}

namespace mizwar::desktop {

// The sorting window's grid as a view of the engine's element table: cells and headers are read
// on demand, so a table of one row per word of the whole text (some 87,000 rows) costs no
// widgets and no copies. Columns as the table numbers them: 0 order key, 1 sequence, 2 element,
// 3 measure, 4 repetition, 5 carried value, 6 match detail.
class SortingTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SortingTableModel(const ElementTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The header of the measure column follows the main window's count kind.
    void setMeasure(ColumnMeasureChoice measure);

    // The table's rows changed (a filling, a sort): the grid reads everything again.
    void reload();

private:
    const ElementTable& table_;
    ColumnMeasureChoice measure_ = ColumnMeasureChoice::Letters;
};

} // namespace mizwar::desktop
