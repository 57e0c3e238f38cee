#include "search/hit_colouring.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>

namespace mizwar::desktop {

namespace {

// A see-through layer over the box's viewport that draws the hit glyphs in the hit colour.
class HitOverlay final : public QWidget {
public:
    explicit HitOverlay(QTextEdit& box) : QWidget(box.viewport()), box_(box) {
        setObjectName(QStringLiteral("HitOverlay"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(box.viewport()->rect());
        box.viewport()->installEventFilter(this);
        connect(box.verticalScrollBar(), &QScrollBar::valueChanged, this,
                qOverload<>(&QWidget::update));
        connect(box.horizontalScrollBar(), &QScrollBar::valueChanged, this,
                qOverload<>(&QWidget::update));
        // Another text in the box: the hits of the old one no longer apply.
        connect(box.document(), &QTextDocument::contentsChanged, this, [this] {
            hits_.clear();
            update();
        });
        show();
    }

    void setHits(std::vector<ColouredHit> hits) {
        hits_ = std::move(hits);
        raise();
        update();
    }

    // The colour of the stretch that covers `position`, if one does.
    const QColor* colourAt(int position) const {
        for (const ColouredHit& h : hits_)
            if (position >= h.range.offset && position < h.range.offset + h.range.length)
                return &h.colour;
        return nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_.viewport() && event->type() == QEvent::Resize)
            setGeometry(box_.viewport()->rect());
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        if (hits_.empty())
            return;
        QPainter painter(this);
        // Where the box draws the document: shifted by its scrolling (mirrored right to left).
        const QScrollBar* h = box_.horizontalScrollBar();
        const int x = box_.isRightToLeft() ? h->maximum() - h->value() : h->value();
        const QPointF scroll(-x, -box_.verticalScrollBar()->value());
        QTextDocument* doc = box_.document();
        for (const ColouredHit& coloured : hits_) {
            const HitRange& hit = coloured.range;
            painter.setPen(coloured.colour);
            for (QTextBlock block = doc->findBlock(hit.offset);
                 block.isValid() && block.position() < hit.offset + hit.length;
                 block = block.next()) {
                const QTextLayout* lines = block.layout();
                if (!lines)
                    continue;
                const int from = std::max(hit.offset - block.position(), 0);
                const int to = std::min(hit.offset + hit.length - block.position(), block.length());
                if (to <= from)
                    continue;
                const QPointF origin = lines->position() + scroll;
                for (const QGlyphRun& run : lines->glyphRuns(from, to - from))
                    painter.drawGlyphRun(origin, run);
            }
        }
    }

private:
    QTextEdit& box_;
    std::vector<ColouredHit> hits_;
};

HitOverlay* overlayOf(const QTextEdit& box) {
    return box.viewport()->findChild<HitOverlay*>(QStringLiteral("HitOverlay"),
                                                  Qt::FindDirectChildrenOnly);
}

} // namespace

void colourHits(QTextEdit& box, const std::vector<HitRange>& hits, const QColor& hitColour,
                const QColor& textColour) {
    std::vector<ColouredHit> coloured;
    coloured.reserve(hits.size());
    for (const HitRange& h : hits)
        coloured.push_back({h, hitColour});
    colourStretches(box, coloured, textColour);
}

void colourStretches(QTextEdit& box, const std::vector<ColouredHit>& hits,
                     const QColor& textColour) {
    QTextDocument* doc = box.document();
    const int end = doc->characterCount() - 1; // the document's last position is its end mark
    {
        // One format for the whole text; the change is not an edit of the text, so the
        // overlay's hits are set after it.
        QTextCursor all(doc);
        all.select(QTextCursor::Document);
        QTextCharFormat plain;
        plain.setForeground(textColour);
        all.mergeCharFormat(plain);
    }
    std::vector<ColouredHit> shown;
    for (const ColouredHit& c : hits) {
        const HitRange& h = c.range;
        if (h.offset < 0 || h.length <= 0 || h.offset >= end)
            continue;
        shown.push_back({{h.offset, std::min(h.length, end - h.offset)}, c.colour});
    }
    HitOverlay* overlay = overlayOf(box);
    if (!overlay)
        overlay = new HitOverlay(box);
    overlay->setHits(std::move(shown));
}

QColor shownColourAt(const QTextEdit& box, int position) {
    if (const HitOverlay* overlay = overlayOf(box))
        if (const QColor* colour = overlay->colourAt(position))
            return *colour;
    QTextCursor c(box.document());
    c.setPosition(position + 1); // the format of the character before the cursor
    return c.charFormat().foreground().color();
}

} // namespace mizwar::desktop
