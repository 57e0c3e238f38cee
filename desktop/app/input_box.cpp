/*
 * Asks for one line of input in a modal box and hands it to the shared InputAnswer. ask puts the
 * prompt up as a sentence and runs the box modally. OK passes the edit's text to
 * InputAnswer::offer and closes the box only when offer takes it; Cancel calls cancel on the
 * answer. The number kind's edit starts at "1", and the text kind's edit gets this box as its
 * event filter so that "+" selects its text. Each showing puts the focus in the edit with all of
 * its text selected.
 */
#include "app/input_box.h"

#include "app/qt_text.h"
#include "base/input_answer.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

// The kind picks the object name handed to SecondaryWindow; both kinds share one caption.
InputBox::InputBox(Kind kind, InputAnswer& answer, QWidget* parent)
    : SecondaryWindow(kind == Kind::Number ? "numberInputWindow" : "textInputWindow",
                      u"  مربع الإدخال"_s, parent),
      kind_(kind), answer_(answer), prompt_(new QLabel(this)), edit_(new QLineEdit(this)),
      okButton_(new QPushButton(u"موافق"_s, this)),
      cancelButton_(new QPushButton(u"إلغاء"_s, this)) {
    setModal(true);
    setSizeGripEnabled(false);

    prompt_->setObjectName(u"promptLabel"_s);
    prompt_->setWordWrap(true);
    prompt_->setAlignment(Qt::AlignCenter);
    prompt_->setMinimumWidth(380);
    QFont promptFont = prompt_->font();
    promptFont.setPointSize(promptFont.pointSize() + 2);
    prompt_->setFont(promptFont);

    edit_->setObjectName(u"answerEdit"_s);
    edit_->setFont(QFont(u"Amiri"_s, 16));
    if (kind == Kind::Number)
        edit_->setText(u"1"_s);
    else
        edit_->installEventFilter(this);

    okButton_->setObjectName(u"okButton"_s);
    cancelButton_->setObjectName(u"cancelButton"_s);
    // OK is the default button, so Enter in the edit presses it; Cancel never becomes the default
    // when it has focus, so Enter still goes to OK.
    okButton_->setDefault(true);
    okButton_->setAutoDefault(true);
    cancelButton_->setAutoDefault(false);
    connect(okButton_, &QPushButton::clicked, this, &InputBox::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &InputBox::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_, 1);
    layout->addWidget(edit_);
    layout->addLayout(buttons);
    resize(440, 180);
}

QString InputBox::prompt() const {
    return prompt_->text();
}

bool InputBox::ask(const QString& prompt) {
    prompt_->setText(shownSentence(prompt));
    return runModal() == QDialog::Accepted;
}

void InputBox::accept() {
    // When offer refuses the text, the box stays open with the focus back in the edit, so ask
    // returns true only after offer has taken an answer.
    if (!answer_.offer(edit_->text().toStdU16String())) {
        edit_->setFocus();
        return;
    }
    QDialog::accept();
}

void InputBox::reject() {
    answer_.cancel();
    QDialog::reject();
}

void InputBox::showEvent(QShowEvent* event) {
    SecondaryWindow::showEvent(event);
    // Selecting the kept text lets a new answer replace it by typing over it.
    edit_->setFocus();
    edit_->selectAll();
}

bool InputBox::eventFilter(QObject* watched, QEvent* event) {
    // In the text box "+" selects the edit's text instead of being typed.
    if (watched == edit_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == u"+"_s) {
        edit_->selectAll();
        return true;
    }
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace mizwar::desktop
