// mizwar-cli count: every counting primitive of a text as "name<TAB>value<TAB>prime factors".

#include "base/utf.h"
#include "command.h"
#include "counting/counting_primitives.h"
#include "counting/number_text.h"
#include "output_options.h"
#include "text_target.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

// One output row: the name of a counting primitive and its value for the text.
struct CountRow {
    std::string name;
    std::int64_t value;
};

// Computes every row in one fixed order, which the text and JSON outputs both keep. The luminous
// count is taken once; its distinct folded letters are then counted again to give the distinct
// luminous row.
std::vector<CountRow> countRows(std::u16string_view text, const CountingOptions& o) {
    const LuminousCount luminous = CountLuminousLetters(text);
    return {
        {"CountLetters", CountLetters(text, o)},
        {"CountLettersPlain", CountLettersPlain(text)},
        {"CountDistinctLetters", CountDistinctLetters(text, o)},
        {"CountWords", CountWords(text)},
        {"CountWordsBySpaces", CountWordsBySpaces(text)},
        {"CountDiacritics", CountDiacritics(text, o)},
        {"CountDots", CountDots(text, o)},
        {"CountDottedLetters", CountDottedLetters(text, o)},
        {"CountUndottedLetters", CountUndottedLetters(text, o)},
        {"CountSunLetters", CountSunLetters(text)},
        {"CountMoonLetters", CountMoonLetters(text, o)},
        {"CountDistinctSunLetters", CountDistinctSunLetters(text)},
        {"CountLuminousLetters", luminous.count},
        {"CountDistinctLuminousLetters", CountLuminousLetters(luminous.distinctFolded).count},
        {"jam3_hor", CountChosenLetters(text, o.chosenLetters, o)},
        {"ColumnMeasure", ColumnMeasure(text, o)},
    };
}

// Filled by the option parser and shared with the run, which reads it after parsing.
struct CountRequest {
    CountedText counted;
    OutputOptions output;
};

int runCount(CommandContext& ctx, const CountRequest& request) {
    // The options are read once, and the same options pick the text and drive every count, so a
    // choice such as the rendering affects both.
    const CountingOptions o = request.counted.options();
    const std::u16string text = request.counted.text(o);
    const auto rows = countRows(text, o);
    // The text form writes one line per row: the name, the value and its prime factor string,
    // separated by tabs.
    if (!request.output.json) {
        for (const auto& r : rows)
            ctx.out << r.name << '\t' << r.value << '\t' << utf16ToUtf8(PrimeFactorString(r.value))
                    << '\n';
        return kOk;
    }
    // The JSON form carries the counted text beside the rows, which stay in the same order as in
    // the text form.
    Json counts = Json::array();
    for (const auto& r : rows)
        counts.push_back({{"name", r.name},
                          {"value", r.value},
                          {"factors", utf16ToUtf8(PrimeFactorString(r.value))}});
    writeJson(ctx.out, {{"text", utf16ToUtf8(text)}, {"counts", counts}});
    return kOk;
}

CommandRun defineCount(CLI::App& app) {
    auto request = std::make_shared<CountRequest>();
    // This command takes the marks, once, chosen and measure options; hamzaAndDagger keeps its
    // default of true.
    addCountedText(app, request->counted,
                   {.marks = true, .once = true, .chosen = true, .measure = true});
    addOutputOptions(app, request->output);
    return runWith(request, runCount);
}

const CommandRegistration registration{{"count", "every count of a text with its prime factors",
                                        "mizwar-cli count --surah 112 --alphabet abjad",
                                        defineCount}};

} // namespace
} // namespace mizwar::cli
