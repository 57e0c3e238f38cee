#pragma once

// «نسخ إلى إكسل» of the sorting window: its table as a workbook.

#include "counting/counting_options.h"
#include "output/sheet_model.h"
#include "sorting/sorting_window_state.h"

namespace mizwar {

// One sheet, right to left: the information bar in A1, the headers of the columns shown in row 3
// and the rows below them, from column A on.
SheetModel TableSheet(const SortingWindowState& w, ColumnMeasureChoice measure);

} // namespace mizwar
