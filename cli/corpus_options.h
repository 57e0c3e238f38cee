#pragma once

// The corpus options, taken by every command that reads the text:
//   --rendering 1..6   --waw merged|separated   --basmala   --ma 1|2|3

#include "corpus/corpus_store.h"

#include <CLI/CLI.hpp>

namespace mizwar::cli {

void addCorpusOptions(CLI::App& app, CorpusOptions& options);

// The text a command reads under `options` and `counting`: built from the embedded data, or a copy
// of the text a PreparedCorpus holds on this thread when it was built under the same options.
CorpusStore corpusFor(const CorpusOptions& options, const CountingOptions& counting = {});

// While it lives, the commands run on this thread copy `store` instead of building the text again
// when they read it under its options (the Python module builds the text once and runs many
// commands over it). `store` must outlive it and not change meanwhile.
class PreparedCorpus {
public:
    explicit PreparedCorpus(const CorpusStore& store);
    ~PreparedCorpus();
    PreparedCorpus(const PreparedCorpus&) = delete;
    PreparedCorpus& operator=(const PreparedCorpus&) = delete;

private:
    const CorpusStore* before_;
};

// Checks the options as a whole (the interrogative-ma modes exist only outside the standard
// orthography); throws UsageError when they do not go together.
void checkCorpusOptions(const CorpusOptions& options);

} // namespace mizwar::cli
