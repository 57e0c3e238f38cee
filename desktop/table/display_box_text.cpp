/*
 * Maps what the display box draws back to the row text it stands for, and cuts the selection out
 * of that text by the cursor's positions.
 */
#include "table/display_box_text.h"

#include "corpus/dotless_letters.h"
#include "table/verse_table.h"

#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

namespace mizwar::desktop {

std::u16string shownText(const QTextEdit& box, const DisplayBoxState& d) {
    std::u16string drawn = box.toPlainText().toStdU16String();
    // When the box shows the row's text, plain or dotless, the row's own text is returned;
    // anything else is returned as drawn.
    if (drawn == d.text || drawn == dotlessText(d.text))
        return d.text;
    return drawn;
}

std::u16string selectedShownText(const QTextEdit& box, const DisplayBoxState& d) {
    const QTextCursor cursor = box.textCursor();
    if (!cursor.hasSelection())
        return {};
    const std::u16string text = shownText(box, d);
    // Both ends are clamped to the text's length, so a selection running past the end gives a
    // shorter or empty piece instead of an out-of-range access.
    const auto from =
        std::min<std::size_t>(static_cast<std::size_t>(cursor.selectionStart()), text.size());
    const auto to =
        std::min<std::size_t>(static_cast<std::size_t>(cursor.selectionEnd()), text.size());
    return text.substr(from, to - from);
}

} // namespace mizwar::desktop
