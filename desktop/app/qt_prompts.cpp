/*
 * Routes the engine's notices, number and text questions and yes/no questions to the modal windows
 * given at construction, turning the UTF-16 text into QString on the way. Both input boxes report
 * through the one InputAnswer, which ask reads after the box closes. With unattended set, no
 * window opens: notices go to stderr and every question gets no answer.
 */
#include "app/qt_prompts.h"

#include "app/confirm_window.h"
#include "app/input_box.h"
#include "app/message_window.h"
#include "base/utf.h"

#include <QString>
#include <cstdio>

namespace mizwar::desktop {

QtPrompts::QtPrompts(MessageWindow& message, InputBox& numberBox, InputBox& textBox,
                     ConfirmWindow& confirmWindow, InputAnswer& answer)
    : message_(message), numberBox_(numberBox), textBox_(textBox), confirmWindow_(confirmWindow),
      answer_(answer) {}

void QtPrompts::showNotice(const std::u16string& sentence) {
    if (unattended_) {
        std::fputs(utf16ToUtf8(sentence).c_str(), stderr);
        std::fputc('\n', stderr);
        return;
    }
    message_.showNotice(QString::fromStdU16String(sentence));
}

std::optional<std::u16string> QtPrompts::askNumber(const std::u16string& prompt) {
    return ask(numberBox_, prompt);
}

std::optional<std::u16string> QtPrompts::askText(const std::u16string& prompt) {
    return ask(textBox_, prompt);
}

std::optional<std::u16string> QtPrompts::ask(InputBox& box, const std::u16string& prompt) {
    if (unattended_)
        return std::nullopt;
    // A box that returns false and an answer marked cancelled both give nullopt; the answer's text
    // is read only after neither happened.
    if (!box.ask(QString::fromStdU16String(prompt)) || answer_.cancelled())
        return std::nullopt;
    return answer_.text();
}

bool QtPrompts::confirm(const std::u16string& question) {
    if (unattended_)
        return false;
    return confirmWindow_.ask(QString::fromStdU16String(question));
}

} // namespace mizwar::desktop
