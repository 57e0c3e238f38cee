#include "number_argument.h"

#include "base/utf.h"
#include "command.h"
#include "verse_spec.h"

namespace mizwar::cli {

NumberReading numberArgument(std::string_view command, const std::string& text,
                             NumberAnalysisMode mode) {
    NumberReading reading = ReadNumber(utf8ToUtf16(text), mode);
    if (!reading.value)
        throw Refusal(command, reading.refusal);
    return reading;
}

CLI::Option* addNumberArgument(CLI::App& app, std::string& into, const std::string& description) {
    // An empty argument is a wrong command line; any other text is the window's to judge.
    return app.add_option("N", into, description)->required()->check(notEmptyCheck());
}

} // namespace mizwar::cli
