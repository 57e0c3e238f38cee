// mizwar-cli code: the code value of a text, a verse or a surah under a code table; --words adds
// each word's value, --verses each verse's value of the surah.

#include "base/data_folder.h"
#include "base/ini_file.h"
#include "base/settings.h"
#include "base/utf.h"
#include "code_table_input.h"
#include "command.h"
#include "command_line.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "counting/number_text.h"
#include "letter_codes/code_file.h"
#include "letter_codes/code_value.h"
#include "output_options.h"
#include "text_target.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace mizwar::cli {
namespace {

namespace fs = std::filesystem;

// The prime factors of a value small enough to factor at once; empty otherwise.
std::string factorsOf(const LongInteger& value) {
    const std::optional<std::u16string> factors = PrimeFactorStringWithinLimit(value);
    return factors ? utf16ToUtf8(*factors) : std::string();
}

struct CodeRequest {
    CountedText counted;
    std::optional<std::string> table;
    std::optional<std::string> scheme;
    bool distinct = false;
    bool words = false;
    bool verses = false;
    OutputOptions output;
};

int runCode(CommandContext& ctx, const CodeRequest& request) {
    const TextTarget& target = request.counted.target;
    const CorpusOptions& corpusOptions = request.counted.corpus;
    CodeValueOptions options;
    // Through the menu commands, so that `--alphabet kubar` keeps the Nabra counted as alef
    // maqsura.
    options.counting = request.counted.options();
    if (request.verses && !target.surah)
        throw UsageError("--verses goes with --surah");
    // The verse (0: none) and the surah asked for.
    const VerseNo verse = target.verses ? target.verses->from : 0;
    const std::optional<SurahNo> surah = target.surah;

    // The table: the named file, or the one in use ("shifra/shifro" in the data folder).
    const CodeTableInput input = readCodeTableInput("code", request.table);
    const fs::path& tablePath = input.path;
    const CodeFileContents& file = input.file;

    // The scheme: as named, else the saved table's own name (loading a saved table makes its
    // name the scheme), else the plain letter sum.
    // With the table in use, the scheme and the distinct-letters switch are the program's own,
    // from its settings file.
    Settings::CodeWindow saved;
    if (!request.table) {
        if (const auto folder = dataFolder())
            saved = Settings::readFrom(IniFile(*folder / "ini.ini")).codeWindow;
    }
    std::u16string schemeName = saved.tableName;
    if (request.scheme)
        schemeName = utf8ToUtf16(*request.scheme);
    else if (request.table && tablePath.extension() == ".zelvo")
        schemeName = utf8ToUtf16(tablePath.stem().string());
    const CodeScheme scheme(schemeName);

    options.distinctOnly = request.distinct || saved.repetitionOption;

    // The text: as given, or a verse or surah of the corpus under the corpus options.
    std::u16string text;
    std::vector<std::pair<VerseNo, LongInteger>> verseValues;
    LongInteger versesTotal;
    if (target.text) {
        text = utf8ToUtf16(*target.text);
    } else {
        const CorpusStore corpus = corpusFor(corpusOptions, options.counting);
        text = targetText(target, corpus);
        if (request.verses) {
            const VerseNo first = CorpusTables::FirstVerseOf(*surah);
            for (VerseNo v = first; v < first + CorpusTables::VerseCount(*surah); ++v) {
                verseValues.emplace_back(
                    v, CodeValue(corpus.ActiveLine(v), file.table, scheme, options));
                versesTotal += verseValues.back().second;
            }
        }
    }

    const LongInteger value = CodeValue(text, file.table, scheme, options);
    const auto words = request.words ? codeValuesOfWords(text, file.table, scheme, options)
                                     : std::vector<WordCodeValue>{};

    if (request.output.json) {
        Json doc = Json::object();
        if (verse > 0)
            doc["verse"] = verseLabel(verse);
        if (surah)
            doc["surah"] = *surah;
        doc["text"] = utf16ToUtf8(text);
        doc["table"] = tablePath.string();
        doc["tableFound"] = file.state == CodeFileState::Read;
        doc["scheme"] = utf16ToUtf8(schemeName);
        doc["value"] = value.toString();
        doc["factors"] = factorsOf(value);
        if (request.words) {
            Json list = Json::array();
            for (const auto& w : words)
                list.push_back({{"word", utf16ToUtf8(w.word)}, {"value", w.value.toString()}});
            doc["words"] = list;
        }
        if (request.verses) {
            Json list = Json::array();
            for (const auto& [v, vv] : verseValues)
                list.push_back({{"verse", verseLabel(v)}, {"value", vv.toString()}});
            doc["verses"] = list;
            doc["versesTotal"] = versesTotal.toString();
        }
        writeJson(ctx.out, doc);
    } else {
        for (const auto& w : words)
            ctx.out << utf16ToUtf8(w.word) << "\t" << w.value.toString() << "\n";
        for (const auto& [v, vv] : verseValues)
            ctx.out << verseLabel(v) << "\t" << vv.toString() << "\n";
        ctx.out << value.toString() << "\t" << factorsOf(value) << "\n";
    }
    if (file.state == CodeFileState::Missing && !request.output.json)
        ctx.err << utf16ToUtf8(kNoTableInUse) << "\n";
    return kOk;
}

CommandRun defineCode(CLI::App& app) {
    auto request = std::make_shared<CodeRequest>();
    addCountedText(app, request->counted, {.hamzaAndDagger = false}, false);
    addText(app, "--table", request->table,
            "the code table file (default: shifra/shifro in the data folder)", "FILE")
        ->check(notEmptyCheck());
    addText(app, "--scheme", request->scheme,
            "the code scheme (default: the table's own, or the program's saved one)", "NAME");
    addFlag(app, "--distinct", request->distinct, "each distinct letter of a word counted once");
    addFlag(app, "--words", request->words, "each word's value too");
    addFlag(app, "--verses", request->verses, "each verse's value of the surah too");
    addOutputOptions(app, request->output);
    return runWith(request, runCode);
}

const CommandRegistration registration{
    {"code", "the code value of a text, verse or surah under a code table",
     "mizwar-cli code --text \"قال ربي\" --scheme \"حساب التجزئة\" --words", defineCode}};

} // namespace
} // namespace mizwar::cli
