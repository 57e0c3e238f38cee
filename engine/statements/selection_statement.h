#pragma once

// The statement of a selection in the display box: the information line on the information
// label and, for the panel, the counts of the selected text, the number of its last word and
// last letter in the whole text, the table, the surah and the verse, and how often the selected
// text occurs there and which of those occurrences it is.

#include "statements/statement_context.h"
#include "statements/statement_line.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mizwar {

struct SelectionStatement {
    // The selected text s.
    std::u16string selected;
    // The information line for the information label.
    std::u16string infoLine;
    // The word number of the selection's end within the display text (wU), which the display box
    // keeps.
    std::int64_t wordNumber = 0;
    // The selection prepared as a search query (q): what the repetition lines count.
    std::u16string query;
    // The panel's lines (empty unless they were asked for).
    StatementLines lines;
};

// The selection prepared as a search query: trimmed, digits (verse numbers among them) removed,
// line breaks and runs of spaces made single spaces.
std::u16string SelectionQuery(std::u16string_view selected);

// The statement of the characters [start, end) (0-based) of `display`, the text the display box
// shows for row r of the verse table (the current row, or the bottom row of a selection of
// several). Nothing when the selection holds no letter or mark, or r is not a row. With
// `withLines` the panel's lines are computed too (they run the matcher over the whole text).
std::optional<SelectionStatement> SelectionStatementOf(const StatementContext& ctx,
                                                       std::u16string_view display,
                                                       std::size_t start, std::size_t end, int r,
                                                       bool withLines);

// The number of the selection's last word and of its last letter, counted in the whole text
// and in the verse table's text: the "المصحف " and "الجدول " lines of the blocks «رقم آخر كلمة
// محددة» and «رقم آخر حرف محدد» of the statement, without the lines that run the matcher. The
// table's numbers count the rows above row r, the row the display box shows. Nothing when the
// selection [start, end) is empty or r is not a row of a verse or surah.
struct SelectionEndPositions {
    std::int64_t wordInText = 0;
    std::int64_t wordInTable = 0;
    std::int64_t letterInText = 0;
    std::int64_t letterInTable = 0;
};
std::optional<SelectionEndPositions> SelectionEndPositionsOf(const StatementContext& ctx,
                                                             std::u16string_view display,
                                                             std::size_t start, std::size_t end,
                                                             int r);

// The same for the display box's selection [start, end) of the text the table's display state
// holds, of the row the statement speaks of: the current row, or the bottom row of a selection of
// several rows.
std::optional<SelectionEndPositions>
DisplaySelectionEndPositions(const StatementContext& ctx, std::size_t start, std::size_t end);

// The word under the caret as the marked text writes it, the display box's hint in the exact
// mode: word CountWords(display up to `caret`) of row r's verse (surah), taken from the marked
// text in a rendering without marks. Empty when there is no such word.
std::u16string MarkedWordAt(const StatementContext& ctx, std::u16string_view display,
                            std::size_t caret, int r);

} // namespace mizwar
