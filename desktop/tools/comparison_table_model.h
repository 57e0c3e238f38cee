#pragma once

#include "tools/comparison_window.h"

#include <QAbstractTableModel>

namespace mizwar::desktop {

// One grid of the comparison window as a view of the engine's grid: its three columns (the first
// hidden by the view) and the headers of its kind, read on demand.
class ComparisonTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    ComparisonTableModel(const ComparisonWindow& window, CompareGridId grid,
                         QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The grid changed: the view reads everything again.
    void reload();

private:
    const ComparisonWindow& window_;
    CompareGridId grid_;
};

} // namespace mizwar::desktop
