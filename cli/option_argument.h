#pragma once

// One argument of a command line read as an option: "--name value" or "--name=value".

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace mizwar::cli {

class OptionArgument {
public:
    // Reads args[i]; `value()` may move i on to the argument it takes.
    OptionArgument(const std::vector<std::string>& args, std::size_t& i) : args_(args), i_(i) {
        name = args[i];
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            inline_ = name.substr(eq + 1);
            name.resize(eq);
        }
    }

    std::string name;

    // Whether a value was written after "=".
    bool hasInlineValue() const { return inline_.has_value(); }

    // The value of an option that takes one: after "=", or the next argument (taken); nothing
    // when the command line ends here.
    std::optional<std::string> value() {
        if (inline_)
            return inline_;
        if (i_ + 1 < args_.size())
            return args_[++i_];
        return std::nullopt;
    }

    // A flag: sets `field` and says true, unless a value was written after "=".
    bool flag(bool& field) const {
        if (inline_)
            return false;
        field = true;
        return true;
    }

private:
    const std::vector<std::string>& args_;
    std::size_t& i_;
    std::optional<std::string> inline_;
};

} // namespace mizwar::cli
