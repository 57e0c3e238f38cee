/*
 * Builds a modal message dialog with a centred, selectable sentence three points larger than its
 * inherited font above a centred OK button. showNotice fills the label and blocks until the user
 * closes the dialog.
 */
#include "app/message_window.h"

#include "app/qt_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

MessageWindow::MessageWindow(QWidget* parent)
    : SecondaryWindow("messageWindow", u"Mizwar"_s, parent), sentence_(new QLabel(this)),
      okButton_(new QPushButton(u"موافق"_s, this)) {
    setModal(true);
    setSizeGripEnabled(false);
    sentence_->setObjectName(u"sentenceLabel"_s);
    sentence_->setWordWrap(true);
    sentence_->setAlignment(Qt::AlignCenter);
    sentence_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = sentence_->font();
    font.setPointSize(font.pointSize() + 3);
    sentence_->setFont(font);
    sentence_->setMinimumWidth(360);

    okButton_->setObjectName(u"okButton"_s);
    // As the default button it accepts the dialog on Enter.
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sentence_, 1);
    layout->addLayout(buttons);
    resize(420, 160);
}

QString MessageWindow::sentence() const {
    return plainSentence_;
}

void MessageWindow::showNotice(const QString& sentence) {
    // Kept apart from the label's text, which shownSentence reformats, so that sentence() returns
    // exactly what was passed.
    plainSentence_ = sentence;
    sentence_->setText(shownSentence(sentence));
    // Focus goes to OK before the modal loop starts, so Enter or Space closes the dialog at once.
    okButton_->setFocus();
    runModal();
}

} // namespace mizwar::desktop
