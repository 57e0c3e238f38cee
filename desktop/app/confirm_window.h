#pragma once

#include "app/secondary_window.h"

class QLabel;
class QPushButton;

namespace mizwar::desktop {

// `confirmWindow`: the yes/no window. It closes only through one of its two buttons, because "لا"
// has consequences of its own for some callers (an unsaved page is erased without saving), so a
// window dismissed with Escape or its close button must not pass for an answer.
class ConfirmWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit ConfirmWindow(QWidget* parent = nullptr);

    // Shows the question and waits for "نعم" (true) or "لا" (false).
    bool ask(const QString& question);

    QString question() const;
    QPushButton* yesButton() const { return yesButton_; }
    QPushButton* noButton() const { return noButton_; }

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* question_;
    QPushButton* yesButton_;
    QPushButton* noButton_;
    bool waiting_ = false; // a question is open
};

} // namespace mizwar::desktop
