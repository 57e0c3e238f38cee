/*
 * Implements the modal yes/no window. ask puts the question in the label, focuses yes and runs the
 * window with waiting_ set, so reject and closeEvent refuse to close it. Only the two buttons,
 * through done, end the wait, and Accepted becomes true.
 */
#include "app/confirm_window.h"

#include "app/qt_text.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

ConfirmWindow::ConfirmWindow(QWidget* parent)
    : SecondaryWindow("confirmWindow", u"  تأكيد"_s, parent), question_(new QLabel(this)),
      yesButton_(new QPushButton(u"نعم"_s, this)), noButton_(new QPushButton(u"لا"_s, this)) {
    setModal(true);
    setSizeGripEnabled(false);
    // The title bar has no close button; closeEvent below also refuses other close requests while
    // a question waits.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    question_->setObjectName(u"questionLabel"_s);
    question_->setWordWrap(true);
    question_->setAlignment(Qt::AlignCenter);
    QFont font = question_->font();
    font.setPointSize(font.pointSize() + 3);
    question_->setFont(font);
    question_->setMinimumWidth(360);

    yesButton_->setObjectName(u"yesButton"_s);
    noButton_->setObjectName(u"noButton"_s);
    yesButton_->setDefault(true);
    // done() bypasses the overridden reject, so these buttons still close the window while
    // waiting_ is set.
    connect(yesButton_, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(noButton_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(yesButton_);
    buttons->addWidget(noButton_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question_, 1);
    layout->addLayout(buttons);
    resize(420, 160);
}

QString ConfirmWindow::question() const {
    return question_->text();
}

bool ConfirmWindow::ask(const QString& question) {
    question_->setText(shownSentence(question));
    yesButton_->setFocus();
    // waiting_ is set only around the runModal call, so outside ask the window closes normally.
    waiting_ = true;
    const bool yes = runModal() == QDialog::Accepted;
    waiting_ = false;
    return yes;
}

// QDialog calls reject on Escape, so Escape is ignored while a question is open.
void ConfirmWindow::reject() {
    // Escape is not an answer while a question waits; only the "لا" button is.
    if (!waiting_)
        QDialog::reject();
}

// Ignoring the event keeps the window open against close requests from the window manager while
// waiting.
void ConfirmWindow::closeEvent(QCloseEvent* event) {
    if (waiting_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

} // namespace mizwar::desktop
