/*
 * Implements a collapsible panel: a full-width caption button above a body widget, stacked in a
 * zero-margin vertical layout. Clicking the caption toggles the collapsed state, which hides or
 * shows the body, redraws the arrow icon and emits the signals. The constructor gives the body its
 * own QVBoxLayout, and bodyLayout relies on it.
 */
#include "app/category_panel.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace mizwar::desktop {

CategoryPanel::CategoryPanel(const QString& objectName, const QString& caption, QWidget* parent)
    : QWidget(parent), captionBar_(new QPushButton(this)), body_(new QWidget(this)) {
    setObjectName(objectName);
    captionBar_->setObjectName(objectName + QStringLiteral("Caption"));
    captionBar_->setText(caption);
    captionBar_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Tab reaches the caption, but a mouse click does not move focus to it.
    captionBar_->setFocusPolicy(Qt::TabFocus);
    // "left" is mirrored in right-to-left windows: the caption starts at the reading edge.
    captionBar_->setStyleSheet(QStringLiteral(
        "QPushButton { text-align: left; padding: 5px 6px; border: 1px solid palette(mid);"
        " border-radius: 2px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #f6f3ee, stop:1 #e6ddd0); }"
        "QPushButton:hover { background: #efe6d8; }"));

    auto* bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(4, 4, 4, 4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(captionBar_);
    layout->addWidget(body_);

    connect(captionBar_, &QPushButton::clicked, this, [this] { setCollapsed(!collapsed_); });
    // The first drawing shows the open arrow, because collapsed_ starts false.
    updateArrow();
}

QString CategoryPanel::caption() const {
    return captionBar_->text();
}

void CategoryPanel::setCaption(const QString& caption) {
    captionBar_->setText(caption);
}

QVBoxLayout* CategoryPanel::bodyLayout() const {
    // The static_cast holds only because the constructor installed a QVBoxLayout on body_; giving
    // the body another layout would break it.
    return static_cast<QVBoxLayout*>(body_->layout());
}

void CategoryPanel::setCollapsed(bool collapsed) {
    // Setting the current state again does nothing, so the signals fire only on a real change.
    if (collapsed == collapsed_)
        return;
    collapsed_ = collapsed;
    body_->setVisible(!collapsed);
    updateArrow();
    // collapsedChanged fires on every change, and expanded fires only on unfolding.
    emit collapsedChanged(collapsed);
    if (!collapsed)
        emit expanded();
}

void CategoryPanel::updateArrow() {
    // A small triangle: folded panels point along the reading direction, open ones point down.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QPixmap picture(12, 12);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::ButtonText));
    QPolygonF triangle;
    // In the 12x12 pixmap the open arrow's tip is at (6,9), pointing down. The folded tip is at
    // x=9 (right) left-to-right and at x=3 (left) right-to-left.
    if (!collapsed_)
        triangle << QPointF(1, 3) << QPointF(11, 3) << QPointF(6, 9);
    else if (rtl)
        triangle << QPointF(9, 1) << QPointF(9, 11) << QPointF(3, 6);
    else
        triangle << QPointF(3, 1) << QPointF(3, 11) << QPointF(9, 6);
    painter.drawPolygon(triangle);
    painter.end();
    captionBar_->setIcon(QIcon(picture));
}

} // namespace mizwar::desktop
