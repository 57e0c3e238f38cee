#pragma once

// The prompts of a command-line session: the program's sentences are kept for the command to
// write to stderr, and no question is ever answered.

#include "base/prompts.h"

#include <optional>
#include <string>
#include <vector>

namespace mizwar::cli {

class NoticePrompts final : public Prompts {
public:
    void showNotice(const std::u16string& sentence) override { notices.push_back(sentence); }
    std::optional<std::u16string> askNumber(const std::u16string&) override { return {}; }
    std::optional<std::u16string> askText(const std::u16string&) override { return {}; }
    bool confirm(const std::u16string&) override { return false; }
    std::vector<std::u16string> notices;
};

} // namespace mizwar::cli
