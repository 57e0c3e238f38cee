#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {

// Exit codes shared by every command.
inline constexpr int kOk = 0;
inline constexpr int kRefused = 1;  // the engine refused the query; its Arabic message is on stderr
inline constexpr int kBadUsage = 2; // the command line itself is wrong
inline constexpr int kOutputLost = 3; // the output could not be written whole (full disk, closed)

struct CommandContext {
    std::vector<std::string> args; // the arguments after the command name, UTF-8
    std::ostream& out;
    std::ostream& err;
};

struct Command {
    std::string name;
    std::string usage; // one line, shown by "mizwar-cli help"
    std::function<int(CommandContext&)> run;
};

// The command line of a command that takes one number and "--json": the number (any non-empty
// argument that does not begin with "--") and the flag. Anything else writes the usage line to
// `err` and gives nothing.
struct NumberCommandLine {
    std::string number;
    bool json = false;
};

inline std::optional<NumberCommandLine> readNumberCommandLine(CommandContext& ctx,
                                                              const char* usage) {
    NumberCommandLine line;
    bool haveNumber = false;
    for (const auto& a : ctx.args) {
        if (a == "--json") {
            line.json = true;
        } else if (!haveNumber && !a.empty() && !a.starts_with("--")) {
            line.number = a;
            haveNumber = true;
        } else {
            haveNumber = false;
            break;
        }
    }
    if (!haveNumber) {
        ctx.err << "mizwar-cli: " << usage << "\n";
        return std::nullopt;
    }
    return line;
}

// Each command file registers itself with a static CommandRegistration.
std::vector<Command>& commandRegistry();

struct CommandRegistration {
    explicit CommandRegistration(Command c) { commandRegistry().push_back(std::move(c)); }
};

} // namespace mizwar::cli
