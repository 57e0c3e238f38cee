#pragma once

#include <QAbstractTableModel>

namespace mizwar {
class GroupingWindow;
}

namespace mizwar::desktop {

// The grouping window's grid as a view of the engine's grouping: cells and headers are read on
// demand. An emptied grouping shows one blank row, as an empty grid does.
class GroupingTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GroupingTableModel(const GroupingWindow& window, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The grouping changed (a grouping, a sort, a filter): the grid reads everything again.
    void reload();

private:
    const GroupingWindow& window_;
};

} // namespace mizwar::desktop
