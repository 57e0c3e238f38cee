#pragma once

#include "app/secondary_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace mizwar {
class InputAnswer;
}

namespace mizwar::desktop {

// The two modal input boxes: the number box `numberInputWindow` (its edit starts with "1") and
// the text box `textInputWindow` (its edit starts empty). Both write the one shared `InputAnswer`.
// The edit keeps the text of the previous use and has it selected when the box opens again.
class InputBox : public SecondaryWindow {
    Q_OBJECT
public:
    enum class Kind { Number, Text };

    InputBox(Kind kind, InputAnswer& answer, QWidget* parent = nullptr);

    // Shows the prompt and waits; true when the user gave an answer, false when cancelled.
    bool ask(const QString& prompt);

    Kind kind() const { return kind_; }
    QString prompt() const;
    QLineEdit* edit() const { return edit_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

    // OK ("موافق" or Enter): a blank text keeps the box open with the focus in the edit.
    void accept() override;
    // Cancel ("إلغاء", Escape or closing the box): the answer becomes empty.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Kind kind_;
    InputAnswer& answer_;
    QLabel* prompt_;
    QLineEdit* edit_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

} // namespace mizwar::desktop
