#include "search/hit_colouring.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace mizwar::desktop {

void talween(QTextEdit& box, const std::vector<HitRange>& hits, const QColor& hitColour,
             const QColor& textColour) {
    QTextDocument* doc = box.document();
    const int end = doc->characterCount() - 1; // the document's last position is its end mark
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    QTextCharFormat plain;
    plain.setForeground(textColour);
    all.mergeCharFormat(plain);

    QTextCharFormat hit;
    hit.setForeground(hitColour);
    for (const HitRange& h : hits) {
        if (h.offset < 0 || h.length <= 0 || h.offset >= end)
            continue;
        QTextCursor c(doc);
        c.setPosition(h.offset);
        c.setPosition(std::min(h.offset + h.length, end), QTextCursor::KeepAnchor);
        c.mergeCharFormat(hit);
    }
}

} // namespace mizwar::desktop
