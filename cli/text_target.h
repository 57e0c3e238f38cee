#pragma once

// What a counting command reads, given once: a typed text (--text), a verse or a range of verses
// (--verse), or a surah (--surah).

#include "corpus/corpus_store.h"
#include "counting/counting_options.h"
#include "counting_option_group.h"
#include "verse_spec.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

namespace mizwar::cli {

struct TextTarget {
    std::optional<std::string> text;
    std::optional<VerseRange> verses;
    std::optional<SurahNo> surah;
};

// `ranges`: --verse takes a range S:V-S:V too, not only one verse.
void addTextTarget(CLI::App& app, TextTarget& target, bool ranges = true);

// Throws UsageError unless exactly one of the three was given.
void checkTextTarget(const TextTarget& target);

// The text: as typed, the surah's text, or the verses joined by one space (as the display box
// shows a selection of them), read from `corpus`.
std::u16string targetText(const TextTarget& target, const CorpusStore& corpus);
// The same, the corpus read under `corpusOptions` only when the text is not a typed one.
std::u16string targetText(const TextTarget& target, const CorpusOptions& corpusOptions,
                          const CountingOptions& counting);

// What a counting command counts: the text, and the corpus and counting options it is read and
// counted with.
struct CountedText {
    TextTarget target;
    CorpusOptions corpus;
    CountingInput counting;

    // Checks the command line (UsageError) and gives the counting options, for the rendering
    // asked for: it decides where an alef maqsura is a Nabra, for a typed text too.
    CountingOptions options() const;
    // The text, read with `options`.
    std::u16string text(const CountingOptions& options) const;
};

// `ranges` as for addTextTarget.
void addCountedText(CLI::App& app, CountedText& counted, CountingParts parts, bool ranges = true);

} // namespace mizwar::cli
