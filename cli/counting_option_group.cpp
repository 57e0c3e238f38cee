/*
 * Registers the counting options on a command line and turns what was parsed into CountingOptions.
 * Flags and --chosen write straight into input.chosen, while --alphabet and --nabra go into
 * optionals that stay empty when not given. CountingInput::options then copies the chosen fields,
 * sets the rendering, and applies the Nabra mode before the alphabet mode. The CountingParts flags
 * decide which of the optional options a command shows.
 */
#include "counting_option_group.h"

#include "base/utf.h"
#include "command_line.h"

#include <string>
#include <utility>

namespace mizwar::cli {

namespace {

// Maps each --alphabet word to its mode for addChoice; the help shows hija as the default.
constexpr std::pair<const char*, AlphabetMode> kAlphabets[] = {
    {"hija", AlphabetMode::Alphabetical},
    {"abjad", AlphabetMode::Abjad},
    {"separated", AlphabetMode::AllSeparated},
    {"kubar", AlphabetMode::OneOfTheGreatest},
};
constexpr std::pair<const char*, NabraMode> kNabras[] = {
    {"yaa", NabraMode::AsYaa},
    {"alef", NabraMode::AsAlefMaqsura},
    {"none", NabraMode::NotALetter},
};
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

// The rendering is set first because both choices depend on it. The alphabet mode is applied after
// the Nabra mode, so any Nabra setting the alphabet makes is the one that stays.
CountingOptions CountingInput::options(char16_t rendering) const {
    CountingOptions o = chosen;
    o.rendering = rendering;
    // An option that was not given leaves the field as input.chosen holds it.
    if (nabra)
        chooseNabraMode(o, *nabra);
    if (alphabet)
        chooseAlphabetMode(o, *alphabet);
    return o;
}

void addCountingOptions(CLI::App& app, CountingInput& input, CountingParts parts) {
    addChoice(
        app, "--alphabet", input.alphabet, kAlphabets,
        "the letters counted: hija 29 (the hamza its own letter), abjad 28 (the hamza with "
        "the alef), separated (every written form its own letter), kubar (\"one of the greatest\", "
        "the Nabra kept as alef maqsura)",
        "hija")
        ->group(kCountingGroup);
    addChoice(app, "--nabra", input.nabra, kNabras,
              "an alef maqsura that seats a letter: counted as yaa (two dots), as alef maqsura, or "
              "not a letter",
              "alef")
        ->group(kCountingGroup);
    // This part is on by default, so every command takes these two flags unless it turns them off.
    if (parts.hamzaAndDagger) {
        addFlag(app, "--hamza-as-hamza", input.chosen.hamzaAsHamza,
                "the letters أ إ آ ئ ؤ ء counted as a hamza, and ى as an alef")
            ->group(kCountingGroup);
        addFlag(app, "--dagger-alef-mark", input.chosen.daggerAlefIsMark,
                "the dagger alef counted with the marks, not as a letter")
            ->group(kCountingGroup);
    }
    if (parts.marks)
        addFlag(app, "--marks", input.chosen.marksInLetterBox,
                "the letter box counts the marks instead of the letters")
            ->group(kCountingGroup);
    if (parts.once)
        addFlag(app, "--once", input.chosen.chosenLettersOnce,
                "the sum counts each chosen letter once")
            ->group(kCountingGroup);
    if (parts.chosen)
        app.add_option_function<std::string>(
               "--chosen",
               [&input](const std::string& letters) {
                   input.chosen.chosenLetters = utf8ToUtf16(letters);
               },
               "the chosen letters, whose occurrences the sum measure counts")
            ->type_name("LETTERS")
            ->group(kCountingGroup);
    // Writes straight into chosen.columnMeasure; the listed words leave out the code measure.
    if (parts.measure)
        addChoice(app, "--measure", input.chosen.columnMeasure, kMeasures,
                  "what a text measures: its letters, distinct letters, marks, dots, the sum of "
                  "the chosen letters, or its luminous letters",
                  "letters")
            ->group(kCountingGroup);
}

} // namespace mizwar::cli
