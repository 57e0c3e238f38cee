#pragma once

// Keeping the rows of the verse table that meet a rule: the choosers' «عزل» and «استثناء», and the
// row operations that keep or remove rows.

#include "table/result_row.h"

#include <functional>

namespace mizwar {

class VerseTable;

// Keeps, in their order, the rows of `table` for which `keep` holds, each moved up over the rows
// dropped with every cell but its position, which stays with the grid row. Returns how many are
// kept; when none is, the table is left as it was (the caller says why, or shows the empty
// result). The caller then finishes with keepRows(n, false), which lets go of the rows below, and
// finishFill.
int KeepRowsWhere(VerseTable& table, const std::function<bool(const ResultRow&)>& keep);

} // namespace mizwar
