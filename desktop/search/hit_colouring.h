#pragma once

#include "search/hit_list.h"

#include <QColor>
#include <vector>

class QTextEdit;

namespace mizwar::desktop {

// Shows the characters of each hit in the hit colour, and every other character in
// `textColour`, so the hits of an earlier row or search do not stay coloured. Ranges are 0-based
// offsets and lengths in UTF-16 code units, as QTextDocument counts them.
//
// The hits are not given a character format of their own: a format boundary inside a word makes
// Qt shape the two sides apart, so the letters on either side lose their joining forms. The
// document keeps one format, and the hit glyphs, taken from the whole line as shaped, are drawn
// again in the hit colour over the box.
void colourHits(QTextEdit& box, const std::vector<HitRange>& hits, const QColor& hitColour,
                const QColor& textColour);

// A stretch drawn in a colour of its own (the words of a root search, each in its root colour).
struct ColouredHit {
    HitRange range;
    QColor colour;
};

// As colourHits, with each stretch in its own colour.
void colourStretches(QTextEdit& box, const std::vector<ColouredHit>& hits,
                     const QColor& textColour);

// The colour the box shows the character at `position` in (0-based).
QColor shownColourAt(const QTextEdit& box, int position);

} // namespace mizwar::desktop
