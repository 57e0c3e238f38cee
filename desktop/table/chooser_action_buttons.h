#pragma once

#include "table/chooser_action.h"

#include <QGroupBox>
#include <array>
#include <functional>
#include <string_view>

class QKeyEvent;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace mizwar::desktop {

// The four action buttons of the choosers «عرض», «عزل», «إضافة», «استثناء» in a row.
class ChooserActionButtons : public QGroupBox {
    Q_OBJECT
public:
    // `hint` gives each button its hint (none when empty); `clicked` runs when one is clicked.
    ChooserActionButtons(QWidget* parent, std::function<std::u16string_view(ChooserAction)> hint,
                         std::function<void(ChooserAction)> clicked);

    QRadioButton* button(int i) const { return buttons_[static_cast<std::size_t>(i)]; }
    // The enabled and the checked button as the model holds them.
    void showActions(const ChooserActions& actions);

private:
    std::array<QRadioButton*, 4> buttons_{};
};

// The keys shared by the choosers' windows: "+" goes to the edit (its text selected) and "-" to
// the list. True when the key was one of them.
bool chooserFocusKey(const QKeyEvent& key, QLineEdit* edit, QWidget* list);

// The column of controls of a chooser's window, right to left.
QVBoxLayout* chooserColumn(QWidget& window);

// The edit that finds a surah by its number or name («أدخل رقم السُورة أو اسمها  (+)»), holding "1".
QLineEdit* surahEdit(QWidget& window, const QString& name);

// Shows a window that may be hidden or minimised, in front, with the focus.
void bringToFront(QWidget& window);

} // namespace mizwar::desktop
