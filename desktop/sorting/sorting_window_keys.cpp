// The keys and clicks the sorting window watches on its parts: the grid's arrow keys at either end
// of the table (a message on the bar for a moment) and Left/Right moving through the rows of the
// right-to-left grid, a letter typed in a letter box, a double click on the information bar, and
// the resizing of the grid, which fits its columns again.

#include "app/qt_text.h"
#include "sorting/sorting_window_model.h"
#include "sorting/sorting_window_view.h"
#include "table/flash_label.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

bool SortingWindowView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->viewport() && event->type() == QEvent::Resize)
        fitElementColumn();
    if (watched == infoBar_ && event->type() == QEvent::MouseButtonDblClick) {
        resetLetterSum();
        return true;
    }
    if ((watched == selectedLettersBox_ || watched == allLettersBox_) &&
        event->type() == QEvent::KeyPress && session_) {
        // A character typed in a letter box selects the first entry of that letter.
        auto* list = static_cast<QListWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->text().size() == 1 && key->text().at(0).isLetter()) {
            if (const auto line = state().letterBoxes.lineOfTypedCharacter(
                    boxOf(list), static_cast<char16_t>(key->text().at(0).unicode())))
                list->setCurrentRow(static_cast<int>(*line));
            return true;
        }
        return false;
    }
    if (watched == searchBox_ && event->type() == QEvent::KeyPress) {
        // Ctrl with the keypad's minus gives the grid the focus.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Minus && key->modifiers().testFlag(Qt::KeypadModifier) &&
            key->modifiers().testFlag(Qt::ControlModifier)) {
            grid_->setFocus();
            return true;
        }
        return false;
    }
    if (watched != grid_ || event->type() != QEvent::KeyPress || !session_)
        return SecondaryWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Del removes the selected rows, Ctrl+Del keeps only them; "+" goes to the search box.
    if (key->key() == Qt::Key_Delete) {
        removeSelectedRows(key->modifiers().testFlag(Qt::ControlModifier));
        return true;
    }
    if (key->text() == u"+"_s) {
        searchBox_->setFocus();
        searchBox_->selectAll();
        return true;
    }
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods != Qt::NoModifier)
        return false;
    ArrowKey arrow;
    switch (key->key()) {
    case Qt::Key_Up:
        arrow = ArrowKey::Up;
        break;
    case Qt::Key_Down:
        arrow = ArrowKey::Down;
        break;
    case Qt::Key_Left:
        arrow = ArrowKey::Left;
        break;
    case Qt::Key_Right:
        arrow = ArrowKey::Right;
        break;
    default:
        return false;
    }
    if (const auto message = ArrowEdgeMessage(state(), arrow)) {
        FlashLabel(qs(*message), *infoBar_, true, kEdgeMessageMs);
        return true;
    }
    // In the right-to-left grid Left moves on to the next row and Right back to the one before.
    if (arrow == ArrowKey::Left || arrow == ArrowKey::Right) {
        QKeyEvent moved(QEvent::KeyPress, arrow == ArrowKey::Left ? Qt::Key_Down : Qt::Key_Up,
                        Qt::NoModifier);
        QApplication::sendEvent(grid_, &moved);
        return true;
    }
    return false;
}

} // namespace mizwar::desktop
