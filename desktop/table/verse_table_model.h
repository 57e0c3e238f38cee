#pragma once

#include <QAbstractTableModel>

namespace mizwar {
class VerseTable;
}

namespace mizwar::desktop {

// The grid's view of the engine's verse table: cells and headers are read from the engine model
// on demand, so 6,236 rows cost no widgets and no copies.
class VerseTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit VerseTableModel(VerseTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The engine's rows changed (a fill, a sort): the grid reads everything again.
    void reload();
    // Only cells changed, the rows stayed (texts refreshed, percentages recomputed).
    void cellsChanged();

    // Draw the verse texts with dotless letters (the first script without dots); the engine's
    // text keeps its dots.
    void setDotlessDisplay(bool dotless) { dotless_ = dotless; }
    bool dotlessDisplay() const { return dotless_; }

private:
    VerseTable& table_;
    bool dotless_ = false;
};

} // namespace mizwar::desktop
