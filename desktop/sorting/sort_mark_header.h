#pragma once

#include <QHeaderView>
#include <QPixmap>
#include <QTableView>

namespace mizwar::desktop {

// The header of the sorting window's grid: the sorted column carries a mark 1 pixel from its
// left edge, pointing up or down, in one of two looks (1: plain, for the orders of the text and
// the elements; 2: for the numeric orders while numeric columns sort largest first).
class SortMarkHeader final : public QHeaderView {
    Q_OBJECT
public:
    explicit SortMarkHeader(QWidget* parent = nullptr);

    // The column that carries the mark (-1: none), its look (1 or 2) and whether it points down.
    void setMark(int column, int look, bool down);
    int markColumn() const { return column_; }
    int markLook() const { return look_; }
    bool markDown() const { return down_; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    // [look - 1][down]
    QPixmap images_[2][2];
    int column_ = -1;
    int look_ = 1;
    bool down_ = false;
};

// Makes `grid` a read-only grid of whole rows with a SortMarkHeader (returned): Amiri at
// `fontPoints`, rows as high as the font's marks above and below the letters need, a bold 11-point
// header whose columns the user sizes, none narrower than `minimumSectionSize`.
SortMarkHeader* setUpSortedGrid(QTableView* grid, int fontPoints, int minimumSectionSize);

} // namespace mizwar::desktop
