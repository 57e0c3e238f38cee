/*
 * Keeps the statement panel's list of lines and its kind, and turns table hooks and display-box
 * events into statements, info-label text and letter-box fillings. Every change to the list goes
 * through setLines, which sets the kind to None for an empty list and then fires changed. Lists
 * are written only while expanded_ is set, but the info label and the letter box are updated
 * whether or not the panel is expanded. moving_ is raised around each ShowRow this class makes, so
 * the row-shown hook writes nothing, and tableMoved fires afterwards. hasSelection_ and the
 * remembered range let recompute and setExpanded rebuild a selection statement later.
 */
#include "statements/statement_state.h"

#include "corpus/corpus_store.h"
#include "search/search_options.h"
#include "statements/row_statement.h"
#include "statements/rows_summary.h"
#include "statements/selection_statement.h"
#include "table/verse_table.h"

#include <algorithm>

namespace mizwar {

std::vector<std::u16string> StatementState::lineTexts() const {
    std::vector<std::u16string> texts;
    texts.reserve(lines_.size());
    for (const StatementLine& line : lines_)
        texts.push_back(line.text());
    return texts;
}

std::u16string StatementState::copyText() const {
    std::u16string text;
    // Lines are joined with a break between them and none after the last, so an empty list gives
    // an empty string.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0)
            text += u'\n';
        text += lines_[i].text();
    }
    return text;
}

void StatementState::setLines(StatementLines lines, Kind kind) {
    lines_ = std::move(lines);
    // An empty list always reports None, whatever kind was asked for.
    kind_ = lines_.empty() ? Kind::None : kind;
    if (changed)
        changed();
}

void StatementState::letterBox(const StatementContext& ctx, std::u16string_view text,
                               int padWidth) const {
    // Only the class's own hook receives padWidth; the table's fallback hook takes the text alone,
    // so padding is lost there.
    if (fillLetterBox)
        fillLetterBox(text, padWidth);
    else if (ctx.table.hooks().fillLetterBox)
        ctx.table.hooks().fillLetterBox(text);
}

bool StatementState::oneRowSelected(const StatementContext& ctx) const {
    // Exactly one row is selected when the top and bottom of the selection are the same row.
    return ctx.table.selectionTop() == ctx.table.selectionBottom();
}

void StatementState::rowStatement(const StatementContext& ctx) {
    setLines(RowStatement(ctx, ctx.table.currentRow()), Kind::Row);
}

void StatementState::rowsStatement(const StatementContext& ctx, bool wholeTable) {
    const VerseTable& t = ctx.table;
    StatementLines lines = RowsStatement(ctx, t.selectionTop(), t.selectionBottom(), wholeTable);
    // A range of one row writes nothing: the list stays as it was.
    if (!lines.empty())
        setLines(std::move(lines), wholeTable ? Kind::WholeTable : Kind::Rows);
}

void StatementState::clear() {
    hasSelection_ = false;
    setLines({}, Kind::None);
}

void StatementState::rowShown(const StatementContext& ctx) {
    // When a statement moves the table itself, the hook must not overwrite what that statement is
    // writing.
    if (moving_)
        return;
    hasSelection_ = false;
    if (expanded_)
        rowStatement(ctx);
}

std::u16string StatementState::rowsSummary(const StatementContext& ctx, int top, int bottom) {
    VerseTable& t = ctx.table;
    hasSelection_ = false;
    const std::u16string line = RowsSummaryLine(ctx, top, bottom);
    // The display box shows the bottom row; the letter box counts all the rows.
    moving_ = true;
    // The larger index is taken whatever order the bounds arrive in; top 7 and bottom 3 show row
    // 7.
    t.ShowRow(std::max(top, bottom));
    moving_ = false;
    if (tableMoved)
        tableMoved();
    letterBox(ctx, RowsText(ctx, top, bottom),
              ctx.corpus.countingOptions().marksInLetterBox ? 6 : 5);
    if (expanded_)
        rowsStatement(ctx, false);
    return line;
}

std::u16string StatementState::displayHintAt(const StatementContext& ctx, std::size_t caret) const {
    if (!ctx.search.Exact.effective)
        return {};
    const VerseTable& t = ctx.table;
    // This uses the same row the display box shows: the current row for a single selection,
    // otherwise the bottom row, as rowsSummary does.
    const int r = oneRowSelected(ctx) ? t.currentRow() : t.selectionBottom();
    return MarkedWordAt(ctx, t.display().text, caret, r);
}

bool StatementState::selectionChanged(const StatementContext& ctx, std::size_t start,
                                      std::size_t end) {
    VerseTable& t = ctx.table;
    const int r = oneRowSelected(ctx) ? t.currentRow() : t.selectionBottom();
    auto st = SelectionStatementOf(ctx, t.display().text, start, end, r, expanded_);
    // With no statement for the selection, the label, the letter box and the list go back to the
    // row or rows view, and the function returns false.
    if (!st) {
        hasSelection_ = false;
        // An empty table has nothing to restore.
        if (t.isEmpty())
            return false;
        if (oneRowSelected(ctx)) {
            t.setInfoLabel(t.rowInfoLine());
            letterBox(ctx, t.display().text, 0);
            if (expanded_)
                rowStatement(ctx);
        } else {
            t.setInfoLabel(RowsSummaryLine(ctx, t.selectionTop(), t.selectionBottom()));
            letterBox(ctx, t.display().text, 0);
            if (expanded_)
                rowsStatement(ctx, false);
        }
        return false;
    }
    // The range is remembered so recompute and setExpanded can build this selection statement
    // again.
    hasSelection_ = true;
    selectionStart_ = start;
    selectionEnd_ = end;
    wordNumber_ = st->wordNumber;
    t.setInfoLabel(st->infoLine);
    // The list changes only while expanded, but the label and letter box below always follow the
    // selection.
    if (expanded_)
        setLines(std::move(st->lines), Kind::Selection);
    letterBox(ctx, st->selected, 0);
    return true;
}

void StatementState::setExpanded(const StatementContext& ctx, bool expanded) {
    expanded_ = expanded;
    // Collapsing writes nothing, so the list keeps its old lines.
    if (!expanded || ctx.table.isEmpty())
        return;
    VerseTable& t = ctx.table;
    if (oneRowSelected(ctx)) {
        // The remembered selection is rebuilt only while the label still differs from the row's
        // line; otherwise the row statement is written.
        if (hasSelection_ && t.infoLabel() != t.rowInfoLine())
            selectionChanged(ctx, selectionStart_, selectionEnd_);
        else
            rowStatement(ctx);
    } else {
        // expanded_ is already set here, so rowsSummary also writes the rows statement besides the
        // label, the letter box and the move.
        t.setInfoLabel(rowsSummary(ctx, t.selectionTop(), t.selectionBottom()));
    }
}

void StatementState::showWholeTable(const StatementContext& ctx) {
    VerseTable& t = ctx.table;
    // The whole-table statement needs at least two rows.
    if (t.isEmpty() || t.rowCount() < 2)
        return;
    hasSelection_ = false;
    // Row 1 is shown and selected with the row-shown hook silenced, so only the whole-table
    // statement below is written.
    moving_ = true;
    t.ShowRow(1);
    t.setSelection(1, 1);
    moving_ = false;
    if (tableMoved)
        tableMoved();
    t.setInfoLabel(t.rowInfoLine());
    rowsStatement(ctx, true);
}

void StatementState::recompute(const StatementContext& ctx) {
    VerseTable& t = ctx.table;
    if (t.isEmpty())
        return;
    // A live selection statement takes precedence over the row and rows views.
    if (hasSelection_ && t.infoLabel() != t.rowInfoLine()) {
        selectionChanged(ctx, selectionStart_, selectionEnd_);
        return;
    }
    if (!oneRowSelected(ctx)) {
        t.setInfoLabel(RowsSummaryLine(ctx, t.selectionTop(), t.selectionBottom()));
        if (expanded_)
            rowsStatement(ctx, false);
        return;
    }
    t.setInfoLabel(t.rowInfoLine());
    if (!expanded_)
        return;
    // While one row is selected, a whole-table statement is recomputed as a whole-table statement
    // rather than dropping back to that row's statement.
    if (kind_ == Kind::WholeTable)
        rowsStatement(ctx, true);
    else
        rowStatement(ctx);
}

void StatementState::showRowInfoLine(const StatementContext& ctx) {
    // The selection is forgotten so that a later recompute or expand does not bring it back over
    // the row's line.
    hasSelection_ = false;
    ctx.table.setInfoLabel(ctx.table.rowInfoLine());
}

} // namespace mizwar
