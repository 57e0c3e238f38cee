#pragma once

// A letter box of the sorting window, dropped on the chart.

#include "sorting/sorting_letter_boxes.h"
#include "tools/chart_model.h"

#include <vector>

namespace mizwar {

// The entries of one of the sorting window's letter boxes in box order.
std::vector<ChartEntry> sortingBoxChartEntries(const LetterBoxLines& lines);

} // namespace mizwar
