// mizwar-cli binary NUMERAL [--json]
// Prints the exact binary form of a decimal numeral of any length.

#include "command.h"
#include "base/long_numeral.h"

#include <algorithm>
#include <ostream>

namespace mizwar::cli {
namespace {

constexpr const char* kUsage = "binary NUMERAL [--json]   exact binary form of a decimal numeral";

int runBinary(CommandContext& ctx) {
    bool json = false;
    const std::string* numeral = nullptr;
    for (const auto& a : ctx.args) {
        if (a == "--json") {
            json = true;
        } else if (numeral == nullptr && !(a.size() > 1 && a.starts_with("--"))) {
            numeral = &a;
        } else {
            ctx.err << "mizwar-cli: " << kUsage << "\n";
            return kBadUsage;
        }
    }
    if (numeral == nullptr) {
        ctx.err << "mizwar-cli: " << kUsage << "\n";
        return kBadUsage;
    }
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
