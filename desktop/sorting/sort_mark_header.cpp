/*
 * A horizontal header that overlays a sort mark on one column. The four mark images are drawn once
 * in the constructor and indexed by look and direction; setMark stores the column, look and
 * direction and repaints only when one of them changes; paintSection lets Qt draw the section and
 * then draws the image. Sections are widened to leave room for the mark, and setUpSortedGrid
 * installs the header on a read-only grid.
 */
#include "sorting/sort_mark_header.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace mizwar::desktop {

namespace {

// Width and height of the square mark image, in pixels.
constexpr int kMarkSize = 11;

// Look 1: a small dark triangle. Look 2: a blue triangle standing on a bar, the mark of a
// numeric column sorted largest first.
QPixmap markImage(int look, bool down) {
    QPixmap image(kMarkSize, kMarkSize);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor colour = look == 2 ? QColor(0x1F, 0x4E, 0xA8) : QColor(0x40, 0x40, 0x40);
    p.setBrush(colour);
    // Down: flat side at y 2 and apex at y 8, with look 2's bar on rows 9-10 below; up: the
    // reverse, bar on rows 0-1.
    const QPolygon triangle = down ? QPolygon({QPoint(0, 2), QPoint(10, 2), QPoint(5, 8)})
                                   : QPolygon({QPoint(0, 8), QPoint(10, 8), QPoint(5, 2)});
    p.drawPolygon(triangle);
    if (look == 2)
        p.fillRect(down ? QRect(0, 9, 11, 2) : QRect(0, 0, 11, 2), colour);
    return image;
}

} // namespace

SortMarkHeader::SortMarkHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    for (int look = 1; look <= 2; ++look)
        for (int down = 0; down <= 1; ++down)
            images_[look - 1][down] = markImage(look, down != 0);
    setSectionsClickable(true);
    setHighlightSections(false);
}

void SortMarkHeader::setMark(int column, int look, bool down) {
    // Any look but 2 becomes 1, which keeps images_[look_ - 1] in range.
    look = look == 2 ? 2 : 1;
    if (column == column_ && look == look_ && down == down_)
        return;
    column_ = column;
    look_ = look;
    down_ = down;
    viewport()->update();
}

QSize SortMarkHeader::sectionSizeFromContents(int logicalIndex) const {
    // Room for the mark on both sides of the centred caption.
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // 2 × (11 + 2) = 26 extra pixels per section.
    size.rwidth() += 2 * (kMarkSize + 2);
    return size;
}

void SortMarkHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    // Saving and restoring keeps the base class's painter changes from reaching drawPixmap.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    // A column of -1 matches no section; sections narrower than 13 pixels get no mark.
    if (logicalIndex != column_ || rect.width() < kMarkSize + 2)
        return;
    const QPixmap& image = images_[look_ - 1][down_ ? 1 : 0];
    // One pixel from the left, centred vertically: a 25-pixel section puts the image at top + (25
    // − 11) / 2 = top + 7.
    painter->drawPixmap(rect.left() + 1, rect.top() + (rect.height() - image.height()) / 2, image);
}

SortMarkHeader* setUpSortedGrid(QTableView* grid, int fontPoints, int minimumSectionSize) {
    auto* header = new SortMarkHeader(grid);
    grid->setHorizontalHeader(header);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setFont(QFont(QStringLiteral("Amiri"), fontPoints));
    // Rows are the font's height plus 4 pixels.
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid->font()).height() + 4);
    QFont headerFont = grid->font();
    headerFont.setPointSize(11);
    headerFont.setBold(true);
    header->setFont(headerFont);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setMinimumSectionSize(minimumSectionSize);
    header->setStretchLastSection(false);
    return header;
}

} // namespace mizwar::desktop
