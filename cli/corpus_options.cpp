/*
 * Registers the four corpus options on a command, checks them as a whole, and lets a thread reuse
 * a text that is already built instead of building it again. PreparedCorpus points a thread-local
 * pointer at a store and puts the previous pointer back when it is destroyed, so instances nest in
 * stack order. corpusFor copies that store only when its corpus options match and its counting
 * options match once the rendering is folded in; otherwise it builds a new store from the embedded
 * data.
 */
#include "corpus_options.h"

#include "command.h"
#include "command_line.h"

#include <utility>

namespace mizwar::cli {

namespace {

constexpr std::pair<const char*, TextRendering> kRenderings[] = {
    {"1", TextRendering::FirstScript}, {"2", TextRendering::FirstScriptDotless},
    {"3", TextRendering::Uthmani},     {"4", TextRendering::UthmaniWithoutMarks},
    {"5", TextRendering::Standard},    {"6", TextRendering::StandardWithoutMarks},
};
constexpr std::pair<const char*, WawMode> kWaws[] = {
    {"merged", WawMode::Merged},
    {"separated", WawMode::Separated},
};
constexpr std::pair<const char*, InterrogativeMaMode> kMas[] = {
    {"1", InterrogativeMaMode::Joined},
    {"2", InterrogativeMaMode::Separated},
    {"3", InterrogativeMaMode::AsStored},
};

// Set and restored only by PreparedCorpus; it is null when none is alive on this thread.
thread_local const CorpusStore* preparedCorpus = nullptr;

} // namespace

CorpusStore corpusFor(const CorpusOptions& options, const CountingOptions& counting) {
    if (preparedCorpus && preparedCorpus->options() == options) {
        // The store keeps the rendering of its counting options in step with its own.
        CountingOptions wanted = counting;
        // The rendering code of the requested text is put in before comparing, because the
        // caller's counting options may carry a different rendering than the store does.
        wanted.rendering = renderingCode(options.rendering);
        if (preparedCorpus->countingOptions() == wanted)
            return *preparedCorpus;
    }
    return CorpusStore::fromEmbeddedData(options, counting);
}

// Keeps the pointer it replaces, so nested instances restore it in reverse order.
PreparedCorpus::PreparedCorpus(const CorpusStore& store) : before_(preparedCorpus) {
    preparedCorpus = &store;
}

PreparedCorpus::~PreparedCorpus() {
    preparedCorpus = before_;
}

void addCorpusOptions(CLI::App& app, CorpusOptions& options) {
    addChoice(app, "--rendering", options.rendering, kRenderings,
              "the text: 1 first script, 2 first script dotless, 3 Uthmani, 4 Uthmani without "
              "marks, 5 standard orthography, 6 standard without marks",
              "3", "1..6")
        ->group(kCorpusGroup);
    addChoice(app, "--waw", options.waw, kWaws,
              "the conjunction waw joined to the next word, or a word of its own", "merged")
        ->group(kCorpusGroup);
    addFlag(app, "--basmala", options.basmala, "the basmala as the first verse of each surah")
        ->group(kCorpusGroup);
    addChoice(app, "--ma", options.interrogativeMa, kMas,
              "the interrogative ma: 1 joined to the next word, 2 separated, 3 as stored "
              "(1 and 2 with renderings 1 to 4)",
              "3", "1|2|3")
        ->group(kCorpusGroup);
}

void checkCorpusOptions(const CorpusOptions& options) {
    // With the standard orthography only --ma 3 passes; --ma 1 and 2 are refused, while renderings
    // 1 to 4 accept all three.
    if (isStandardOrthography(options.rendering) &&
        options.interrogativeMa != InterrogativeMaMode::AsStored)
        throw UsageError("--ma 1 and --ma 2 apply to renderings 1 to 4 only");
}

} // namespace mizwar::cli
