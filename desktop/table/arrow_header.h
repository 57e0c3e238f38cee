#pragma once

#include <QHeaderView>
#include <QPixmap>

namespace mizwar::desktop {

// The header of the verse table: the header cell of the sort column carries an arrow image,
// 1 pixel from its left edge: image 0 while ascending, image 1 while descending.
class ArrowHeader final : public QHeaderView {
    Q_OBJECT
public:
    explicit ArrowHeader(QWidget* parent = nullptr);

    // The column that shows the arrow (-1: none) and its direction.
    void setArrow(int column, bool descending);

    // The narrowest width at which the caption of a column stands whole, centred, with room for
    // the arrow beside it.
    int minimumWidth(int logicalIndex) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QPixmap images_[2];
    int column_ = -1;
    bool descending_ = false;
};

} // namespace mizwar::desktop
