// mizwar-cli help [COMMAND]: the help of the program, or of one command (as COMMAND --help).

#include "command.h"
#include "command_line.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

CommandRun defineHelp(CLI::App& app) {
    auto name = std::make_shared<std::string>();
    std::vector<std::string> names;
    for (const Command& c : commandRegistry())
        names.push_back(c.name);
    std::sort(names.begin(), names.end());
    std::string shown;
    for (const std::string& n : names)
        shown += (shown.empty() ? "" : "|") + n;
    app.add_option("COMMAND", *name, "the command whose options are wanted")
        ->type_name(shown)
        ->check(oneOf(names));
    const CLI::App& program = *app.get_parent();
    return [name, &program](CommandContext& ctx) {
        if (name->empty()) {
            ctx.out << programHelp(program);
            return kOk;
        }
        for (const Command& c : commandRegistry())
            if (c.name == *name) {
                ctx.out << commandHelp(*program.get_subcommand(c.name), c);
                return kOk;
            }
        return kOk; // not reached: the name was checked against the list
    };
}

const CommandRegistration registration{
    {"help", "the commands, or one command's options", "mizwar-cli help search", defineHelp}};

} // namespace
} // namespace mizwar::cli
