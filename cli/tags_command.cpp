// mizwar-cli tags S:V[-S:V] [...] [--separated] [--json]
// Prints, for each word of the verses, its Uthmani text, its tag string, its root entry and its
// codes with their meanings (the head segments that are codes too: prefixes and suffixes).

#include "base/utf.h"
#include "command.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "grammar/tag_string.h"
#include "verse_spec.h"

#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

const std::string kUsage =
    "tags S:V[-S:V] [...] [--separated] [--json]   each word's tag string, root and codes";

int badUsage(CommandContext& ctx, const std::string& why) {
    ctx.err << "mizwar-cli tags: " << why << "\nusage: mizwar-cli " << kUsage << "\n";
    return kBadUsage;
}

std::vector<std::u16string_view> words(std::u16string_view line) {
    std::vector<std::u16string_view> out;
    size_t start = 0;
    while (start <= line.size()) {
        size_t end = line.find(u' ', start);
        if (end == std::u16string_view::npos)
            end = line.size();
        if (end > start)
            out.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::string u8(std::u16string_view s) {
    return utf16ToUtf8(s);
}

void writeCodeJson(std::ostream& out, std::u16string_view code) {
    const CodeEntry* e = codeEntryOf(code);
    out << "{\"code\":" << jsonString(u8(code));
    if (e)
        out << ",\"meaning\":" << jsonString(u8(e->description)) << ",\"class\":\"" << e->codeClass
            << "\"";
    out << "}";
}

int runTags(CommandContext& ctx) {
    bool json = false;
    CorpusOptions options;
    std::vector<VerseRange> ranges;
    for (const auto& a : ctx.args) {
        if (a == "--json") {
            json = true;
        } else if (a == "--separated") {
            options.waw = WawMode::Separated;
        } else if (const auto range = verseRangeOf(a)) {
            ranges.push_back(*range);
        } else {
            return badUsage(ctx, "'" + a + "' is not a verse (S:V) or a range (S:V-S:V)");
        }
    }
    if (ranges.empty())
        return badUsage(ctx, "no verse given");

    const CorpusStore store = CorpusStore::fromEmbeddedData(options);
    if (json)
        ctx.out << "{\"waw\":\"" << (options.waw == WawMode::Merged ? "merged" : "separated")
                << "\",\"verses\":[";
    bool firstVerse = true;
    for (const auto& r : ranges) {
        for (VerseNo v = r.from; v <= r.to; ++v) {
            // The per-verse lines are made when asked for: keep them while their words are read.
            const std::u16string tagLine = store.TagsOfVerse(v);
            const std::u16string rootLine = store.RootsOfVerse(v);
            const auto texts = words(store.ActiveLine(v));
            const auto tags = words(tagLine);
            const auto roots = words(rootLine);
            const std::string label = verseLabel(v);
            if (json) {
                ctx.out << (firstVerse ? "" : ",") << "{\"verse\":\"" << label
                        << "\",\"verse_no\":" << v << ",\"words\":[";
            }
            firstVerse = false;
            for (size_t k = 0; k < texts.size(); ++k) {
                const std::u16string_view tag = k < tags.size() ? tags[k] : u"";
                const std::u16string_view root = k < roots.size() ? roots[k] : u"";
                const TagParts parts = splitTagString(tag);
                if (json) {
                    ctx.out << (k ? "," : "") << "{\"word\":" << (k + 1)
                            << ",\"text\":" << jsonString(u8(texts[k]))
                            << ",\"tag\":" << jsonString(u8(tag))
                            << ",\"root\":" << jsonString(u8(root)) << ",\"head\":[";
                    for (size_t h = 0; h < parts.head.size(); ++h) {
                        ctx.out << (h ? "," : "");
                        writeCodeJson(ctx.out, parts.head[h]);
                    }
                    ctx.out << "],\"codes\":[";
                    for (size_t c = 0; c < parts.codes.size(); ++c) {
                        ctx.out << (c ? "," : "");
                        writeCodeJson(ctx.out, parts.codes[c]);
                    }
                    ctx.out << "]}";
                    continue;
                }
                ctx.out << label << ":" << (k + 1) << "\t" << u8(texts[k]) << "\t" << u8(tag)
                        << "\t" << u8(root) << "\n";
                for (const auto& h : parts.head)
                    if (const CodeEntry* e = codeEntryOf(h))
                        ctx.out << "    " << u8(h) << "\t" << u8(e->description) << "\n";
                for (const auto& c : parts.codes) {
                    const CodeEntry* e = codeEntryOf(c);
                    ctx.out << "    " << u8(c) << "\t" << (e ? u8(e->description) : "?") << "\n";
                }
            }
            if (json)
                ctx.out << "]}";
        }
    }
    if (json)
        ctx.out << "]}\n";
    return kOk;
}

const CommandRegistration registration{Command{"tags", kUsage, runTags}};

} // namespace
} // namespace mizwar::cli
