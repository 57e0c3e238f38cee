#pragma once

// A small scripted stand-in for the message window and the input boxes: it records the notices
// and questions and answers from a queue (an empty answer stands for cancel).

#include "app/prompts.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace mizwar::table_test {

class FakePrompts final : public Prompts {
public:
    void queueAnswer(std::u16string text) { answers_.push_back(std::move(text)); }
    void queueCancel() { answers_.emplace_back(); }

    const std::vector<std::u16string>& notices() const { return notices_; }
    const std::vector<std::u16string>& questions() const { return questions_; }

    void showNotice(const std::u16string& sentence) override { notices_.push_back(sentence); }
    std::optional<std::u16string> askNumber(const std::u16string& prompt) override {
        return ask(prompt);
    }
    std::optional<std::u16string> askText(const std::u16string& prompt) override {
        return ask(prompt);
    }
    bool confirm(const std::u16string& question) override {
        questions_.push_back(question);
        return false;
    }

private:
    std::optional<std::u16string> ask(const std::u16string& prompt) {
        questions_.push_back(prompt);
        if (answers_.empty())
            throw std::logic_error("FakePrompts: an input box opened with no answer queued");
        std::u16string answer = std::move(answers_.front());
        answers_.pop_front();
        if (answer.empty())
            return std::nullopt;
        return answer;
    }

    std::deque<std::u16string> answers_;
    std::vector<std::u16string> notices_;
    std::vector<std::u16string> questions_;
};

} // namespace mizwar::table_test
