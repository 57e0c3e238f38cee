#pragma once

#include <QString>

class QWidget;

namespace mizwar::desktop {

// Shows `window` if it is hidden, lets it lay itself out and paint, and writes it to `file` as a
// PNG. Returns false when the file cannot be written.
bool writeScreenshot(QWidget& window, const QString& file);

} // namespace mizwar::desktop
