#include "base/utf.h"
#include "command.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>

namespace mizwar::cli {

std::vector<Command>& commandRegistry() {
    static std::vector<Command> registry;
    return registry;
}

} // namespace mizwar::cli

namespace {

void printUsage(std::ostream& os) {
    auto commands = mizwar::cli::commandRegistry();
    std::sort(commands.begin(), commands.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    os << "usage: mizwar-cli COMMAND [ARGS]\n\ncommands:\n";
    for (const auto& c : commands)
        os << "  " << c.usage << "\n";
}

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
    return mizwar::cli::kOutputLost;
}

int run(int argc, char** argv) {
    using namespace mizwar::cli;
    if (argc < 2) {
        printUsage(std::cerr);
        return kBadUsage;
    }
    // Every argument is text the engine reads as UTF-8; bytes that are not UTF-8 could only be
    // guessed at, and would make the JSON output invalid.
    for (int k = 1; k < argc; ++k) {
        if (!mizwar::isValidUtf8(argv[k])) {
            std::cerr << "mizwar-cli: argument " << k << " is not valid UTF-8\n";
            return kBadUsage;
        }
    }
    const std::string name = argv[1];
    if (name == "help" || name == "--help" || name == "-h") {
        printUsage(std::cout);
        return kOk;
    }
    for (const auto& c : commandRegistry()) {
        if (c.name == name) {
            CommandContext ctx{std::vector<std::string>(argv + 2, argv + argc), std::cout,
                               std::cerr};
            return c.run(ctx);
        }
    }
    std::cerr << "mizwar-cli: unknown command '" << name << "'\n";
    printUsage(std::cerr);
    return kBadUsage;
}

} // namespace

int main(int argc, char** argv) {
    holdClosedOutputs();
    return finishOutput(run(argc, argv));
}
