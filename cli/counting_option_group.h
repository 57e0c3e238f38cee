#pragma once

// The counting options, taken by the commands that count letters:
//   the letter keys      --alphabet hija|abjad|separated|kubar  --nabra yaa|alef|none
//                        --hamza-as-hamza  --dagger-alef-mark
//   where a command takes them:
//   the letter box       --marks
//   the chosen letters   --chosen LETTERS  --once
//   the column measure   --measure letters|distinct|marks|dots|sum|luminous

#include "counting/counting_options.h"

#include <CLI/CLI.hpp>
#include <optional>

namespace mizwar::cli {

// The options of the group a command takes.
struct CountingParts {
    bool hamzaAndDagger =
        true;             // --hamza-as-hamza, --dagger-alef-mark (beside the alphabet and Nabra)
    bool marks = false;   // --marks
    bool once = false;    // --once
    bool chosen = false;  // --chosen
    bool measure = false; // --measure
};

struct CountingInput {
    CountingOptions chosen;
    std::optional<AlphabetMode> alphabet;
    std::optional<NabraMode> nabra;

    // The options read, for a text of `rendering` (which decides where an alef maqsura is a
    // Nabra). The Nabra and the alphabet are chosen as the menu commands choose them, so
    // `--alphabet kubar` keeps the Nabra counted as alef maqsura.
    CountingOptions options(char16_t rendering) const;
};

void addCountingOptions(CLI::App& app, CountingInput& input, CountingParts parts);

} // namespace mizwar::cli
