#pragma once

// The corpus options, taken by every command that reads the text:
//   --rendering 1..6   --waw merged|separated   --basmala   --ma 1|2|3

#include "corpus/corpus_store.h"

#include <CLI/CLI.hpp>

namespace mizwar::cli {

void addCorpusOptions(CLI::App& app, CorpusOptions& options);

// Checks the options as a whole (the interrogative-ma modes exist only outside the standard
// orthography); throws UsageError when they do not go together.
void checkCorpusOptions(const CorpusOptions& options);

} // namespace mizwar::cli
