#pragma once

// A scripted stand-in for the program's message window, input boxes and yes/no window, for
// tests of engine and desktop alike: it records every notice and question, and answers from
// queues filled by the test. Header-only so that both test kinds can include it.

#include "base/input_answer.h"
#include "base/prompts.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mizwar {

class ScriptedPrompts final : public Prompts {
public:
    enum class Kind { Number, Text, Confirm };

    struct Question {
        Kind kind;
        std::u16string prompt;
    };

    // Queue the answer of the next input box (number or text). An empty text stands for the
    // cancel button. A blank text is refused here as the real box refuses it.
    void queueAnswer(std::u16string text) {
        if (!text.empty() && isBlankAnswer(text))
            throw std::logic_error("ScriptedPrompts: the input boxes never answer a blank text");
        answers_.push_back(std::move(text));
    }
    void queueCancel() { answers_.emplace_back(); }

    // Queue the answer of the next yes/no question.
    void queueConfirm(bool yes) { confirms_.push_back(yes); }

    // Everything shown and asked so far, in order.
    const std::vector<std::u16string>& notices() const { return notices_; }
    const std::vector<Question>& questions() const { return questions_; }

    // The answer of the last input box, as the real boxes share it: empty after a cancel.
    const std::u16string& inputAnswer() const { return inputAnswer_; }

    // Answers queued but not used: a test usually expects none left.
    std::size_t unusedAnswers() const { return answers_.size() + confirms_.size(); }

    void showNotice(const std::u16string& sentence) override { notices_.push_back(sentence); }

    std::optional<std::u16string> askNumber(const std::u16string& prompt) override {
        return ask(Kind::Number, prompt);
    }

    std::optional<std::u16string> askText(const std::u16string& prompt) override {
        return ask(Kind::Text, prompt);
    }

    bool confirm(const std::u16string& question) override {
        questions_.push_back({Kind::Confirm, question});
        if (confirms_.empty())
            throw std::logic_error("ScriptedPrompts: a question was asked with no answer queued");
        const bool yes = confirms_.front();
        confirms_.pop_front();
        return yes;
    }

private:
    std::optional<std::u16string> ask(Kind kind, const std::u16string& prompt) {
        questions_.push_back({kind, prompt});
        if (answers_.empty())
            throw std::logic_error("ScriptedPrompts: an input box opened with no answer queued");
        inputAnswer_ = std::move(answers_.front());
        answers_.pop_front();
        if (inputAnswer_.empty())
            return std::nullopt;
        return inputAnswer_;
    }

    std::deque<std::u16string> answers_;
    std::deque<bool> confirms_;
    std::vector<std::u16string> notices_;
    std::vector<Question> questions_;
    std::u16string inputAnswer_;
};

} // namespace mizwar
