/*
 * Reads the counting options one OptionArgument at a time and builds CountingOptions from them.
 * take recognises an option by its name, stores a flag or value in its CountingOptions or in the
 * alphabet and Nabra optionals, and reports a bad value through error. options() then builds the
 * final options for a rendering, in the same order as the counting option group.
 */
#include "counting_option_reader.h"

#include "base/utf.h"
#include "option_words.h"

#include <utility>

namespace mizwar::cli {

namespace {

// The code measure needs a code table, which the commands do not load.
constexpr std::pair<const char*, ColumnMeasureChoice> kMeasures[] = {
    {"letters", ColumnMeasureChoice::Letters},
    {"distinct", ColumnMeasureChoice::DistinctLetters},
    {"marks", ColumnMeasureChoice::Diacritics},
    {"dots", ColumnMeasureChoice::Dots},
    {"sum", ColumnMeasureChoice::ChosenLettersSum},
    {"luminous", ColumnMeasureChoice::Luminous},
};

} // namespace

bool CountingOptionReader::take(OptionArgument& option, std::string& error) {
    const std::string& arg = option.name;
    // The two letter-key flags always match; --marks and --once match only when the command
    // accepts them, otherwise flag stays null and the name falls through to the other checks.
    bool* flag = arg == "--hamza-as-hamza"            ? &options_.hamzaAsHamza
                 : arg == "--dagger-alef-mark"        ? &options_.daggerAlefIsMark
                 : arg == "--marks" && accepts_.marks ? &options_.marksInLetterBox
                 : arg == "--once" && accepts_.once   ? &options_.chosenLettersOnce
                                                      : nullptr;
    if (flag) {
        // The flag still counts as taken when it had a value, so the caller gets an error rather
        // than an unknown option.
        if (!option.flag(*flag))
            error = arg + " takes no value";
        return true;
    }
    if (arg == "--alphabet") {
        const auto v = option.value();
        // A missing value and an unknown word both leave alphabet_ empty and set the error; a
        // repeated --alphabet replaces the earlier choice.
        alphabet_ = v ? lookUp(*v, kAlphabets) : std::nullopt;
        if (!alphabet_)
            error = "--alphabet is one of hija, abjad, separated, kubar";
    } else if (arg == "--nabra") {
        const auto v = option.value();
        nabra_ = v ? lookUp(*v, kNabras) : std::nullopt;
        if (!nabra_)
            error = "--nabra is one of yaa, alef, none";
    } else if (arg == "--chosen" && accepts_.chosen) {
        const auto v = option.value();
        // Any given value is taken as the chosen letters, converted to UTF-16; only a missing
        // value is an error.
        if (v)
            options_.chosenLetters = utf8ToUtf16(*v);
        else
            error = "--chosen needs letters";
    } else if (arg == "--measure" && accepts_.measure) {
        const auto v = option.value();
        // A missing or unknown word keeps the earlier measure and sets the error.
        const auto m = v ? lookUp(*v, kMeasures) : std::nullopt;
        if (m)
            options_.columnMeasure = *m;
        else
            error = "--measure is one of letters, distinct, marks, dots, sum, luminous";
    } else {
        // Options the command does not accept, such as --chosen without accepts_.chosen, are left
        // for the caller to handle.
        return false;
    }
    return true;
}

// Builds the result the same way as CountingInput::options: rendering first, then the Nabra mode,
// then the alphabet mode.
CountingOptions CountingOptionReader::options(char16_t rendering) const {
    CountingOptions o = options_;
    o.rendering = rendering;
    if (nabra_)
        chooseNabraMode(o, *nabra_);
    if (alphabet_)
        chooseAlphabetMode(o, *alphabet_);
    return o;
}

} // namespace mizwar::cli
