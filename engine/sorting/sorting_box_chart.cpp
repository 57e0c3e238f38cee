/*
 * Turns the lines of a sorting letter box into chart entries. It skips the head lines and any line
 * without a count, and removes the spaces from each label.
 */
#include "sorting/sorting_box_chart.h"

#include <algorithm>

namespace mizwar {

std::vector<ChartEntry> sortingBoxChartEntries(const LetterBoxLines& lines) {
    std::vector<ChartEntry> entries;
    for (std::size_t i = kSortingBoxHeadLines; i < lines.size(); ++i) {
        const auto count = sortingBoxCount(lines, i);
        // Lines that carry no count are left out of the chart.
        if (!count)
            continue;
        std::u16string label(entryName(lines[i]));
        std::erase(label, u' ');
        entries.push_back({std::move(label), *count});
    }
    return entries;
}

} // namespace mizwar
