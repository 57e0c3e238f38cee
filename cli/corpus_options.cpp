#include "corpus_options.h"

#include "base/utf.h"
#include "option_argument.h"

#include <cstdio>
#include <optional>

namespace mizwar::cli {

OptionParse takeCorpusOption(const std::vector<std::string>& args, std::size_t& i,
                             CorpusOptions& options, std::string& error) {
    OptionArgument option(args, i);
    const std::string& a = option.name;
    if (a == "--basmala") {
        if (!option.flag(options.basmala)) {
            error = "--basmala takes no value";
            return OptionParse::Bad;
        }
        return OptionParse::Taken;
    }
    if (a != "--rendering" && a != "--waw" && a != "--ma")
        return OptionParse::NotCorpusOption;
    const std::optional<std::string> taken = option.value();
    if (!taken) {
        error = a + " needs a value";
        return OptionParse::Bad;
    }
    const std::string& value = *taken;
    if (a == "--waw") {
        if (value == "merged")
            options.waw = WawMode::Merged;
        else if (value == "separated")
            options.waw = WawMode::Separated;
        else {
            error = "--waw is merged or separated, not '" + value + "'";
            return OptionParse::Bad;
        }
        return OptionParse::Taken;
    }
    const char16_t code = value.size() == 1 ? static_cast<char16_t>(value[0]) : u'\0';
    if (a == "--rendering") {
        const auto rendering = renderingFromCode(code);
        if (!rendering) {
            error = "--rendering is one of 1..6, not '" + value + "'";
            return OptionParse::Bad;
        }
        options.rendering = *rendering;
        return OptionParse::Taken;
    }
    const auto mode = interrogativeMaFromCode(code);
    if (!mode) {
        error = "--ma is 1, 2 or 3, not '" + value + "'";
        return OptionParse::Bad;
    }
    options.interrogativeMa = *mode;
    return OptionParse::Taken;
}

std::string checkCorpusOptions(const CorpusOptions& options) {
    if (isStandardOrthography(options.rendering) &&
        options.interrogativeMa != InterrogativeMaMode::AsStored)
        return "--ma 1 and --ma 2 apply to renderings 1 to 4 only";
    return {};
}

std::string jsonString(const std::string& input) {
    // JSON is UTF-8: bytes that are not (a file name from the environment, say) are written as
    // replacement characters rather than passed on.
    const std::string text = isValidUtf8(input) ? input : utf16ToUtf8(utf8ToUtf16(input));
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace mizwar::cli
