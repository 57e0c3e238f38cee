// mizwar-cli tags S:V …: for each word of the verses, its Uthmani text, its tag string, its root
// entry and its codes with their meanings (the head segments that are codes too: prefixes and
// suffixes).

#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "grammar/tag_string.h"
#include "output_options.h"
#include "verse_spec.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

// Cuts at each single space and drops empty pieces, so runs of spaces and leading or trailing
// spaces give no empty words: "ab  c" gives "ab" and "c", and an empty line gives none. The views
// point into `request`, so its string must outlive them.
std::vector<std::u16string_view> words(std::u16string_view request) {
    std::vector<std::u16string_view> out;
    size_t start = 0;
    // Ending at `size()` rather than before it lets the last word, which has no space after it, be
    // taken: for "ab c" the second pass finds no space, takes "c" up to 4, and sets start to 5,
    // which ends the loop.
    while (start <= request.size()) {
        size_t end = request.find(u' ', start);
        if (end == std::u16string_view::npos)
            end = request.size();
        if (end > start)
            out.push_back(request.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::string u8(std::u16string_view s) {
    return utf16ToUtf8(s);
}

// Always holds the code itself; "meaning" and "class" are added only when codeEntryOf knows the
// code, and the class is written as a one-character string.
Json codeJson(std::u16string_view code) {
    Json entry = {{"code", u8(code)}};
    if (const CodeEntry* e = codeEntryOf(code)) {
        entry["meaning"] = u8(e->description);
        entry["class"] = std::string(1, e->codeClass);
    }
    return entry;
}

struct TagsRequest {
    std::vector<std::string> verses;
    bool separated = false;
    OutputOptions output;
};

int runTags(CommandContext& ctx, const TagsRequest& request) {
    CorpusOptions options;
    if (request.separated)
        options.waw = WawMode::Separated;
    const CorpusStore store = corpusFor(options);
    Json verses = Json::array();
    for (const std::string& spec : request.verses) {
        // Relies on the VERSES option's verseRangeCheck having accepted every spec, since the
        // optional is dereferenced without a test.
        const VerseRange r = *verseRangeOf(spec);
        // Both ends are included, so "2:40" alone gives one verse.
        for (VerseNo v = r.from; v <= r.to; ++v) {
            // The per-verse lines are made when asked for: keep them while their words are read.
            const std::u16string tagLine = store.TagsOfVerse(v);
            const std::u16string rootLine = store.RootsOfVerse(v);
            const auto texts = words(store.ActiveLine(v));
            const auto tags = words(tagLine);
            const auto roots = words(rootLine);
            const std::string label = verseLabel(v);
            Json wordsJson = Json::array();
            // The verse's text words set the count; a word beyond the end of the tag or root line
            // gets an empty tag or root instead of an out-of-range read.
            for (size_t k = 0; k < texts.size(); ++k) {
                const std::u16string_view tag = k < tags.size() ? tags[k] : u"";
                const std::u16string_view root = k < roots.size() ? roots[k] : u"";
                const TagParts parts = splitTagString(tag);
                // In JSON mode the word is only collected and `continue` skips the text lines, so
                // nothing is printed until the whole document is written at the end.
                if (request.output.json) {
                    Json head = Json::array(), codes = Json::array();
                    for (const auto& h : parts.head)
                        head.push_back(codeJson(h));
                    for (const auto& c : parts.codes)
                        codes.push_back(codeJson(c));
                    wordsJson.push_back({{"word", k + 1},
                                         {"text", u8(texts[k])},
                                         {"tag", u8(tag)},
                                         {"root", u8(root)},
                                         {"head", head},
                                         {"codes", codes}});
                    continue;
                }
                // One tab-separated line per word, labelled verse:word with words counted from 1,
                // followed by indented lines for its codes.
                ctx.out << label << ":" << (k + 1) << "\t" << u8(texts[k]) << "\t" << u8(tag)
                        << "\t" << u8(root) << "\n";
                // Head segments are listed only when they are codes too; plain head segments stay
                // silent.
                for (const auto& h : parts.head)
                    if (const CodeEntry* e = codeEntryOf(h))
                        ctx.out << "    " << u8(h) << "\t" << u8(e->description) << "\n";
                // Every code is listed, with "?" when codeEntryOf has no entry for it.
                for (const auto& c : parts.codes) {
                    const CodeEntry* e = codeEntryOf(c);
                    ctx.out << "    " << u8(c) << "\t" << (e ? u8(e->description) : "?") << "\n";
                }
            }
            if (request.output.json)
                verses.push_back({{"verse", label}, {"verse_no", v}, {"words", wordsJson}});
        }
    }
    // The JSON is one document for all requested verses, naming the waw mode it was read with.
    if (request.output.json)
        writeJson(ctx.out,
                  {{"waw", request.separated ? "separated" : "merged"}, {"verses", verses}});
    return kOk;
}

CommandRun defineTags(CLI::App& app) {
    // Shared so that the option bindings, which fill it while the line is parsed, and the run,
    // which reads it afterwards, use the same request.
    auto request = std::make_shared<TagsRequest>();
    app.add_option("VERSES", request->verses, "verses S:V and ranges S:V-S:V (or S:V-V)")
        ->required()
        ->check(verseRangeCheck());
    addFlag(app, "--separated", request->separated, "the conjunction waw as a word of its own");
    addOutputOptions(app, request->output);
    return runWith(request, runTags);
}

const CommandRegistration registration{{"tags", "each word's tag string, root and codes",
                                        "mizwar-cli tags 2:40 --separated", defineTags}};

} // namespace
} // namespace mizwar::cli
