#pragma once

// Runs the real mizwar-cli binary and collects what it printed and its exit code.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace mizwar::test {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The lines of a command's output, without their line ends.
inline std::vector<std::string> linesOf(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The tab-separated fields of one line of output.
inline std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string f; std::getline(in, f, '\t');)
        fields.push_back(f);
    return fields;
}

inline std::string slurpFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// `env` sets (or, with an empty value, unsets) environment variables for this run only.
// `stdoutTo` replaces the capture of the standard output by a shell redirection of its own
// (">/dev/full", ">&-" for a closed output); `out` then stays empty.
inline CliRun runCli(const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& env = {},
                     const std::string& stdoutTo = {}) {
    static int runs = 0;
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("mizwar_cli_run_" + std::to_string(::getpid()) + "_" + std::to_string(++runs));
    std::filesystem::create_directories(dir);
    std::string cmd;
    for (const auto& [name, value] : env)
        cmd += value.empty() ? "unset " + name + "; "
                             : "export " + name + "=" + shellQuoted(value) + "; ";
    cmd += shellQuoted(MIZWAR_CLI);
    for (const auto& a : args)
        cmd += " " + shellQuoted(a);
    cmd += stdoutTo.empty() ? " >" + shellQuoted((dir / "out").string()) : " " + stdoutTo;
    cmd += " 2>" + shellQuoted((dir / "err").string());
    const int status = std::system(cmd.c_str());
    CliRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurpFile(dir / "out"),
             slurpFile(dir / "err")};
    std::filesystem::remove_all(dir);
    return r;
}

} // namespace mizwar::test
