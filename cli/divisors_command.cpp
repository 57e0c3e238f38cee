// mizwar-cli divisors N: every divisor of N in ascending order, in the sentence of the
// natural-number window. The window's limit (at most 11 digits, leading zeros not counted) and its
// sentences apply.

#include "base/utf.h"
#include "command.h"
#include "counting/divisors.h"
#include "number_argument.h"
#include "output_options.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace mizwar::cli {
namespace {

struct DivisorsRequest {
    std::string number;
    OutputOptions output;
};

int runDivisors(CommandContext& ctx, const DivisorsRequest& request) {
    const NumberReading number =
        numberArgument("divisors", request.number, NumberAnalysisMode::Divisors);
    const std::int64_t n = *number.value;
    if (!request.output.json) {
        ctx.out << utf16ToUtf8(DivisorsSentence(number.digits, n)) << "\n";
        return kOk;
    }
    const std::vector<std::int64_t> divisors = Divisors(n);
    writeJson(ctx.out, {{"n", n}, {"count", divisors.size()}, {"divisors", divisors}});
    return kOk;
}

CommandRun defineDivisors(CLI::App& app) {
    auto request = std::make_shared<DivisorsRequest>();
    addNumberArgument(app, request->number,
                      "a natural number of at most 11 digits (leading zeros not counted)");
    addOutputOptions(app, request->output);
    return runWith(request, runDivisors);
}

const CommandRegistration registration{{"divisors", "all divisors of N (at most 11 digits)",
                                        "mizwar-cli divisors 12 --json", defineDivisors}};

} // namespace
} // namespace mizwar::cli
