/*
 * Builds the parts that the chooser windows share: a row of radio buttons, one per entry of
 * kChooserActions, and small helpers for the "+"/"-" focus keys, a right-to-left column layout,
 * the surah edit and raising a window. Index i stands for the same action in kChooserActions,
 * kNames, buttons_ and the button group's ids, so these must stay in the same order.
 */
#include "table/chooser_action_buttons.h"

#include "app/qt_text.h"
#include "table/go_to_window.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

ChooserActionButtons::ChooserActionButtons(QWidget* parent,
                                           std::function<std::u16string_view(ChooserAction)> hint,
                                           std::function<void(ChooserAction)> clicked)
    : QGroupBox(parent) {
    setObjectName(u"chooserActions"_s);
    auto* layout = new QHBoxLayout(this);
    auto* group = new QButtonGroup(this);
    static constexpr const char* kNames[] = {"showAction", "isolateAction", "addAction",
                                             "excludeAction"};
    for (std::size_t i = 0; i < kChooserActions.size(); ++i) {
        auto* b = new QRadioButton(qs(chooserActionCaption(kChooserActions[i])), this);
        b->setObjectName(QString::fromLatin1(kNames[i]));
        if (hint)
            b->setToolTip(qs(hint(kChooserActions[i])));
        // Each button's id is its index, which the idClicked handler below maps back to the
        // action.
        group->addButton(b, static_cast<int>(i));
        layout->addWidget(b);
        buttons_[i] = b;
    }
    // The callback is moved into the lambda, and an empty one makes clicks do nothing.
    connect(group, &QButtonGroup::idClicked, this, [clicked = std::move(clicked)](int id) {
        if (clicked)
            clicked(kChooserActions[static_cast<std::size_t>(id)]);
    });
}

void ChooserActionButtons::showActions(const ChooserActions& actions) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setEnabled(actions.enabled(kChooserActions[i]));
        // setChecked does not emit clicked, so showing the model's state never calls `clicked`
        // back; only the button equal to actions.checked ends up checked.
        buttons_[i]->setChecked(actions.checked == kChooserActions[i]);
    }
}

bool chooserFocusKey(const QKeyEvent& key, QLineEdit* edit, QWidget* list) {
    // The key's text is compared, not its key code, so any key that types that character counts.
    if (key.text() == u"+"_s) {
        edit->setFocus();
        // With the old text selected, the next number typed replaces it.
        edit->selectAll();
        return true;
    }
    if (key.text() == u"-"_s) {
        list->setFocus();
        return true;
    }
    return false;
}

QVBoxLayout* chooserColumn(QWidget& window) {
    window.setLayoutDirection(Qt::RightToLeft);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(6, 6, 6, 6);
    return layout;
}

QLineEdit* surahEdit(QWidget& window, const QString& name) {
    auto* edit = new QLineEdit(u"1"_s, &window);
    edit->setObjectName(name);
    edit->setToolTip(qs(kGoToEditHint));
    return edit;
}

void bringToFront(QWidget& window) {
    // A minimised window is first brought back to its normal state, then shown, raised and
    // activated.
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace mizwar::desktop
