// mizwar-cli verse S:V …: the texts of the verses, one per line, in the chosen rendering and
// options.

#include "base/utf.h"
#include "command.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "output_options.h"
#include "verse_spec.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

// Filled while the command line is parsed: `verses` holds the raw positional values, one verse or
// range each.
struct VerseRequest {
    std::vector<std::string> verses;
    CorpusOptions corpus;
    OutputOptions output;
};

// Every value already passed verseRangeCheck, which accepts exactly what verseRangeOf parses, so
// the optional is dereferenced unchecked. Ranges are printed in the order given and not merged:
// "1:1-1:2 1:2" prints 1:2 twice. Each range runs from `from` to `to` inclusive.
int runVerse(CommandContext& ctx, const VerseRequest& request) {
    checkCorpusOptions(request.corpus);
    std::vector<VerseRange> ranges;
    for (const std::string& v : request.verses)
        ranges.push_back(*verseRangeOf(v));

    // The corpus is built once, after every argument is parsed, and each verse's text is read from
    // it through ActiveLine.
    const CorpusStore store = corpusFor(request.corpus);
    if (!request.output.json) {
        for (const auto& r : ranges)
            for (VerseNo v = r.from; v <= r.to; ++v)
                ctx.out << utf16ToUtf8(store.ActiveLine(v)) << "\n";
        return kOk;
    }
    const CorpusOptions& o = request.corpus;
    Json verses = Json::array();
    for (const auto& r : ranges)
        for (VerseNo v = r.from; v <= r.to; ++v)
            verses.push_back({{"verse_no", v},
                              {"surah", CorpusStore::SurahOf(v)},
                              {"verse", CorpusStore::VerseInSurah(v)},
                              {"label", utf16ToUtf8(CorpusStore::SurahLabel(v))},
                              {"text", utf16ToUtf8(store.ActiveLine(v))}});
    // The JSON records the corpus options beside the verses: the rendering and the interrogative
    // ma as one-character codes, the waw mode as "merged" or "separated" and the basmala flag.
    writeJson(ctx.out,
              {{"rendering", std::string(1, static_cast<char>(renderingCode(o.rendering)))},
               {"waw", o.waw == WawMode::Merged ? "merged" : "separated"},
               {"basmala", o.basmala},
               {"ma", std::string(1, static_cast<char>(interrogativeMaCode(o.interrogativeMa)))},
               {"verses", verses}});
    return kOk;
}

CommandRun defineVerse(CLI::App& app) {
    auto request = std::make_shared<VerseRequest>();
    // A required positional taking one or more values, each checked as a verse or a range while
    // parsing.
    app.add_option("VERSES", request->verses, "verses S:V and ranges S:V-S:V (or S:V-V)")
        ->required()
        ->check(verseRangeCheck());
    addCorpusOptions(app, request->corpus);
    addOutputOptions(app, request->output);
    return runWith(request, runVerse);
}

const CommandRegistration registration{{"verse", "the texts of verses, one per line",
                                        "mizwar-cli verse 112:1-112:4 --rendering 6", defineVerse}};

} // namespace
} // namespace mizwar::cli
