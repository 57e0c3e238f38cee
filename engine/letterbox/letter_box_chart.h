#pragma once

// The letter box «مربع الحروف» as the chart plots it.

#include "letterbox/letter_box_lines.h"
#include "tools/chart_model.h"

#include <vector>

namespace mizwar {

// The entries of the box's entry block in box order: the letter (mark name) and the count of
// each; none for an empty box.
std::vector<ChartEntry> letterBoxChartEntries(const LetterBoxLines& lines);

} // namespace mizwar
