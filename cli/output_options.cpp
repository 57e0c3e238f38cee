#include "output_options.h"

#include <cstdio>
#include <string>

namespace mizwar::cli {

void writeJson(std::ostream& out, const Json& doc) {
    const std::string text = doc.dump(-1, ' ', false, Json::error_handler_t::replace);
    // The library writes five control characters with their short escapes (\t, \n …); the
    // documents have always written every control character as \u00XX, and keep doing so, so
    // that a script comparing outputs byte for byte sees no change. Outside strings there is no
    // backslash, and inside them each escape is read whole, so "\\t" stays a backslash and a t.
    std::string written;
    written.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            written += text[i];
            continue;
        }
        const char next = text[++i];
        const char code = next == 'b'   ? '\b'
                          : next == 't' ? '\t'
                          : next == 'n' ? '\n'
                          : next == 'f' ? '\f'
                          : next == 'r' ? '\r'
                                        : '\0';
        if (code == '\0') {
            written += '\\';
            written += next;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(code));
        written += escaped;
    }
    out << written << "\n";
}

} // namespace mizwar::cli
