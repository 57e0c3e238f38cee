// mizwar-cli divisors N: every divisor of N in ascending order, in the sentence of the
// natural-number window. The window's limit (at most 11 digits) and its sentences apply.

#include "base/utf.h"
#include "command.h"
#include "counting/divisors.h"
#include "output_options.h"
#include "tools/number_analysis.h"
#include "verse_spec.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace mizwar::cli {
namespace {

struct DivisorsRequest {
    std::string number;
    OutputOptions output;
};

int refuse(CommandContext& ctx, std::u16string_view sentence) {
    ctx.err << "mizwar-cli divisors: " << utf16ToUtf8(sentence) << "\n";
    return kRefused;
}

int runDivisors(CommandContext& ctx, const DivisorsRequest& request) {
    const std::optional<std::u16string> digits = TypedDigits(utf8ToUtf16(request.number));
    if (!digits)
        return refuse(ctx, kNotDigits);
    const NumberAnalysisModeTexts& texts = ModeTexts(NumberAnalysisMode::Divisors);
    const std::optional<std::int64_t> n = NumberUnderLimit(*digits, NumberAnalysisMode::Divisors);
    if (!n)
        return refuse(ctx, texts.limitMessage);
    // Every natural number divides 0: there is no list to print.
    if (*n == 0)
        return refuse(ctx, kDivisorsOfZero);
    if (!request.output.json) {
        ctx.out << utf16ToUtf8(DivisorsSentence(*digits, *n)) << "\n";
        return kOk;
    }
    const std::vector<std::int64_t> divisors = Divisors(*n);
    writeJson(ctx.out, {{"n", *n}, {"count", divisors.size()}, {"divisors", divisors}});
    return kOk;
}

CommandRun defineDivisors(CLI::App& app) {
    auto request = std::make_shared<DivisorsRequest>();
    app.add_option("N", request->number, "a natural number of at most 11 digits")
        ->required()
        ->check(notEmptyCheck());
    addOutputOptions(app, request->output);
    return runWith(request, runDivisors);
}

const CommandRegistration registration{{"divisors", "all divisors of N (at most 11 digits)",
                                        "mizwar-cli divisors 12 --json", defineDivisors}};

} // namespace
} // namespace mizwar::cli
