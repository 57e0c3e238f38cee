#include "output/clipboard_text.h"

namespace mizwar {

// The result is sized first, two extra characters per line for CR LF, so the text is reserved
// once. An empty list gives an empty text.
std::u16string ClipboardText(const std::vector<std::u16string>& lines) {
    std::size_t size = 0;
    for (const std::u16string& line : lines)
        size += line.size() + 2;
    std::u16string text;
    text.reserve(size);
    for (const std::u16string& line : lines) {
        text += line;
        text += u"\r\n";
    }
    return text;
}

} // namespace mizwar
