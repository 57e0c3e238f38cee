#pragma once

// One run of mizwar-cli over a list of arguments: the command line read with CLI11 (one
// subcommand per registered command), the command run, and every way a run can end turned into
// one of the exit codes of command.h. The program itself and the Python module run commands
// through it, so both read the same options and write the same documents.

#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {

// `args` are the arguments after the program's name. The command's output goes to `out`, its
// refusals, notices and usage errors to `err`.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace mizwar::cli
