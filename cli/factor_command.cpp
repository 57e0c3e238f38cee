// mizwar-cli factor N: the prime factors of N joined by full stops, as every count of the program
// shows them, answering N as the factorisation of the natural-number window does (0 and 1, a
// number beyond 9,223,372,036,854,775,807, a text that is not digits: the window's sentence).

#include "base/utf.h"
#include "command.h"
#include "counting/number_text.h"
#include "number_argument.h"
#include "output_options.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace mizwar::cli {
namespace {

struct FactorRequest {
    std::string number;
    OutputOptions output;
};

int runFactor(CommandContext& ctx, const FactorRequest& request) {
    const std::int64_t n =
        *numberArgument("factor", request.number, NumberAnalysisMode::Factors).value;
    const std::string factors = utf16ToUtf8(PrimeFactorString(n));
    if (request.output.json)
        writeJson(ctx.out, {{"n", n}, {"factors", factors}});
    else
        ctx.out << factors << "\n";
    return kOk;
}

CommandRun defineFactor(CLI::App& app) {
    auto request = std::make_shared<FactorRequest>();
    addNumberArgument(app, request->number,
                      "a natural number from 2 to 9223372036854775807, in ASCII or Arabic-Indic "
                      "digits");
    addOutputOptions(app, request->output);
    return runWith(request, runFactor);
}

const CommandRegistration registration{{"factor",
                                        "the prime factors of N in dotted notation (12: 2.2.3)",
                                        "mizwar-cli factor 360", defineFactor}};

} // namespace
} // namespace mizwar::cli
