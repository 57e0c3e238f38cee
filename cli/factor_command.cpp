// mizwar-cli factor N: the prime factors of N joined by full stops, as every count of the program
// shows them.

#include "base/utf.h"
#include "command.h"
#include "counting/number_text.h"
#include "output_options.h"
#include "verse_spec.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace mizwar::cli {
namespace {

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

struct FactorRequest {
    std::string number;
    OutputOptions output;
};

int runFactor(CommandContext& ctx, const FactorRequest& request) {
    const auto n = parseWholeNumber(request.number);
    if (!n) {
        ctx.err << "mizwar-cli factor: اكتب عددا صحيحا بالأرقام وحدها، لا يتجاوز "
                   "9223372036854775807\n";
        return kBadUsage;
    }
    const std::string factors = utf16ToUtf8(PrimeFactorString(*n));
    if (request.output.json)
        writeJson(ctx.out, {{"n", *n}, {"factors", factors}});
    else
        ctx.out << factors << "\n";
    return kOk;
}

CommandRun defineFactor(CLI::App& app) {
    auto request = std::make_shared<FactorRequest>();
    app.add_option("N", request->number,
                   "a whole number in ASCII or Arabic-Indic digits (a negative one gives 0)")
        ->required()
        ->check(notEmptyCheck());
    addOutputOptions(app, request->output);
    return runWith(request, runFactor);
}

const CommandRegistration registration{{"factor",
                                        "the prime factors of N in dotted notation (12: 2.2.3)",
                                        "mizwar-cli factor 360", defineFactor}};

} // namespace
} // namespace mizwar::cli
