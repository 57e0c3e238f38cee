#pragma once

// The number a command takes as its argument (factor, divisors), read as the natural-number
// window reads a typed number: the same digits, the same limits (leading zeros not counted) and
// the same sentences when it refuses one.

#include "tools/number_analysis.h"

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>

namespace mizwar::cli {

// The number of `text` under `mode`; a number the window refuses is a Refusal with the window's
// sentence, after "mizwar-cli COMMAND: ".
NumberReading numberArgument(std::string_view command, const std::string& text,
                             NumberAnalysisMode mode);

// Adds the argument N to `app`, read into `into` as written.
CLI::Option* addNumberArgument(CLI::App& app, std::string& into, const std::string& description);

} // namespace mizwar::cli
