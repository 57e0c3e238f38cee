#pragma once

// The counting options of the commands that count letters, read in one place:
//   the letter keys      --alphabet hija|abjad|separated|kubar  --nabra yaa|alef|none
//                        --hamza-as-hamza  --dagger-alef-mark
//   where a command takes them:
//   the letter box       --marks
//   the chosen letters   --chosen LETTERS  --once
//   the column measure   --measure letters|distinct|marks|dots|sum|luminous

#include "counting/counting_options.h"
#include "option_argument.h"

#include <optional>
#include <string>

namespace mizwar::cli {

inline constexpr const char* kLetterKeyOptionsUsage =
    "[--alphabet hija|abjad|separated|kubar] [--nabra yaa|alef|none] [--hamza-as-hamza]"
    " [--dagger-alef-mark]";

class CountingOptionReader {
public:
    // The options a command takes besides the letter keys, which every one of them takes.
    struct Accepts {
        bool marks = false;   // --marks
        bool once = false;    // --once
        bool chosen = false;  // --chosen
        bool measure = false; // --measure
    };

    explicit CountingOptionReader(Accepts accepts) : accepts_(accepts) {}

    // Reads `option` when it is a counting option the command takes (then true; `error` says
    // what is wrong with it, or stays empty); false for any other option.
    bool take(OptionArgument& option, std::string& error);

    // The options read, for a text of `rendering` (which decides where an alef maqsura is a
    // Nabra). The Nabra and the alphabet are chosen as the menu commands choose them, so
    // `OneOfTheGreatest` keeps the Nabra counted as alef maqsura.
    CountingOptions options(char16_t rendering) const;

private:
    Accepts accepts_;
    CountingOptions options_;
    std::optional<AlphabetMode> alphabet_;
    std::optional<NabraMode> nabra_;
};

} // namespace mizwar::cli
