// mizwar-cli divisors N [--json]
// Prints every divisor of N in ascending order, in the sentence of the natural-number window, or
// as JSON. The window's limit (at most 11 digits) and its sentences apply.

#include "base/utf.h"
#include "command.h"
#include "counting/divisors.h"
#include "tools/number_analysis.h"

#include <cstdint>
#include <optional>
#include <ostream>

namespace mizwar::cli {
namespace {

constexpr const char* kUsage = "divisors N [--json]   all divisors of N (at most 11 digits)";

int refuse(CommandContext& ctx, std::u16string_view sentence) {
    ctx.err << "mizwar-cli divisors: " << utf16ToUtf8(sentence) << "\n";
    return kRefused;
}

int runDivisors(CommandContext& ctx) {
    const std::optional<NumberCommandLine> line = readNumberCommandLine(ctx, kUsage);
    if (!line)
        return kBadUsage;
    const bool json = line->json;
    const std::string* number = &line->number;
    const std::optional<std::u16string> digits = TypedDigits(utf8ToUtf16(*number));
    if (!digits)
        return refuse(ctx, kNotDigits);
    const NumberAnalysisModeTexts& texts = ModeTexts(NumberAnalysisMode::Divisors);
    const std::optional<std::int64_t> n = NumberUnderLimit(*digits, NumberAnalysisMode::Divisors);
    if (!n)
        return refuse(ctx, texts.limitMessage);
    // Every natural number divides 0: there is no list to print.
    if (*n == 0)
        return refuse(ctx, kDivisorsOfZero);
    if (!json) {
        ctx.out << utf16ToUtf8(DivisorsSentence(*digits, *n)) << "\n";
        return kOk;
    }
    const std::vector<std::int64_t> divisors = Divisors(*n);
    ctx.out << "{\"n\":" << *n << ",\"count\":" << divisors.size() << ",\"divisors\":[";
    for (std::size_t i = 0; i < divisors.size(); ++i)
        ctx.out << (i == 0 ? "" : ",") << divisors[i];
    ctx.out << "]}\n";
    return kOk;
}

const CommandRegistration registration{Command{"divisors", kUsage, runDivisors}};

} // namespace
} // namespace mizwar::cli
