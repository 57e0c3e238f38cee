#pragma once

// The output options: --json (one JSON document instead of tab-separated lines) and, where a
// command times its work, --timing; and the one way a JSON document is written.

#include "command_line.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <ostream>

namespace mizwar::cli {

// Keys stay in the order they are set, as scripts and the documented examples show them.
using Json = nlohmann::ordered_json;

struct OutputOptions {
    bool json = false;
    bool timing = false;
};

inline void addOutputOptions(CLI::App& app, OutputOptions& options, bool timing = false) {
    addFlag(app, "--json", options.json, "one JSON document (UTF-8) instead of tab-separated lines")
        ->group(kOutputGroup);
    if (timing)
        addFlag(app, "--timing", options.timing,
                "two lines on stderr: the time until the text was ready, and the time of the work")
            ->group(kOutputGroup);
}

// Writes `doc` on one line. Text that is not UTF-8 (a file name from the system) is written with
// replacement characters, so the output is always valid UTF-8.
void writeJson(std::ostream& out, const Json& doc);

} // namespace mizwar::cli
