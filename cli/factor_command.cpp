// mizwar-cli factor N [--json]
// Prints the prime factors of N joined by full stops, as every count of the program shows them.

#include "base/utf.h"
#include "command.h"
#include "counting/number_text.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>

namespace mizwar::cli {
namespace {

constexpr const char* kUsage =
    "factor N [--json]   prime factors of N in dotted notation (12: 2.2.3)";

// A whole number in ASCII or Arabic-Indic digits, with an optional leading minus sign; nothing
// when it is not one or lies outside the 64-bit range.
std::optional<std::int64_t> parseWholeNumber(const std::string& arg) {
    const std::u16string text = utf8ToUtf16(arg);
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == u'-';
    if (negative)
        i = 1;
    if (i == text.size())
        return std::nullopt;
    // Accumulated as a negative number, whose range reaches one further than the positive one.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t n = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= 0x0660 && c <= 0x0669)
            digit = c - 0x0660;
        else if (c >= 0x06F0 && c <= 0x06F9)
            digit = c - 0x06F0;
        else
            return std::nullopt;
        if (n < (kMin + digit) / 10)
            return std::nullopt;
        n = n * 10 - digit;
    }
    if (!negative) {
        if (n == kMin)
            return std::nullopt;
        n = -n;
    }
    return n;
}

int runFactor(CommandContext& ctx) {
    const std::optional<NumberCommandLine> line = readNumberCommandLine(ctx, kUsage);
    if (!line)
        return kBadUsage;
    const bool json = line->json;
    const std::string* number = &line->number;
    const auto n = parseWholeNumber(*number);
    if (!n) {
        ctx.err << "mizwar-cli factor: اكتب عددا صحيحا بالأرقام وحدها، لا يتجاوز "
                   "9223372036854775807\n";
        return kBadUsage;
    }
    const std::string factors = utf16ToUtf8(PrimeFactorString(*n));
    if (json)
        ctx.out << "{\"n\":" << *n << ",\"factors\":\"" << factors << "\"}\n";
    else
        ctx.out << factors << "\n";
    return kOk;
}

const CommandRegistration registration{Command{"factor", kUsage, runFactor}};

} // namespace
} // namespace mizwar::cli
