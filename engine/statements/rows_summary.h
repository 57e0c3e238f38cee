#pragma once

// The information line of several selected rows of the verse table (RowsSummary).

#include "statements/statement_context.h"

#include <string>
#include <vector>

namespace mizwar {

// "الآيات المحددة " (or "السُور المحددة ") and the number of rows top..bottom, then their verses
// (surah mode), words, measure, repetition (while its column is shown) and surahs (verse mode).
// No prime factors. Empty for an empty table.
std::u16string RowsSummaryLine(const StatementContext& ctx, int top, int bottom);

// The texts of the rows top..bottom joined by single spaces (the verse texts, or the surah texts
// in surah mode): what the letter box counts for them.
std::u16string RowsText(const StatementContext& ctx, int top, int bottom);

} // namespace mizwar
