#pragma once

#include "search/hit_list.h"

#include <QColor>
#include <vector>

class QTextEdit;

namespace mizwar::desktop {

// `talween`: gives the characters of each hit the hit colour. Before that every character of the
// box goes back to `textColour`, so the hits of an earlier row or search do not stay coloured.
// Ranges are 0-based offsets and lengths in UTF-16 code units, as QTextDocument counts them.
void talween(QTextEdit& box, const std::vector<HitRange>& hits, const QColor& hitColour,
             const QColor& textColour);

} // namespace mizwar::desktop
