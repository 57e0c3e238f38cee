/*
 * Marks one stretch of a text box by drawing over it rather than by changing formats. A single
 * overlay widget, a child of the box's viewport found again by its object name, holds the range
 * and a copy of the text it was set for. `markPosition` clamps the range, creates or reuses the
 * overlay, stores the mark and moves the caret after it. On each paint, the marked glyphs are
 * redrawn from the block layouts, shifted by the scroll bars, and underlined. The mark is dropped
 * when the document's plain text no longer matches the stored copy, and `positionMarkOf` reads it
 * back.
 */
#include "search/position_mark.h"

#include <QColor>
#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>

namespace mizwar::desktop {

namespace {

const QColor kMarkColour = QColor::fromRgb(0, 0, 255);

// A see-through layer over the box's viewport that draws the marked glyphs in blue with a line
// under them.
class PositionMarkOverlay final : public QWidget {
public:
    explicit PositionMarkOverlay(QTextEdit& box) : QWidget(box.viewport()), box_(box) {
        setObjectName(QStringLiteral("PositionMarkOverlay"));
        // Clicks and drags pass through to the box beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // No background is painted, so only the drawn glyphs and lines cover the box's own text.
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(box.viewport()->rect());
        box.viewport()->installEventFilter(this);
        // Scrolling moves the glyphs, so any scroll repaints the overlay.
        connect(box.verticalScrollBar(), &QScrollBar::valueChanged, this,
                qOverload<>(&QWidget::update));
        connect(box.horizontalScrollBar(), &QScrollBar::valueChanged, this,
                qOverload<>(&QWidget::update));
        // A change of format (the hit colours) is no new text: the mark goes with the text only.
        connect(box.document(), &QTextDocument::contentsChanged, this, [this] {
            // Hit colouring merges a format over the whole document, which fires this signal while
            // the text stays equal. Only a real change of text clears the mark.
            if (range_ && box_.document()->toPlainText() != text_)
                range_.reset();
            update();
        });
        show();
    }

    void setMark(HitRange range) {
        range_ = range;
        text_ = box_.document()->toPlainText();
        // The overlay raised last is drawn on top, so the mark covers the hit colours, whose
        // overlay also raises itself when its hits are set.
        raise();
        update();
    }

    const std::optional<HitRange>& mark() const { return range_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_.viewport() && event->type() == QEvent::Resize)
            setGeometry(box_.viewport()->rect());
        // Returning false lets the viewport handle its own resize as usual.
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        if (!range_)
            return;
        QPainter painter(this);
        painter.setPen(kMarkColour);
        const QScrollBar* h = box_.horizontalScrollBar();
        // In right-to-left mode the horizontal offset is mirrored: with a maximum of 200 and a
        // value of 50, the text is shifted by 150.
        const int x = box_.isRightToLeft() ? h->maximum() - h->value() : h->value();
        const QPointF scroll(-x, -box_.verticalScrollBar()->value());
        const QFontMetricsF metrics(box_.document()->defaultFont());
        QTextDocument* doc = box_.document();
        const HitRange& mark = *range_;
        for (QTextBlock block = doc->findBlock(mark.offset);
             block.isValid() && block.position() < mark.offset + mark.length;
             block = block.next()) {
            const QTextLayout* layout = block.layout();
            if (!layout)
                continue;
            // The mark's part within this block: for offset 10 and length 8 in a block starting at
            // 14, `from` is 0 and `to` is 4.
            const int from = std::max(mark.offset - block.position(), 0);
            const int to = std::min(mark.offset + mark.length - block.position(), block.length());
            if (to <= from)
                continue;
            const QPointF origin = layout->position() + scroll;
            for (const QGlyphRun& run : layout->glyphRuns(from, to - from)) {
                painter.drawGlyphRun(origin, run);
                // The line under the run, at the underline place of the line that holds it.
                const QRectF glyphs = run.boundingRect().translated(origin);
                const QTextLine line = layout->lineForTextPosition(from);
                if (!line.isValid())
                    continue;
                // The line's top plus its ascent gives the baseline, and the default font's
                // underline offset is added to it.
                const qreal y = origin.y() + line.y() + line.ascent() + metrics.underlinePos();
                // The line is at least one pixel thick, even when the font reports a thinner line.
                painter.fillRect(QRectF(glyphs.left(), y, glyphs.width(),
                                        std::max<qreal>(1.0, metrics.lineWidth())),
                                 kMarkColour);
            }
        }
    }

private:
    QTextEdit& box_;
    std::optional<HitRange> range_;
    QString text_; // the text the mark belongs to
};

// Only direct children with this name are searched, so each box has at most one overlay made here.
PositionMarkOverlay* overlayOf(const QTextEdit& box) {
    return box.viewport()->findChild<PositionMarkOverlay*>(QStringLiteral("PositionMarkOverlay"),
                                                           Qt::FindDirectChildrenOnly);
}

} // namespace

void markPosition(QTextEdit& box, HitRange range) {
    // The last position is the document's end mark. For "abc", `characterCount` is 4 and `end` is
    // 3, so offset 1 with length 9 is clamped to length 2.
    const int end = box.document()->characterCount() - 1;
    if (range.offset < 0 || range.length <= 0 || range.offset >= end)
        return;
    range.length = std::min(range.length, end - range.offset);
    PositionMarkOverlay* overlay = overlayOf(box);
    if (!overlay)
        overlay = new PositionMarkOverlay(box);
    overlay->setMark(range);
    // The caret after the mark, nothing selected, the mark in sight.
    QTextCursor cursor(box.document());
    // No anchor is kept, so nothing is selected.
    cursor.setPosition(range.offset + range.length);
    box.setTextCursor(cursor);
    box.ensureCursorVisible();
}

std::optional<HitRange> positionMarkOf(const QTextEdit& box) {
    // Returns nothing when no overlay exists yet or when its mark was dropped because the text
    // changed.
    if (const PositionMarkOverlay* overlay = overlayOf(box))
        return overlay->mark();
    return std::nullopt;
}

} // namespace mizwar::desktop
