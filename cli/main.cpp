// mizwar-cli: reads the command line with CLI11 (one subcommand per registered command), runs the
// command, and turns every way a run can end into one of the documented exit codes.

#include "base/build_info.h"
#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "corpus/data_report.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <map>
#include <string>
#include <unistd.h>

namespace mizwar::cli {

std::vector<Command>& commandRegistry() {
    static std::vector<Command> registry;
    return registry;
}

} // namespace mizwar::cli

namespace {

using namespace mizwar::cli;

// A standard output or error that was closed before the start is held by /dev/null opened for
// reading only: every write to it then fails (and is reported below), and no file this run
// opens can take its number and receive the output by mistake.
void holdClosedOutputs() {
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

// Output that could not be written whole turns any result into a failure: a script must never
// take a cut or lost output for a finished one. One line on stderr says so.
int finishOutput(int code) {
    std::cout.flush();
    const bool streamFailed = !std::cout;
    errno = 0;
    const bool flushFailed = std::fflush(stdout) != 0;
    const int error = errno;
    if (!streamFailed && !flushFailed && !std::ferror(stdout))
        return code;
    std::cerr << "mizwar-cli: the output could not be written";
    if (flushFailed && error != 0)
        std::cerr << " (" << std::strerror(error) << ")";
    std::cerr << "\n";
    return kOutputLost;
}

// The program's version and the versions of the sources its text was made from (the line of the
// carried data report that names them).
std::string versionText() {
    std::string text = "mizwar-cli " + mizwar::utf16ToUtf8(mizwar::programVersion()) + "\n";
    const std::string_view report = mizwar::dataReportText();
    const auto at = report.find("Sources: ");
    if (at != std::string_view::npos)
        text += std::string(report.substr(at, report.find('\n', at) - at)) + "\n";
    return text;
}

const std::string kProgramUsage = "usage: mizwar-cli COMMAND [ARGS]   (mizwar-cli --help lists the "
                                  "commands)";

// Reads the command line and runs the command it names.
int run(int argc, char** argv) {
    // Every argument is text the engine reads as UTF-8; bytes that are not UTF-8 could only be
    // guessed at, and would make the JSON output invalid.
    for (int k = 1; k < argc; ++k) {
        if (!mizwar::isValidUtf8(argv[k])) {
            std::cerr << "mizwar-cli: argument " << k << " is not valid UTF-8\n";
            return kBadUsage;
        }
    }
    if (argc < 2) {
        std::cerr << kProgramUsage << "\n";
        return kBadUsage;
    }

    CLI::App program("mizwar-cli", "mizwar-cli");
    program.require_subcommand(0, 1);
    program.option_defaults()->disable_flag_override();
    program.option_defaults()->group("options");
    bool version = false;
    program.add_flag("--version", version, "the version, and the versions of the text's sources");
    program.set_help_flag("-h,--help", "the commands; COMMAND --help gives a command's options");

    std::map<const CLI::App*, const Command*> specs;
    std::map<const CLI::App*, CommandRun> runs;
    for (const Command& c : commandRegistry()) {
        CLI::App* sub = program.add_subcommand(c.name, c.summary);
        sub->set_help_flag("-h,--help", "this help");
        runs[sub] = c.define(*sub);
        specs[sub] = &c;
    }

    const auto usageError = [&](const CLI::App* command, const std::string& why) {
        if (command && specs.count(command))
            std::cerr << "mizwar-cli " << command->get_name() << ": " << why
                      << "\nusage: " << usageLine(*command) << "\n";
        else
            std::cerr << "mizwar-cli: " << why << "\n" << kProgramUsage << "\n";
        return kBadUsage;
    };

    // A refusal leaves a command by one way: its lines on stderr, nothing more on stdout.
    const auto refused = [](const Refusal& refusal) {
        for (const std::string& line : refusal.lines)
            std::cerr << line << "\n";
        return kRefused;
    };

    std::vector<std::string> args(argv + 1, argv + argc);
    std::reverse(args.begin(), args.end()); // CLI11 reads a reversed list
    const CLI::App* chosen = nullptr;
    try {
        program.parse(args);
    } catch (const CLI::CallForHelp&) {
        const auto parsed = program.get_subcommands();
        if (parsed.empty())
            std::cout << programHelp(program);
        else
            std::cout << commandHelp(*parsed.front(), *specs.at(parsed.front()));
        return kOk;
    } catch (const CLI::ParseError& e) {
        const auto parsed = program.get_subcommands();
        const CLI::App* failed = parsed.empty() ? &program : parsed.front();
        return usageError(failed == &program ? nullptr : failed, errorLine(e, *failed));
    }
    const auto parsed = program.get_subcommands();
    if (parsed.empty()) {
        if (version) {
            std::cout << versionText();
            return kOk;
        }
        return usageError(nullptr, "no command given");
    }
    chosen = parsed.front();
    CommandContext ctx{std::cout, std::cerr};
    try {
        return runs.at(chosen)(ctx);
    } catch (const UsageError& e) {
        return usageError(chosen, e.what());
    } catch (const Refusal& refusal) {
        return refused(refusal);
    }
}

} // namespace

int main(int argc, char** argv) {
    // A reader that closes the pipe early makes a write fail (EPIPE) instead of ending the program
    // by a signal: the failure is then seen and reported as a lost output (exit 3).
    std::signal(SIGPIPE, SIG_IGN);
    holdClosedOutputs();
    return finishOutput(run(argc, argv));
}
