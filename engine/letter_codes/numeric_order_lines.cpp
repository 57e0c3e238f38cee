#include "letter_codes/numeric_order_lines.h"

#include <algorithm>

namespace mizwar {

std::vector<std::u16string_view> NumericOrderLines(std::u16string_view text, std::size_t width) {
    width = std::max<std::size_t>(width, 1);
    std::vector<std::u16string_view> lines;
    lines.reserve(text.size() / width + 1);
    while (!text.empty()) {
        std::size_t length = std::min(width, text.size());
        if (length < text.size()) {
            // The last full stop within the line ends it; without one the line is cut at width.
            const std::size_t stop = text.substr(0, length).rfind(u'.');
            if (stop != std::u16string_view::npos)
                length = stop + 1;
        }
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

std::u16string ShownLabelLine(std::u16string_view line, std::size_t width) {
    if (line.size() <= width)
        return std::u16string(line);
    return std::u16string(NumericOrderLines(line, width).front()) + u" …";
}

} // namespace mizwar
