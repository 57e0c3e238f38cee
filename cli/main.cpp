// mizwar-cli: runs the command line (command_runner.h) and makes sure a script never takes a lost
// output for a finished one.

#include "command.h"
#include "command_runner.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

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

} // namespace

int main(int argc, char** argv) {
    // A reader that closes the pipe early makes a write fail (EPIPE) instead of ending the program
    // by a signal: the failure is then seen and reported as a lost output (exit 3).
    std::signal(SIGPIPE, SIG_IGN);
    holdClosedOutputs();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return finishOutput(runCommandLine(args, std::cout, std::cerr));
}
