// mizwar-cli verse S:V [S:V-S:V ...] [--rendering 1..6] [--waw merged|separated] [--basmala]
//                  [--ma 1|2|3] [--json]
// Prints the texts of the verses, one per line, in the chosen rendering and options.

#include "base/utf.h"
#include "command.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "verse_spec.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

const std::string kUsage = std::string("verse S:V [S:V-S:V ...] ") + kCorpusOptionsUsage +
                           " [--json]   the texts of verses, one per line";

int badUsage(CommandContext& ctx, const std::string& why) {
    ctx.err << "mizwar-cli verse: " << why << "\nusage: mizwar-cli " << kUsage << "\n";
    return kBadUsage;
}

int runVerse(CommandContext& ctx) {
    CorpusOptions options;
    bool json = false;
    std::vector<VerseRange> ranges;
    for (std::size_t i = 0; i < ctx.args.size(); ++i) {
        const std::string& a = ctx.args[i];
        std::string error;
        switch (takeCorpusOption(ctx.args, i, options, error)) {
        case OptionParse::Taken:
            continue;
        case OptionParse::Bad:
            return badUsage(ctx, error);
        case OptionParse::NotCorpusOption:
            break;
        }
        if (a == "--json") {
            json = true;
            continue;
        }
        const auto range = verseRangeOf(a);
        if (!range)
            return badUsage(ctx, "'" + a + "' is not a verse (S:V) or a range (S:V-S:V)");
        ranges.push_back(*range);
    }
    if (ranges.empty())
        return badUsage(ctx, "no verse given");
    if (const std::string problem = checkCorpusOptions(options); !problem.empty())
        return badUsage(ctx, problem);

    const CorpusStore store = CorpusStore::fromEmbeddedData(options);
    if (!json) {
        for (const auto& r : ranges)
            for (VerseNo v = r.from; v <= r.to; ++v)
                ctx.out << utf16ToUtf8(store.ActiveLine(v)) << "\n";
        return kOk;
    }
    ctx.out << "{\"rendering\":\"" << static_cast<char>(renderingCode(options.rendering))
            << "\",\"waw\":\"" << (options.waw == WawMode::Merged ? "merged" : "separated")
            << "\",\"basmala\":" << (options.basmala ? "true" : "false") << ",\"ma\":\""
            << static_cast<char>(interrogativeMaCode(options.interrogativeMa)) << "\",\"verses\":[";
    bool first = true;
    for (const auto& r : ranges) {
        for (VerseNo v = r.from; v <= r.to; ++v) {
            ctx.out << (first ? "" : ",") << "{\"verse_no\":" << v
                    << ",\"surah\":" << CorpusStore::SurahOf(v)
                    << ",\"verse\":" << CorpusStore::VerseInSurah(v)
                    << ",\"label\":" << jsonString(utf16ToUtf8(CorpusStore::SurahLabel(v)))
                    << ",\"text\":" << jsonString(utf16ToUtf8(store.ActiveLine(v))) << "}";
            first = false;
        }
    }
    ctx.out << "]}\n";
    return kOk;
}

const CommandRegistration registration{Command{"verse", kUsage, runVerse}};

} // namespace
} // namespace mizwar::cli
