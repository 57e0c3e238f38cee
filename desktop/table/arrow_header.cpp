/*
 * Draws a sort arrow into one section of a horizontal header. The two 9-pixel triangle images are
 * built once in the constructor. setArrow records the column and direction and repaints only when
 * one of them changes. paintSection draws the normal section first and then the image at the left
 * of the chosen column.
 */
#include "table/arrow_header.h"

#include <QPainter>
#include <QPolygon>

namespace mizwar::desktop {

namespace {

// A small filled triangle pointing up (ascending) or down (descending).
QPixmap arrowImage(bool down) {
    QPixmap image(9, 9);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x40, 0x40));
    // Both triangles span x 0–8 and y 2–7 of the 9-pixel square, so they sit at the same height
    // and only the apex flips.
    const QPolygon triangle = down ? QPolygon({QPoint(0, 2), QPoint(8, 2), QPoint(4, 7)})
                                   : QPolygon({QPoint(0, 7), QPoint(8, 7), QPoint(4, 2)});
    p.drawPolygon(triangle);
    return image;
}

} // namespace

ArrowHeader::ArrowHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    images_[0] = arrowImage(false);
    images_[1] = arrowImage(true);
    setSectionsClickable(true);
    setHighlightSections(false);
}

void ArrowHeader::setArrow(int column, bool descending) {
    if (column == column_ && descending == descending_)
        return;
    column_ = column;
    descending_ = descending;
    viewport()->update();
}

// With the 9-pixel images this adds 2 × (9 + 2) = 22 pixels to the caption's content width.
int ArrowHeader::minimumWidth(int logicalIndex) const {
    // The caption is centred, so the arrow's room is kept on both sides of it.
    return sectionSizeFromContents(logicalIndex).width() + 2 * (images_[0].width() + 2);
}

void ArrowHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    // The base paint runs between save and restore, so any painter state it changes is undone
    // before the arrow is drawn.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    // A section under 12 pixels wide gets no arrow, because the image and its 1-pixel offset would
    // cover most of it.
    if (logicalIndex != column_ || rect.width() < 12)
        return;
    const QPixmap& image = images_[descending_ ? 1 : 0];
    painter->drawPixmap(rect.left() + 1, rect.top() + (rect.height() - image.height()) / 2, image);
}

} // namespace mizwar::desktop
