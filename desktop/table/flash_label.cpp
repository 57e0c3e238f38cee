#include "table/flash_label.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace mizwar::desktop {

namespace {

// The flashes under way on a label, and the look and text the label had before the first of
// them, kept on the label itself so that flashes in quick succession give back the look it had
// before them all.
constexpr const char* kFlashes = "mizwarFlashes";
constexpr const char* kText = "mizwarFlashText";
constexpr const char* kPalette = "mizwarFlashPalette";
constexpr const char* kFill = "mizwarFlashFill";

} // namespace

bool isFlashing(const QLabel& label) {
    return label.property(kFlashes).toInt() > 0;
}

void FlashLabel(const QString& text, QLabel& label, bool restore, int milliseconds) {
    if (!isFlashing(label)) {
        label.setProperty(kText, label.text());
        label.setProperty(kPalette, label.palette());
        label.setProperty(kFill, label.autoFillBackground());
    }
    label.setProperty(kFlashes, label.property(kFlashes).toInt() + 1);

    QPalette flash = label.palette();
    flash.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x9B)); // light yellow ($009BFFFF)
    label.setPalette(flash);
    label.setAutoFillBackground(true);
    label.setText(text);
    label.repaint();

    QPointer<QLabel> guard(&label);
    QTimer::singleShot(milliseconds, &label, [guard, restore, text] {
        if (!guard)
            return;
        const int left = guard->property(kFlashes).toInt() - 1;
        guard->setProperty(kFlashes, left);
        if (left > 0)
            return; // a later flash is still showing
        guard->setPalette(guard->property(kPalette).value<QPalette>());
        guard->setAutoFillBackground(guard->property(kFill).toBool());
        // Someone else may have written the label meanwhile; that text stays.
        if (restore && guard->text() == text)
            guard->setText(guard->property(kText).toString());
    });
}

} // namespace mizwar::desktop
