/*
 * Splits a string at each separator and keeps empty parts, so n separators always give n + 1
 * parts.
 */
#include "text_parts.h"

namespace mizwar::cli {

std::vector<std::string> splitAt(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t at = text.find(by, begin);
        parts.push_back(text.substr(begin, at - begin));
        if (at == std::string::npos)
            return parts;
        begin = at + 1;
    }
}

} // namespace mizwar::cli
