#pragma once

// Prompts for a benchmark's session: no notice is shown and every question goes unanswered.

#include "base/prompts.h"

#include <optional>
#include <string>

namespace mizwar::bench {

class SilentPrompts final : public Prompts {
public:
    void showNotice(const std::u16string&) override {}
    std::optional<std::u16string> askNumber(const std::u16string&) override { return {}; }
    std::optional<std::u16string> askText(const std::u16string&) override { return {}; }
    bool confirm(const std::u16string&) override { return false; }
};

} // namespace mizwar::bench
