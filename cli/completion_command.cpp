// mizwar-cli completion bash: a bash completion script made from the same model of commands and
// options that reads the command line (installed with the program).

#include "command.h"
#include "command_line.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

// Joins the items with one space between them and none at either end, so {"a", "b"} gives "a b"
// and an empty list gives an empty string.
std::string words(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& w : list)
        out += (out.empty() ? "" : " ") + w;
    return out;
}

// The part of the script for one command: the values after an option that takes one, else the
// command's options (or the values of its argument).
void writeCommand(std::ostream& out, const CLI::App& command) {
    // options collects this command's option names for the catch-all arm; argumentValues holds the
    // completions of its positional argument, which are offered before the options.
    std::vector<std::string> options, argumentValues;
    // Opens the bash branch for this command, keyed by its name, and inside it a case on the
    // previous word, so an option that takes a value completes that value.
    out << "    " << command.get_name() << ")\n        case \"$prev\" in\n";
    for (const CLI::Option* o : command.get_options()) {
        // The help option is left out here and "--help" is appended once after the loop, so it is
        // not listed twice.
        if (o == command.get_help_ptr())
            continue;
        if (o->get_positional()) {
            // A positional argument gets no case arm; its values go to the catch-all arm, and with
            // several positionals each assignment replaces the one before.
            argumentValues = completionValues(*o);
            continue;
        }
        options.push_back(optionName(*o));
        // A flag takes no value, so it only joins the option list and gets no arm; after a flag
        // the catch-all arm offers options again.
        if (o->get_type_size_max() == 0)
            continue;
        const std::vector<std::string> values = completionValues(*o);
        out << "        " << optionName(*o) << ") ";
        // Offers the listed values when there are any, file names for a FILE-typed option, and
        // nothing otherwise, so a free value is typed by hand.
        if (!values.empty())
            out << "COMPREPLY=($(compgen -W \"" << words(values) << "\" -- \"$cur\")) ;;\n";
        else if (o->get_type_name() == "FILE")
            out << "COMPREPLY=($(compgen -f -- \"$cur\")) ;;\n";
        else
            out << "COMPREPLY=() ;;\n";
    }
    options.push_back("--help");
    // The catch-all arm lists argument values first and options after; for this completion command
    // that gives "bash --help".
    argumentValues.insert(argumentValues.end(), options.begin(), options.end());
    out << "        *) COMPREPLY=($(compgen -W \"" << words(argumentValues)
        << "\" -- \"$cur\")) ;;\n        esac ;;\n";
}

int writeBash(CommandContext& ctx, const CLI::App& program) {
    // Takes every subcommand and sorts them by name, so the script lists commands in a fixed
    // order.
    std::vector<const CLI::App*> commands = program.get_subcommands({});
    std::sort(commands.begin(), commands.end(),
              [](const CLI::App* a, const CLI::App* b) { return a->get_name() < b->get_name(); });
    std::vector<std::string> names;
    for (const CLI::App* c : commands)
        names.push_back(c->get_name());
    // The first word completes to a command name or to one of the two top-level options.
    names.insert(names.end(), {"--help", "--version"});
    std::ostream& out = ctx.out;
    out << "# bash completion of mizwar-cli, written by \"mizwar-cli completion bash\"\n"
           "_mizwar_cli() {\n"
           "    local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
           "    if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
           "        COMPREPLY=($(compgen -W \""
        << words(names)
        << "\" -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    case \"${COMP_WORDS[1]}\" in\n";
    // Each command gets its own branch in the case on the first word.
    for (const CLI::App* c : commands)
        writeCommand(out, *c);
    // Any other first word, such as --help, completes to nothing.
    out << "    *) COMPREPLY=() ;;\n"
           "    esac\n"
           "}\n"
           "complete -F _mizwar_cli mizwar-cli\n";
    return kOk;
}

CommandRun defineCompletion(CLI::App& app) {
    app.add_option("SHELL", "the shell the script is for")
        ->required()
        ->type_name("bash")
        ->check(oneOf({"bash"}));
    // The parent app is the program whose commands the script describes; the run captures it by
    // reference, so it must still exist when the run is called.
    const CLI::App& program = *app.get_parent();
    return [&program](CommandContext& ctx) { return writeBash(ctx, program); };
}

const CommandRegistration registration{{"completion", "a shell completion script for mizwar-cli",
                                        "source <(mizwar-cli completion bash)", defineCompletion}};

} // namespace
} // namespace mizwar::cli
