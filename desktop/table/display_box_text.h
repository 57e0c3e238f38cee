#pragma once

#include <string>

class QTextEdit;

namespace mizwar {
struct DisplayBoxState;
}

namespace mizwar::desktop {

// The text the display box stands for: the row's own text while the box shows the row, drawn
// with dotless letters or not (the dotless drawing keeps every position), else what the box
// holds. Searches, sortings and copies read this, never the drawing.
std::u16string shownText(const QTextEdit& box, const DisplayBoxState& d);

// The selected part of the shown text (empty without a selection).
std::u16string selectedShownText(const QTextEdit& box, const DisplayBoxState& d);

} // namespace mizwar::desktop
