// The command line of mizwar-cli read and run: see command_runner.h.

#include "command_runner.h"

#include "base/build_info.h"
#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "corpus/data_report.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>
#include <string>

namespace mizwar::cli {

namespace {

// The program's version and the versions of the sources its text was made from (the line of the
// carried data report that names them).
std::string versionText() {
    std::string text = "mizwar-cli " + utf16ToUtf8(programVersion()) + "\n";
    const std::string_view report = dataReportText();
    const auto at = report.find("Sources: ");
    if (at != std::string_view::npos)
        text += std::string(report.substr(at, report.find('\n', at) - at)) + "\n";
    return text;
}

const std::string kProgramUsage = "usage: mizwar-cli COMMAND [ARGS]   (mizwar-cli --help lists the "
                                  "commands)";

} // namespace

int runCommandLine(const std::vector<std::string>& given, std::ostream& out, std::ostream& err) {
    // Every argument is text the engine reads as UTF-8; bytes that are not UTF-8 could only be
    // guessed at, and would make the JSON output invalid.
    for (std::size_t k = 0; k < given.size(); ++k) {
        if (!isValidUtf8(given[k])) {
            err << "mizwar-cli: argument " << k + 1 << " is not valid UTF-8\n";
            return kBadUsage;
        }
    }
    if (given.empty()) {
        err << kProgramUsage << "\n";
        return kBadUsage;
    }

    CLI::App program("mizwar-cli", "mizwar-cli");
    program.require_subcommand(0, 1);
    program.option_defaults()->disable_flag_override();
    program.option_defaults()->group("options");
    bool version = false;
    program.add_flag("--version", version, "the version, and the versions of the text's sources");
    program.set_help_flag("-h,--help", "the commands; COMMAND --help gives a command's options");

    std::map<const CLI::App*, const Command*> definitions;
    std::map<const CLI::App*, CommandRun> runs;
    for (const Command& c : commandRegistry()) {
        CLI::App* sub = program.add_subcommand(c.name, c.summary);
        sub->set_help_flag("-h,--help", "this help");
        runs[sub] = c.define(*sub);
        definitions[sub] = &c;
    }

    const auto usageError = [&](const CLI::App* command, const std::string& why) {
        if (command && definitions.count(command))
            err << "mizwar-cli " << command->get_name() << ": " << why
                << "\nusage: " << usageLine(*command) << "\n";
        else
            err << "mizwar-cli: " << why << "\n" << kProgramUsage << "\n";
        return kBadUsage;
    };

    // A refusal leaves a command by one way: its lines on stderr, nothing more on stdout.
    const auto refused = [&err](const Refusal& refusal) {
        for (const std::string& line : refusal.lines)
            err << line << "\n";
        return kRefused;
    };

    std::vector<std::string> args(given);
    std::reverse(args.begin(), args.end()); // CLI11 reads a reversed list
    const CLI::App* chosen = nullptr;
    try {
        program.parse(args);
    } catch (const CLI::CallForHelp&) {
        const auto parsed = program.get_subcommands();
        if (parsed.empty())
            out << programHelp(program);
        else
            out << commandHelp(*parsed.front(), *definitions.at(parsed.front()));
        return kOk;
    } catch (const CLI::ParseError& e) {
        const auto parsed = program.get_subcommands();
        const CLI::App* failed = parsed.empty() ? &program : parsed.front();
        return usageError(failed == &program ? nullptr : failed, errorLine(e, *failed));
    }
    const auto parsed = program.get_subcommands();
    if (parsed.empty()) {
        if (version) {
            out << versionText();
            return kOk;
        }
        return usageError(nullptr, "no command given");
    }
    chosen = parsed.front();
    CommandContext ctx{out, err};
    try {
        return runs.at(chosen)(ctx);
    } catch (const UsageError& e) {
        return usageError(chosen, e.what());
    } catch (const Refusal& refusal) {
        return refused(refusal);
    }
}

} // namespace mizwar::cli
