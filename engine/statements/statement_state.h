#pragma once

// The statement panel «بيانات» (a collapsible panel holding the statement list) and the
// information label under the table as the statements write them: which statement the panel shows,
// and the commands that write one. The session holds one; the verse table's hooks and the display
// box call it.

#include "statements/statement_context.h"
#include "statements/statement_line.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

class StatementState {
public:
    // What the panel's list holds.
    enum class Kind { None, Row, Rows, WholeTable, Selection };

    // The list changed (the window shows it again).
    std::function<void()> changed;
    // The letter box is to count this text; `padWidth` > 0 zero-pads its counts to that many
    // digits for this filling only. Without it, the verse table's letter box hook is used.
    std::function<void(std::u16string_view text, int padWidth)> fillLetterBox;
    // A statement made another row current (the bottom row of several selected rows, row 1 for
    // the whole table): the display box shows it now.
    std::function<void()> tableMoved;

    const StatementLines& lines() const { return lines_; }
    // The lines as the list shows them.
    std::vector<std::u16string> lineTexts() const;
    // «نسخ ما في قائمة البيانات»: every line of the list joined with line breaks, for the
    // clipboard.
    std::u16string copyText() const;
    Kind kind() const { return kind_; }
    // The panel is expanded: only then are the lists written.
    bool expanded() const { return expanded_; }
    // The word number of the last selection's end in the display text (for the display box).
    std::int64_t rememberedWordNumber() const { return wordNumber_; }

    // ---- the verse table's hooks ---------------------------------------------------------------
    // The current row was shown: its statement, while the panel is expanded.
    void rowShown(const StatementContext& ctx);
    // Several rows are selected: the information line for them (returned), the letter box over
    // their texts, the display box on the bottom row, and the rows statement while expanded.
    std::u16string rowsSummary(const StatementContext& ctx, int top, int bottom);
    // The table became empty.
    void clear();

    // ---- commands ------------------------------------------------------------------------------
    // The display box's selection changed to [start, end) of the text it shows for the current
    // row. With a letter or mark selected: the selection's information line on the label, its
    // statement while expanded, and the letter box over it (true). Otherwise the row's line comes
    // back on the label, the letter box counts the row, and the row (or rows) statement is written
    // while expanded (false).
    bool selectionChanged(const StatementContext& ctx, std::size_t start, std::size_t end);
    // The display box's hint when it is clicked at `caret` (0-based): in the exact mode the word
    // there as the marked text writes it; empty otherwise (the box keeps its usual hint).
    std::u16string displayHintAt(const StatementContext& ctx, std::size_t caret) const;
    // The statement panel expanded or collapsed. Expanding writes what the panel should show now.
    void setExpanded(const StatementContext& ctx, bool expanded);
    // A double click on the statement list and «عرض بيانات كل الجدول»: the statement of the whole
    // table; row 1 becomes current.
    void showWholeTable(const StatementContext& ctx);
    // A counting option, the measure or the code state changed: the statement shown is computed
    // again (and the rows summary on the label for a selection of several rows).
    void recompute(const StatementContext& ctx);
    // A double click on the information label: the row's information line again.
    void showRowInfoLine(const StatementContext& ctx);

private:
    void setLines(StatementLines lines, Kind kind);
    void letterBox(const StatementContext& ctx, std::u16string_view text, int padWidth) const;
    bool oneRowSelected(const StatementContext& ctx) const;
    void rowStatement(const StatementContext& ctx);
    void rowsStatement(const StatementContext& ctx, bool wholeTable);

    StatementLines lines_;
    Kind kind_ = Kind::None;
    bool expanded_ = false;
    // The table is being moved by a statement: its row-shown hook writes nothing meanwhile.
    bool moving_ = false;
    // The last selection of the display box that made a statement.
    bool hasSelection_ = false;
    std::size_t selectionStart_ = 0;
    std::size_t selectionEnd_ = 0;
    std::int64_t wordNumber_ = 0;
};

} // namespace mizwar
