/*
 * Shows a statement line on a label, cut when it is longer than kShownLabelLength, and keeps the
 * whole line and the cut text as label properties so that copying can give back the whole line;
 * short lines clear both properties.
 */
#include "app/label_line.h"

#include "app/qt_text.h"
#include "letter_codes/numeric_order_lines.h"

#include <QLabel>
#include <QVariant>

namespace mizwar::desktop {

namespace {

// The whole line of a cut label, and what the label showed of it.
constexpr const char* kWholeLine = "mizwarWholeLine";
constexpr const char* kShownPart = "mizwarShownPart";

} // namespace

void showLabelLine(QLabel& label, std::u16string_view line) {
    const bool cut = line.size() > kShownLabelLength;
    const QString shown = shownSentence(cut ? ShownLabelLine(line) : std::u16string(line));
    label.setText(shown);
    label.setProperty(kWholeLine, cut ? QVariant(qs(line)) : QVariant());
    label.setProperty(kShownPart, cut ? QVariant(shown) : QVariant());
}

QString labelTextForCopy(const QLabel& label) {
    const QVariant whole = label.property(kWholeLine);
    // The stored line counts only while the label still shows the cut text; once anything else
    // sets the label's text, the label's own text is copied.
    if (whole.isValid() && label.property(kShownPart).toString() == label.text())
        return whole.toString();
    return label.text();
}

} // namespace mizwar::desktop
