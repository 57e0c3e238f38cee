#pragma once

#include <functional>
#include <iosfwd>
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

// Each command file registers itself with a static CommandRegistration.
std::vector<Command>& commandRegistry();

struct CommandRegistration {
    explicit CommandRegistration(Command c) { commandRegistry().push_back(std::move(c)); }
};

} // namespace mizwar::cli
