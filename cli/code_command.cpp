// mizwar-cli code --text TEXT [--table FILE] [--scheme NAME] [--distinct] [--rendering 1..6]
//                 [--words] [--json]
// Prints the code value of a text under a code table.

#include "app/data_folder.h"
#include "app/ini_file.h"
#include "app/settings.h"
#include "app/utf.h"
#include "codes/code_file.h"
#include "codes/code_value.h"
#include "command.h"
#include "counting/number_text.h"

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
    "code --text TEXT [--table FILE] [--scheme NAME] [--distinct] [--rendering 1..6]"
    " [--alphabet hija|abjad|separated|kubar] [--nabra yaa|alef|none] [--words] [--json]"
    "   code value of a text under a code table";

// The data folder, from the environment ($MIZWAR_HOME, $XDG_DATA_HOME/mizwar or
// ~/.local/share/mizwar). Only read here: the command never creates or moves anything.
std::optional<fs::path> dataFolder() {
    return DataFolder::locationFrom(std::getenv("MIZWAR_HOME"), std::getenv("XDG_DATA_HOME"),
                                    std::getenv("HOME"));
}

std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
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
    std::optional<std::string> table;
    std::optional<std::string> scheme;
    bool distinct = false;
    bool words = false;
    bool json = false;
    char16_t rendering = u'3';
    std::optional<AlphabetMode> alphabet;
    std::optional<NabraMode> nabra;
};

template <typename T, std::size_t N>
std::optional<T> lookUp(const std::string& value, const std::pair<const char*, T> (&table)[N]) {
    for (const auto& [name, v] : table)
        if (value == name)
            return v;
    return std::nullopt;
}

// The same words as the count command uses.
constexpr std::pair<const char*, AlphabetMode> kAlphabets[] = {
    {"hija", AlphabetMode::Hija},
    {"abjad", AlphabetMode::Abjad},
    {"separated", AlphabetMode::AllSeparated},
    {"kubar", AlphabetMode::Kubar},
};
constexpr std::pair<const char*, NabraMode> kNabras[] = {
    {"yaa", NabraMode::AsYaa},
    {"alef", NabraMode::AsAlefMaqsura},
    {"none", NabraMode::NotALetter},
};

std::optional<CodeArgs> parseArgs(const std::vector<std::string>& args) {
    CodeArgs a;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        auto value = [&](std::optional<std::string>& into) {
            if (k + 1 >= args.size() || into)
                return false;
            into = args[++k];
            return true;
        };
        if (arg == "--text") {
            if (!value(a.text))
                return std::nullopt;
        } else if (arg == "--table") {
            if (!value(a.table) || a.table->empty())
                return std::nullopt;
        } else if (arg == "--scheme") {
            if (!value(a.scheme))
                return std::nullopt;
        } else if (arg == "--rendering") {
            if (k + 1 >= args.size() || args[k + 1].size() != 1 || args[k + 1][0] < '1' ||
                args[k + 1][0] > '6')
                return std::nullopt;
            a.rendering = static_cast<char16_t>(args[++k][0]);
        } else if (arg == "--alphabet") {
            a.alphabet = k + 1 < args.size() ? lookUp(args[++k], kAlphabets) : std::nullopt;
            if (!a.alphabet)
                return std::nullopt;
        } else if (arg == "--nabra") {
            a.nabra = k + 1 < args.size() ? lookUp(args[++k], kNabras) : std::nullopt;
            if (!a.nabra)
                return std::nullopt;
        } else if (arg == "--distinct") {
            a.distinct = true;
        } else if (arg == "--words") {
            a.words = true;
        } else if (arg == "--json") {
            a.json = true;
        } else {
            return std::nullopt;
        }
    }
    if (!a.text)
        return std::nullopt;
    return a;
}

int runCode(CommandContext& ctx) {
    const auto args = parseArgs(ctx.args);
    if (!args) {
        ctx.err << "mizwar-cli: " << kUsage << "\n";
        return kBadUsage;
    }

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
    options.counting.rendering = args->rendering;
    // Through the menu commands, so that `kubar` keeps the Nabra counted as alef maqsura.
    if (args->nabra)
        chooseNabraMode(options.counting, *args->nabra);
    if (args->alphabet)
        chooseAlphabetMode(options.counting, *args->alphabet);

    const std::u16string text = utf8ToUtf16(*args->text);
    const LongInteger value = CodeValue(text, file.table, scheme, options);
    const auto words = args->words ? codeValuesOfWords(text, file.table, scheme, options)
                                   : std::vector<WordCodeValue>{};

    if (args->json) {
        auto& o = ctx.out;
        o << "{\"text\":" << jsonString(*args->text)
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
        o << "}\n";
    } else {
        for (const auto& w : words)
            ctx.out << utf16ToUtf8(w.word) << "\t" << w.value.toString() << "\n";
        ctx.out << value.toString() << "\t" << factorsOf(value) << "\n";
    }
    if (file.state == CodeFileState::Missing && !args->json)
        ctx.err << utf16ToUtf8(u"لا يوجد جدول شيفرة في مجلد البيانات، فكل القيم أصفار") << "\n";
    return kOk;
}

const CommandRegistration registration{Command{"code", kUsage, runCode}};

} // namespace
} // namespace mizwar::cli
