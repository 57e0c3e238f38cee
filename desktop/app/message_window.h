#pragma once

#include "app/secondary_window.h"

class QLabel;
class QPushButton;

namespace mizwar::desktop {

// `messageWindow`: the modal message window through which every message reaches the user, one
// Arabic sentence and an OK button.
class MessageWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit MessageWindow(QWidget* parent = nullptr);

    // Shows the sentence and waits until the user closes the window.
    void showNotice(const QString& sentence);

    QString sentence() const;
    QPushButton* okButton() const { return okButton_; }

private:
    QLabel* sentence_;
    // The sentence as it was given; the label shows it with its numbers kept whole.
    QString plainSentence_;
    QPushButton* okButton_;
};

} // namespace mizwar::desktop
