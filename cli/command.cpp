/*
 * Holds the shared command registry and builds refusals; each form ends as a vector of lines, and
 * the first line also becomes the runtime_error message.
 */
#include "command.h"

#include "base/utf.h"

#include <utility>

namespace mizwar::cli {

namespace {

std::string firstLine(const std::vector<std::string>& lines) {
    return lines.empty() ? std::string() : lines.front();
}

} // namespace

// A function-local static, so registrations made from any file find it built.
std::vector<Command>& commandRegistry() {
    static std::vector<Command> registry;
    return registry;
}

Refusal::Refusal(std::vector<std::string> given)
    : std::runtime_error(firstLine(given)), lines(std::move(given)) {}

Refusal::Refusal(std::u16string_view sentence)
    : Refusal(std::vector<std::string>{utf16ToUtf8(sentence)}) {}

Refusal::Refusal(std::string_view command, std::u16string_view sentence)
    : Refusal(std::vector<std::string>{"mizwar-cli " + std::string(command) + ": " +
                                       utf16ToUtf8(sentence)}) {}

} // namespace mizwar::cli
