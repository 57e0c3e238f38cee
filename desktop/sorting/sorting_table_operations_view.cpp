// The operations on the sorting window's table, as its grid menu and buttons run them: the number
// filters, the exclusion and selection of rows, the complements, the memory, the merge, the
// removal of marks, adopting the table, going to a sequence or a row, and copying. Every rule is
// the engine's; a table of 20,000 rows or more is worked on a copy off the program's thread, under
// the gauge with «إيقاف».

#include "app/qt_text.h"
#include "base/missing_feature.h"
#include "letter_codes/code_value.h"
#include "output/clipboard_text.h"
#include "output/workbook_file.h"
#include "session/session.h"
#include "sorting/element_table_copy.h"
#include "sorting/element_table_operations.h"
#include "sorting/element_table_sheet.h"
#include "sorting/sorting_window_model.h"
#include "sorting/sorting_window_view.h"
#include "sorting/table_memory.h"
#include "sorting/text_complement.h"
#include "table/go_to_line.h"
#include "tools/background_work.h"

#include <QApplication>
#include <QClipboard>
#include <QTableView>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// From this many rows on, an operation runs on a worker under the gauge.
constexpr int kBackgroundRows = 20000;

} // namespace

ElementMeasure SortingWindowView::measure() const {
    const CountingOptions& counting = session_->corpus().countingOptions();
    return ElementMeasure{counting, codeMeasure(session_->codes(), counting)};
}

// Does nothing without a session or while other work runs. A table is changed in place only when
// both its row count and its adopted entries are under 20,000. For example, 19,999 rows with
// 20,000 adopted entries goes to the worker. There the operation changes a copy of the state, so
// «إيقاف» leaves the shown table untouched.
void SortingWindowView::runOperation(const std::function<void(SortingWindowState&)>& operation) {
    if (!session_ || working())
        return;
    if (state().table.rowCount() < kBackgroundRows &&
        state().table.adopted.size() < static_cast<std::size_t>(kBackgroundRows)) {
        operation(state());
        refresh();
        return;
    }
    // The operation writes only to this copy. The window's own state is not replaced until
    // RunInBackground reports that the work finished.
    SortingWindowState scratch = state();
    if (RunInBackground(*this, u"... انتظر قليلا من فضلك"_s, [&] { operation(scratch); })) {
        // The copy becomes the window's state only when the worker finished. A stopped run drops
        // it.
        state() = std::move(scratch);
        refresh();
    }
}

// The number filter and its prompts must run on the program's thread. So the filter is asked
// before runOperation, and the worker only applies it.
void SortingWindowView::filterRows(NumberFilterKind kind, FilterColumn column) {
    if (!session_ || working())
        return;
    // The questions are asked here; only the filtering may run on the worker.
    const std::optional<NumberFilter> filter =
        AskNumberFilter(kind,
                        FilterFieldPrompt(state().table, column,
                                          session_->corpus().countingOptions().columnMeasure),
                        session_->prompts());
    // A cancelled question leaves the table as it was and starts no work.
    if (!filter)
        return;
    // The measure is read here, on the program's thread. The lambda captures it and the filter by
    // reference, and both outlive runOperation's call.
    const ElementMeasure m = measure();
    runOperation([&](SortingWindowState& w) { FilterElements(w, *filter, column, m); });
}

void SortingWindowView::removeSelectedRows(bool keepThem) {
    if (!session_ || state().table.empty())
        return;
    // The selection bounds are read now, so the worker uses the rows selected when the command was
    // given. Ctrl+Del (keepThem) keeps rows top to bottom, and Del excludes them.
    const int top = state().selectionTop, bottom = state().selectionBottom;
    const ElementMeasure m = measure();
    runOperation([&](SortingWindowState& w) {
        if (keepThem)
            KeepRows(w, top, bottom, m);
        else
            ExcludeRows(w, top, bottom, m);
    });
}

void SortingWindowView::complementInText() {
    if (!session_)
        return;
    // The sorting context is read inside the operation. Only the state it changes is the copy; the
    // search, roots and codes come from the session.
    runOperation([this](SortingWindowState& w) {
        const SortingContext ctx = session_->sortingContext();
        ComplementInText({ctx.search, ctx.roots, ctx.codes, ctx.codeValue, w});
    });
}

void SortingWindowView::complementInAdopted() {
    // ComplementInAdopted, MergeEqualElements and StripElementMarks share the size rule of
    // runOperation. A large table runs them under the gauge.
    const ElementMeasure m = measure();
    runOperation([&](SortingWindowState& w) { ComplementInAdopted(w, m); });
}

void SortingWindowView::mergeEqualElements() {
    const ElementMeasure m = measure();
    runOperation([&](SortingWindowState& w) { MergeEqualElements(w, m); });
}

void SortingWindowView::removeMarks() {
    const ElementMeasure m = measure();
    runOperation([&](SortingWindowState& w) { StripElementMarks(w, m); });
}

void SortingWindowView::memoryCommand(MemoryCommand command) {
    if (!session_)
        return;
    const ElementMeasure m = measure();
    // All four memory commands go through runOperation. Even storing a large table runs on the
    // worker.
    runOperation([&](SortingWindowState& w) {
        switch (command) {
        case MemoryCommand::Store:
            StoreTable(w);
            break;
        case MemoryCommand::AddToTable:
            AddStoredToTable(w, m);
            break;
        case MemoryCommand::ShowAsTable:
            ShowStoredAsTable(w, m);
            break;
        case MemoryCommand::Clear:
            ClearStore(w);
            break;
        }
    });
}

void SortingWindowView::adoptTable() {
    if (!session_ || working())
        return;
    // Adopting always runs in place on the window's state, whatever the table's size.
    AdoptTable(state());
    refresh();
}

void SortingWindowView::goToSequence() {
    if (!session_ || working())
        return;
    // The grid is refreshed only when the question was answered and a sequence was reached.
    if (AskAndGoToSequence(state(), session_->prompts()))
        refresh();
}

void SortingWindowView::goToRow() {
    if (!session_ || working() || state().table.empty())
        return;
    // The row is asked with the table's row count and the reverse-count option as limits. An empty
    // table asks nothing.
    const std::optional<int> row = goToGridLine(session_->prompts(), state().table.rowCount(),
                                                session_->searchOptions().ReverseCount);
    if (!row)
        return;
    // goToGridLine gives a row counted from 1, while the selection counts from 0. Row 1 becomes
    // index 0 for both ends, a one-row selection.
    state().selectionTop = state().selectionBottom = *row - 1;
    SelectElementRow(state(), *row - 1);
    refresh();
}

void SortingWindowView::copyTable() {
    if (!session_ || state().table.empty())
        return;
    // The counting options' column measure is passed, so the copied measure column matches the
    // grid's header.
    const ColumnMeasureChoice m = session_->corpus().countingOptions().columnMeasure;
    QApplication::clipboard()->setText(qs(ClipboardText(TableCopyLines(state(), m))));
}

void SortingWindowView::copyColumn() {
    if (!session_ || state().table.empty())
        return;
    const ColumnMeasureChoice m = session_->corpus().countingOptions().columnMeasure;
    // The clipboard changes only when a column was chosen.
    if (const auto lines = AskColumnCopyLines(state(), m, session_->prompts()))
        QApplication::clipboard()->setText(qs(ClipboardText(*lines)));
}

void SortingWindowView::exportTable() {
    if (!session_ || state().table.empty())
        return;
    const ColumnMeasureChoice m = session_->corpus().countingOptions().columnMeasure;
    // The workbook sheet is built from the state, with the window's title and the same column
    // measure.
    SaveWorkbook(*this, windowTitle(), TableSheet(state(), m), session_->prompts());
}

void SortingWindowView::featureMissing() {
    if (session_)
        session_->prompts().showNotice(std::u16string(kFeatureMissing));
}

} // namespace mizwar::desktop
