// mizwar-cli binary NUMERAL: the exact binary form of a decimal numeral of any length.

#include "base/long_numeral.h"
#include "command.h"
#include "output_options.h"
#include "verse_spec.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

namespace mizwar::cli {
namespace {

// Filled by CLI11 while the command line is read, then passed whole to runBinary.
struct BinaryRequest {
    std::string numeral;
    OutputOptions output;
};

int runBinary(CommandContext& ctx, const BinaryRequest& request) {
    // An empty result, for a numeral with anything but digits, is bad usage: exit 2, the sentence
    // on stderr and nothing on stdout.
    const auto bits = numeralToBinary(request.numeral);
    if (!bits) {
        ctx.err << "mizwar-cli binary: العدد يُكتب بالأرقام من 0 إلى 9 وحدها، دون إشارة أو فواصل\n";
        return kBadUsage;
    }
    if (!request.output.json) {
        ctx.out << *bits << "\n";
        return kOk;
    }
    // The numeral is echoed without leading zeros, and ones counts the '1' characters, so if 18
    // gives 10010, then bits is 5 and ones is 2.
    writeJson(ctx.out, {{"numeral", withoutLeadingZeros(request.numeral)},
                        {"binary", *bits},
                        {"bits", bits->size()},
                        {"ones", std::count(bits->begin(), bits->end(), '1')}});
    return kOk;
}

CommandRun defineBinary(CLI::App& app) {
    // Shared so the request outlives this function: CLI11 writes into it while parsing, and the
    // run returned by runWith reads it later.
    auto request = std::make_shared<BinaryRequest>();
    app.add_option("NUMERAL", request->numeral, "a decimal numeral, digits 0 to 9 only, any length")
        ->required()
        ->check(notEmptyCheck());
    addOutputOptions(app, request->output);
    return runWith(request, runBinary);
}

const CommandRegistration registration{{"binary", "the exact binary form of a decimal numeral",
                                        "mizwar-cli binary 18446744073709551616", defineBinary}};

} // namespace
} // namespace mizwar::cli
