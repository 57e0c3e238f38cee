#pragma once

#include "base/input_answer.h"
#include "base/prompts.h"

namespace mizwar::desktop {

class ConfirmWindow;
class InputBox;
class MessageWindow;

// The engine's Prompts shown with the program's modal windows: the message window, the number
// and text input boxes and the yes/no window. The windows are the ones created at start.
class QtPrompts final : public Prompts {
public:
    QtPrompts(MessageWindow& message, InputBox& numberBox, InputBox& textBox,
              ConfirmWindow& confirmWindow, InputAnswer& answer);

    void showNotice(const std::u16string& sentence) override;
    std::optional<std::u16string> askNumber(const std::u16string& prompt) override;
    std::optional<std::u16string> askText(const std::u16string& prompt) override;
    bool confirm(const std::u16string& question) override;

    // Unattended: each message is written to stderr as one line and the program goes on;
    // every question is answered with cancel (no). For --screenshot, where nobody can answer.
    void setUnattended(bool unattended) { unattended_ = unattended; }

private:
    std::optional<std::u16string> ask(InputBox& box, const std::u16string& prompt);

    MessageWindow& message_;
    InputBox& numberBox_;
    InputBox& textBox_;
    ConfirmWindow& confirmWindow_;
    InputAnswer& answer_;
    bool unattended_ = false;
};

} // namespace mizwar::desktop
