#pragma once

#include <QString>

class QLabel;

namespace mizwar::desktop {

// `FlashLabel`: shows a short message on a label on a light yellow background for the given
// time, then gives the label back its look and, with `restore`, its previous text. The program
// goes on meanwhile.
void FlashLabel(const QString& text, QLabel& label, bool restore, int milliseconds);

// A flashed message is on the label now; the label's usual writers leave it its time.
bool isFlashing(const QLabel& label);

} // namespace mizwar::desktop
