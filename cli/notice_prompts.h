#pragma once

// The prompts of a command-line session: the program's sentences are kept for the command to
// write to stderr, and no question is ever answered.

#include "base/prompts.h"
#include "base/utf.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {

// A sentence of the program as text for stderr: a line break of the message window ("\r")
// starts a new line.
inline std::string stderrText(std::u16string sentence) {
    for (char16_t& c : sentence)
        if (c == u'\r')
            c = u'\n';
    return utf16ToUtf8(sentence);
}

class NoticePrompts final : public Prompts {
public:
    void showNotice(const std::u16string& sentence) override { notices.push_back(sentence); }
    std::optional<std::u16string> askNumber(const std::u16string&) override { return {}; }
    std::optional<std::u16string> askText(const std::u16string&) override { return {}; }
    bool confirm(const std::u16string&) override { return false; }
    std::vector<std::u16string> notices;

    // The sentences as text for stderr, one each.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const std::u16string& n : notices)
            out.push_back(stderrText(n));
        return out;
    }
    // Writes them to `err`.
    void writeTo(std::ostream& err) const {
        for (const std::string& line : lines())
            err << line << "\n";
    }
};

} // namespace mizwar::cli
