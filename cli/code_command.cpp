// mizwar-cli code (--text TEXT | --verse S:V | --surah S [--verses]) [--table FILE]
//                 [--scheme NAME] [corpus and counting options] [--words] [--json]
// Prints the code value of a text, a verse or a surah under a code table; --words adds each
// word's value, --verses each verse's value of the surah.

#include "base/data_folder.h"
#include "base/ini_file.h"
#include "base/settings.h"
#include "base/utf.h"
#include "command.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "counting/number_text.h"
#include "letter_codes/code_file.h"
#include "letter_codes/code_value.h"
#include "option_words.h"
#include "verse_spec.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace mizwar::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "code (--text TEXT | --verse S:V | --surah S [--verses]) [--table FILE] [--scheme NAME]"
    " [--distinct] [--rendering 1..6] [--waw merged|separated] [--basmala] [--ma 1|2|3]"
    " [--alphabet hija|abjad|separated|kubar] [--nabra yaa|alef|none] [--words] [--json]"
    "   code value of a text, verse or surah under a code table";

// The data folder, from the environment ($MIZWAR_HOME, $XDG_DATA_HOME/mizwar or
// ~/.local/share/mizwar). Only read here: the command never creates or moves anything.
std::optional<fs::path> dataFolder() {
    return DataFolder::locationFrom(std::getenv("MIZWAR_HOME"), std::getenv("XDG_DATA_HOME"),
                                    std::getenv("HOME"));
}

// The prime factors of a value small enough to factor at once; empty otherwise.
std::string factorsOf(const LongInteger& value) {
    constexpr std::int64_t kFactorLimit = 1'000'000'000'000'000; // 10^15: at most ~10^7 trials
    const auto n = value.toInt64();
    if (!n || *n > kFactorLimit)
        return {};
    return utf16ToUtf8(PrimeFactorString(*n));
}

struct CodeArgs {
    std::optional<std::string> text;
    std::optional<std::string> verse; // "S:V"
    std::optional<std::string> surah; // "S"
    std::optional<std::string> table;
    std::optional<std::string> scheme;
    bool distinct = false;
    bool words = false;
    bool verses = false;
    bool json = false;
    CorpusOptions corpus;
    std::optional<AlphabetMode> alphabet;
    std::optional<NabraMode> nabra;
};

std::optional<CodeArgs> parseArgs(const std::vector<std::string>& args) {
    CodeArgs a;
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string error;
        switch (takeCorpusOption(args, k, a.corpus, error)) {
        case OptionParse::Taken:
            continue;
        case OptionParse::Bad:
            return std::nullopt;
        case OptionParse::NotCorpusOption:
            break;
        }
        const std::string& arg = args[k];
        auto value = [&](std::optional<std::string>& into) {
            if (k + 1 >= args.size() || into)
                return false;
            into = args[++k];
            return true;
        };
        auto choice = [&](auto& into, const auto& table) {
            if (k + 1 >= args.size())
                return false;
            const auto v = lookUp(args[++k], table);
            if (v)
                into = *v;
            return v.has_value();
        };
        bool ok = true;
        if (arg == "--text") {
            ok = value(a.text);
        } else if (arg == "--verse") {
            ok = value(a.verse);
        } else if (arg == "--surah") {
            ok = value(a.surah);
        } else if (arg == "--table") {
            ok = value(a.table) && !a.table->empty();
        } else if (arg == "--scheme") {
            ok = value(a.scheme);
        } else if (arg == "--alphabet") {
            ok = choice(a.alphabet, kAlphabets);
        } else if (arg == "--nabra") {
            ok = choice(a.nabra, kNabras);
        } else if (arg == "--distinct") {
            a.distinct = true;
        } else if (arg == "--words") {
            a.words = true;
        } else if (arg == "--verses") {
            a.verses = true;
        } else if (arg == "--json") {
            a.json = true;
        } else {
            ok = false;
        }
        if (!ok)
            return std::nullopt;
    }
    // Exactly one of the three texts; the verse partition needs a surah.
    const int sources = (a.text ? 1 : 0) + (a.verse ? 1 : 0) + (a.surah ? 1 : 0);
    if (sources != 1 || (a.verses && !a.surah) || !checkCorpusOptions(a.corpus).empty())
        return std::nullopt;
    return a;
}

int runCode(CommandContext& ctx) {
    const auto args = parseArgs(ctx.args);
    auto badUsage = [&](const std::string& why) {
        if (!why.empty())
            ctx.err << "mizwar-cli code: " << why << "\n";
        ctx.err << "usage: mizwar-cli " << kUsage << "\n";
        return kBadUsage;
    };
    if (!args)
        return badUsage("");
    std::optional<VerseNo> verse;
    std::optional<SurahNo> surah;
    if (args->verse && !(verse = verseOf(*args->verse)))
        return badUsage("no verse " + *args->verse + " in the text");
    if (args->surah && !(surah = surahOf(*args->surah)))
        return badUsage("no surah " + *args->surah + " in the text (1..114)");

    // The table: the named file, or the one in use ("shifra/shifro" in the data folder).
    fs::path tablePath;
    if (args->table) {
        tablePath = fs::path(*args->table);
    } else if (const auto folder = dataFolder()) {
        tablePath = *folder / "shifra" / "shifro";
    }
    CodeFileContents file;
    if (!tablePath.empty())
        file = readCodeFile(tablePath);
    if (file.state == CodeFileState::Damaged) {
        ctx.err << utf16ToUtf8(kDamagedCodeFileNotice) << "\n";
        return kRefused;
    }
    if (file.state == CodeFileState::Missing && args->table) {
        ctx.err << utf16ToUtf8(u"لا يوجد ملف شيفرة بهذا الاسم") << "\n";
        return kRefused;
    }

    // The scheme: as named, else the saved table's own name (loading a saved table makes its
    // name the scheme), else the plain letter sum.
    // With the table in use, the scheme and the distinct-letters switch are the program's own,
    // from its settings file.
    Settings::CodeWindow saved;
    if (!args->table) {
        if (const auto folder = dataFolder())
            saved = Settings::readFrom(IniFile(*folder / "ini.ini")).codeWindow;
    }
    std::u16string schemeName = saved.tableName;
    if (args->scheme)
        schemeName = utf8ToUtf16(*args->scheme);
    else if (args->table && tablePath.extension() == ".zelvo")
        schemeName = utf8ToUtf16(tablePath.stem().string());
    const CodeScheme scheme(schemeName);

    CodeValueOptions options;
    options.distinctOnly = args->distinct || saved.repetitionOption;
    options.counting.rendering = renderingCode(args->corpus.rendering);
    // Through the menu commands, so that `OneOfTheGreatest` keeps the Nabra counted as alef
    // maqsura.
    if (args->nabra)
        chooseNabraMode(options.counting, *args->nabra);
    if (args->alphabet)
        chooseAlphabetMode(options.counting, *args->alphabet);

    // The text: as given, or a verse or surah of the corpus under the corpus options.
    std::u16string text;
    std::vector<std::pair<VerseNo, LongInteger>> verseValues;
    LongInteger versesTotal;
    if (args->text) {
        text = utf8ToUtf16(*args->text);
    } else {
        const CorpusStore corpus = CorpusStore::fromEmbeddedData(args->corpus, options.counting);
        if (verse) {
            text = corpus.ActiveLine(*verse);
        } else {
            text = corpus.SurahTexts()[static_cast<std::size_t>(*surah - 1)];
            if (args->verses) {
                const VerseNo first = CorpusTables::FirstVerseOf(*surah);
                for (VerseNo v = first; v < first + CorpusTables::VerseCount(*surah); ++v) {
                    verseValues.emplace_back(
                        v, CodeValue(corpus.ActiveLine(v), file.table, scheme, options));
                    versesTotal += verseValues.back().second;
                }
            }
        }
    }

    const LongInteger value = CodeValue(text, file.table, scheme, options);
    const auto words = args->words ? codeValuesOfWords(text, file.table, scheme, options)
                                   : std::vector<WordCodeValue>{};

    if (args->json) {
        auto& o = ctx.out;
        o << "{";
        if (verse)
            o << "\"verse\":\"" << verseLabel(*verse) << "\",";
        if (surah)
            o << "\"surah\":" << *surah << ",";
        o << "\"text\":" << jsonString(utf16ToUtf8(text))
          << ",\"table\":" << jsonString(tablePath.string())
          << ",\"tableFound\":" << (file.state == CodeFileState::Read ? "true" : "false")
          << ",\"scheme\":" << jsonString(utf16ToUtf8(schemeName))
          << ",\"value\":" << jsonString(value.toString())
          << ",\"factors\":" << jsonString(factorsOf(value));
        if (args->words) {
            o << ",\"words\":[";
            for (std::size_t k = 0; k < words.size(); ++k) {
                o << (k ? "," : "") << "{\"word\":" << jsonString(utf16ToUtf8(words[k].word))
                  << ",\"value\":" << jsonString(words[k].value.toString()) << "}";
            }
            o << "]";
        }
        if (args->verses) {
            o << ",\"verses\":[";
            for (std::size_t k = 0; k < verseValues.size(); ++k) {
                o << (k ? "," : "") << "{\"verse\":\"" << verseLabel(verseValues[k].first)
                  << "\",\"value\":" << jsonString(verseValues[k].second.toString()) << "}";
            }
            o << "],\"versesTotal\":" << jsonString(versesTotal.toString());
        }
        o << "}\n";
    } else {
        for (const auto& w : words)
            ctx.out << utf16ToUtf8(w.word) << "\t" << w.value.toString() << "\n";
        for (const auto& [v, vv] : verseValues)
            ctx.out << verseLabel(v) << "\t" << vv.toString() << "\n";
        ctx.out << value.toString() << "\t" << factorsOf(value) << "\n";
    }
    if (file.state == CodeFileState::Missing && !args->json)
        ctx.err << utf16ToUtf8(u"لا يوجد جدول شيفرة في مجلد البيانات، فكل القيم أصفار") << "\n";
    return kOk;
}

const CommandRegistration registration{Command{"code", kUsage, runCode}};

} // namespace
} // namespace mizwar::cli
