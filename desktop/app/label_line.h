#pragma once

// A statement line on a label: a long one (the numeric order of a surah runs to tens of
// thousands of characters) is shown cut (ShownLabelLine), since a label lays out its whole text at
// every change and the line changes at every step of a mouse drag; the whole line stays with the
// label for its «نسخ».

#include <QString>
#include <string_view>

class QLabel;

namespace mizwar::desktop {

// Shows `line` on `label` as a sentence (shownSentence), cut when it is long.
void showLabelLine(QLabel& label, std::u16string_view line);

// What «نسخ» copies of `label`: the whole line showLabelLine cut, while the label still shows
// it; otherwise the label's text.
QString labelTextForCopy(const QLabel& label);

} // namespace mizwar::desktop
