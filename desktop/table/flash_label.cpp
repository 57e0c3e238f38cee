#include "table/flash_label.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace mizwar::desktop {

void FlashLabel(const QString& text, QLabel& label, bool restore, int milliseconds) {
    const QString previousText = label.text();
    const QPalette previousPalette = label.palette();
    const bool previousFill = label.autoFillBackground();

    QPalette flash = previousPalette;
    flash.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x9B)); // light yellow ($009BFFFF)
    label.setPalette(flash);
    label.setAutoFillBackground(true);
    label.setText(text);
    label.repaint();

    QPointer<QLabel> guard(&label);
    QTimer::singleShot(milliseconds, &label,
                       [guard, previousText, previousPalette, previousFill, restore, text] {
                           if (!guard)
                               return;
                           guard->setPalette(previousPalette);
                           guard->setAutoFillBackground(previousFill);
                           // Someone else may have written the label meanwhile; that text stays.
                           if (restore && guard->text() == text)
                               guard->setText(previousText);
                       });
}

} // namespace mizwar::desktop
