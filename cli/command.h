#pragma once

// What a command of mizwar-cli is: a name, a line saying what it does, one example, and a
// function that adds its arguments and options to its CLI11 subcommand and gives back what runs
// the command once they are read. Each command file registers one.

#include <CLI/CLI.hpp>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar::cli {

// Exit codes shared by every command.
inline constexpr int kOk = 0;
inline constexpr int kRefused = 1;    // a Refusal: its sentence on stderr, nothing on stdout
inline constexpr int kBadUsage = 2;   // the command line itself is wrong
inline constexpr int kOutputLost = 3; // the output could not be written whole (full disk, closed)

struct CommandContext {
    std::ostream& out;
    std::ostream& err;
};

// A command line that is wrong in a way only the command sees once every option is read (two
// options that do not go together, a value outside the text). Thrown by a command; the program
// writes it as one line with the command's usage and exits with kBadUsage.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A command that refuses what it was asked (a number beyond the limit, a verse that does not
// exist, a query the program refuses): the only way a refusal leaves a command. The program
// writes its lines on stderr, nothing more on stdout (no JSON document), and exits with
// kRefused. Thrown by a command before it writes its result.
struct Refusal : std::runtime_error {
    // Lines as they are written, each on its own line (the engine's sentences as they are).
    explicit Refusal(std::vector<std::string> lines);
    // One sentence of the program (UTF-16, as the engine gives it).
    explicit Refusal(std::u16string_view sentence);
    // "mizwar-cli COMMAND: " and one sentence of the program.
    Refusal(std::string_view command, std::u16string_view sentence);

    std::vector<std::string> lines;
};

using CommandRun = std::function<int(CommandContext&)>;

struct Command {
    std::string name;
    std::string summary; // one line: what the command gives
    std::string example; // one command line, shown by its help
    // Adds the command's arguments and options to `app`; the function returned runs the command
    // once they are read (it may keep references into `app`, which outlives it).
    std::function<CommandRun(CLI::App& app)> define;
};

std::vector<Command>& commandRegistry();

struct CommandRegistration {
    explicit CommandRegistration(Command c) { commandRegistry().push_back(std::move(c)); }
};

} // namespace mizwar::cli
