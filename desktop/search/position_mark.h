#pragma once

#include "search/hit_list.h"

#include <optional>

class QTextEdit;

namespace mizwar::desktop {

// The find of a position command in the display box: its characters drawn blue (0, 0, 255) and
// underlined, with the caret after them and nothing selected. The mark stays until the box shows
// another text; colouring the hits of the same text (Shift+F) keeps it.
//
// Like the hit colours it is drawn over the box rather than set as a character format, so that a
// letter marked inside a word keeps its joining form.
void markPosition(QTextEdit& box, HitRange range);

// The stretch the box has marked, if any.
std::optional<HitRange> positionMarkOf(const QTextEdit& box);

} // namespace mizwar::desktop
