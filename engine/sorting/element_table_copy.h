#pragma once

// What the sorting window copies: «نسخ الجدول» (the caption, the bar, the sort and the rows as a
// text) and «نسخ العمود رقم ... » (one column with its header).

#include "base/prompts.h"
#include "counting/counting_options.h"
#include "sorting/sorting_window_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

inline constexpr std::u16string_view kColumnNumberPrompt = u"أدخل رقم العمود";
inline constexpr std::u16string_view kWrongColumnNumber = u"الرقم الذي كتبته غير صحيح";

// The columns the grid shows besides the hidden ones: 3, or 4 with the repetition.
int ElementTableColumns(const ElementTable& table);

// The headers of the columns shown, 1 to 3 (to 4 with the repetition): "التسلسل", the element's
// header, the measure's short caption, "التكرار".
std::vector<std::u16string> ElementTableHeaders(const ElementTable& table,
                                                ColumnMeasureChoice measure);

// «نسخ الجدول»: the caption; the bar; "فرز حسب " + the sort's name (left out when the table is in
// the order it was filled or in text order); a rule of 43 "-" and a space (34 without the
// repetition column), the headers joined by tabs, the rule, one line per row (the columns shown
// joined by tabs) and the rule again.
std::vector<std::u16string> TableCopyLines(const SortingWindowState& w,
                                           ColumnMeasureChoice measure);

// «نسخ العمود رقم ... »: the header and the cells of column `column` (1 to 3, or 4 with the
// repetition column); nothing for another number.
std::optional<std::vector<std::u16string>> ColumnCopyLines(const SortingWindowState& w, int column,
                                                           ColumnMeasureChoice measure);
// The same after asking «أدخل رقم العمود»: a cancel gives nothing silently, another number shows
// «الرقم الذي كتبته غير صحيح».
std::optional<std::vector<std::u16string>>
AskColumnCopyLines(const SortingWindowState& w, ColumnMeasureChoice measure, Prompts& prompts);

} // namespace mizwar
