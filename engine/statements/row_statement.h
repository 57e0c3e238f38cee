#pragma once

// The statement of the current row of the verse table and of several rows or the whole table.

#include "statements/statement_context.h"
#include "statements/statement_line.h"

#include <optional>

namespace mizwar {

// The statement of row r (1-based) of the verse table: its place in the text and in the
// table, its surah's place, its counts, its part, hizb and page (verse mode) or its revelation
// order (surah mode), and whether its surah is Meccan or Medinan. Nothing (an empty list) for an
// empty table or a row outside it.
StatementLines RowStatement(const StatementContext& ctx, int r);

// The statement of the rows top..bottom (1-based, inclusive), or with `wholeTable` of
// every row: sums of the numbering columns, and the counts of the rows' texts joined by single
// spaces. Nothing for a range of one row, or an empty table.
StatementLines RowsStatement(const StatementContext& ctx, int top, int bottom, bool wholeTable);

} // namespace mizwar
