// mizwar-cli binary NUMERAL [--json]
// Prints the exact binary form of a decimal numeral of any length.

#include "base/long_numeral.h"
#include "command.h"

#include <algorithm>
#include <ostream>

namespace mizwar::cli {
namespace {

constexpr const char* kUsage = "binary NUMERAL [--json]   exact binary form of a decimal numeral";

int runBinary(CommandContext& ctx) {
    const std::optional<NumberCommandLine> line = readNumberCommandLine(ctx, kUsage);
    if (!line)
        return kBadUsage;
    const bool json = line->json;
    const std::string* numeral = &line->number;
    const auto bits = numeralToBinary(*numeral);
    if (!bits) {
        ctx.err << "mizwar-cli binary: العدد يُكتب بالأرقام من 0 إلى 9 وحدها، دون إشارة أو فواصل\n";
        return kBadUsage;
    }
    if (json) {
        const auto ones = std::count(bits->begin(), bits->end(), '1');
        // Digits only on both sides, so nothing needs escaping.
        ctx.out << "{\"numeral\":\"" << withoutLeadingZeros(*numeral) << "\",\"binary\":\"" << *bits
                << "\",\"bits\":" << bits->size() << ",\"ones\":" << ones << "}\n";
    } else {
        ctx.out << *bits << "\n";
    }
    return kOk;
}

const CommandRegistration registration{Command{"binary", kUsage, runBinary}};

} // namespace
} // namespace mizwar::cli
