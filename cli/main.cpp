#include "command.h"

#include <algorithm>
#include <iostream>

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

} // namespace

int main(int argc, char** argv) {
    using namespace mizwar::cli;
    if (argc < 2) {
        printUsage(std::cerr);
        return kBadUsage;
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
