#include "app/screenshot.h"

#include <QApplication>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>

namespace mizwar::desktop {

bool writeScreenshot(QWidget& window, const QString& file) {
    if (!window.isVisible())
        window.show();
    // Two rounds: the first lays the window out, the second delivers the paint events that the
    // layout caused.
    for (int round = 0; round < 2; ++round)
        QApplication::processEvents();
    const QPixmap picture = window.grab();
    if (picture.isNull())
        return false;
    // Through a temporary file, so that a failed write never leaves half a picture behind.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (!picture.save(&out, "PNG"))
        return false;
    return out.commit();
}

} // namespace mizwar::desktop
