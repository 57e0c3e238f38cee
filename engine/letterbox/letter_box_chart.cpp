/*
 * Reads the letter box's entry block back as chart entries. Each entry's label is its name with
 * spaces removed, and its count is the text before " = " read by DigitsToInt.
 */
#include "letterbox/letter_box_chart.h"

#include "counting/number_text.h"

#include <algorithm>

namespace mizwar {

std::vector<ChartEntry> letterBoxChartEntries(const LetterBoxLines& lines) {
    std::vector<ChartEntry> entries;
    const auto [first, last] = entryBlock(lines);
    for (std::size_t i = first; i < last; ++i) {
        const std::u16string_view line = lines[i];
        std::u16string label(entryName(line));
        std::erase(label, u' ');
        const auto at = line.find(u" = ");
        entries.push_back({std::move(label), DigitsToInt(line.substr(0, at))});
    }
    return entries;
}

} // namespace mizwar
