// Showing the sorting window's state: the caption, the grid with its columns, current row and
// selection, the current element in the display box, the totals on the information bar and the
// sort mark on the header; and the state following the grid's current row and selection.

#include "app/qt_text.h"
#include "letter_codes/code_value.h"
#include "session/session.h"
#include "sorting/element_fill.h"
#include "sorting/element_table_search.h"
#include "sorting/sort_mark_header.h"
#include "sorting/sorting_table_model.h"
#include "sorting/sorting_window_model.h"
#include "sorting/sorting_window_view.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// The width of the repetition column after every filling.
constexpr int kRepetitionWidth = 77;
// Beside a numeric column's caption: the sort mark on either side and the cell's margins.
constexpr int kCaptionRoom = 40;

// The column whose header carries the mark of a sort.
int markColumnOf(ElementSort sort) {
    switch (sort) {
    case ElementSort::TextOrder:
        return element_col::Sequence;
    case ElementSort::Beginning:
    case ElementSort::Ending:
        return element_col::Element;
    case ElementSort::Measure:
        return element_col::Measure;
    case ElementSort::Repetition:
        return element_col::Repetition;
    case ElementSort::None:
        break;
    }
    return -1;
}

} // namespace

void SortingWindowView::refresh() {
    if (!session_)
        return;
    SortingWindowState& w = state();
    setWindowTitle(w.caption.empty() ? u"فرز الكلمات والحروف"_s : qs(w.caption));
    model_->setMeasure(session_->corpus().countingOptions().columnMeasure);
    syncing_ = true;
    model_->reload();
    applyColumns();
    if (!w.table.empty()) {
        const int last = w.table.rowCount() - 1;
        const int current = std::clamp(w.currentRow, 0, last);
        const int top = std::clamp(std::min(w.selectionTop, w.selectionBottom), 0, last);
        const int bottom = std::clamp(std::max(w.selectionTop, w.selectionBottom), 0, last);
        QItemSelectionModel* selection = grid_->selectionModel();
        selection->setCurrentIndex(model_->index(current, element_col::Element),
                                   QItemSelectionModel::NoUpdate);
        selection->select(
            QItemSelection(model_->index(top, 0), model_->index(bottom, element_col::Count - 1)),
            QItemSelectionModel::ClearAndSelect);
        if (shownGeneration_ != w.generation)
            grid_->scrollToTop();
        grid_->scrollTo(model_->index(current, element_col::Element));
    }
    syncing_ = false;
    shownGeneration_ = w.generation;
    showCurrentRow();
    showBar();
    showMark();
    showLetterBoxes(true);
    showControls();
}

void SortingWindowView::showControls() {
    const SortingWindowState& w = state();
    const bool rows = !w.table.empty();
    copyButton_->setEnabled(rows);
    exportButton_->setEnabled(rows);
    adoptButton_->setEnabled(w.controls.adoptEnabled);
    searchAllButton_->setEnabled(rows && w.controls.searchAllEnabled);
    searchSelectedButton_->setEnabled(w.controls.searchSelectedEnabled);
    tableDataButton_->setEnabled(rows);
    elementSearchButton_->setVisible(w.controls.elementSearchButtonShown);
    elementSearchButton_->setEnabled(w.controls.searchElementEnabled);
    independentBox_->setEnabled(w.controls.independentMatchEnabled);
    searchLabel_->setText(qs(w.searchRowLabel));
}

void SortingWindowView::showFilled() {
    refresh();
    independentBox_->setChecked(state().controls.independentMatchChecked);
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    grid_->setFocus();
}

void SortingWindowView::applyColumns() {
    const ElementTable& t = state().table;
    for (int c = 0; c < element_col::Count; ++c) {
        const bool shown =
            c == element_col::Sequence || c == element_col::Element || c == element_col::Measure ||
            (c == element_col::Repetition && t.columnsShown > element_col::Repetition);
        grid_->setColumnHidden(c, !shown);
    }
    fitElementColumn();
}

void SortingWindowView::fitElementColumn() {
    if (!model_)
        return;
    fitting_ = true;
    // The numeric columns as wide as their captions (with the mark's room) or their widest
    // figure; the element takes what is left, never less than its stored width.
    const QFontMetrics figures(grid_->font());
    const QFontMetrics captions(header_->font());
    int others = 0;
    for (const int c : {element_col::Sequence, element_col::Measure, element_col::Repetition}) {
        if (grid_->isColumnHidden(c))
            continue;
        const QString caption = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        int width = std::max(captions.horizontalAdvance(caption) + kCaptionRoom,
                             figures.horizontalAdvance(u"0000000"_s) + 12);
        if (c == element_col::Repetition)
            width = std::max(width, kRepetitionWidth);
        header_->resizeSection(c, width);
        others += width;
    }
    const int room = grid_->viewport()->width() - others;
    header_->resizeSection(element_col::Element, std::max(elementWidth_, room));
    fitting_ = false;
}

void SortingWindowView::showCurrentRow() {
    const QString text = qs(state().displayText);
    if (displayBox_->toPlainText() != text) {
        displayBox_->setPlainText(text);
        QTextCursor cursor = displayBox_->textCursor();
        QTextBlockFormat format;
        format.setAlignment(Qt::AlignHCenter);
        format.setLayoutDirection(Qt::RightToLeft);
        cursor.select(QTextCursor::Document);
        cursor.mergeBlockFormat(format);
    }
}

void SortingWindowView::showBar() {
    // What is written now replaces a message of the arrow keys still showing.
    infoBar_->setText(shownSentence(state().table.infoBar));
}

void SortingWindowView::showMark() {
    const SortingWindowState& w = state();
    header_->setMark(markColumnOf(w.table.sort), w.controls.headerMarkImage, w.table.descending);
}

void SortingWindowView::currentRowChanged(int row) {
    if (syncing_ || !session_ || row < 0)
        return;
    SelectElementRow(state(), row);
    state().searchRowLabel = SearchRowLabel(state(), row);
    searchLabel_->setText(qs(state().searchRowLabel));
    adoptButton_->setEnabled(state().controls.adoptEnabled);
    showCurrentRow();
}

void SortingWindowView::selectionChanged() {
    if (syncing_ || !session_ || state().table.empty())
        return;
    const QItemSelection selection = grid_->selectionModel()->selection();
    if (selection.isEmpty())
        return;
    int top = selection.first().top();
    int bottom = selection.first().bottom();
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
    }
    SummariseSelection(state(), top, bottom, session_->corpus().countingOptions().columnMeasure);
    showBar();
    showLetterBoxes(false);
}

void SortingWindowView::countingChanged() {
    if (!session_)
        return;
    // A sort under way would bring back the rows with their old measures.
    cancelWork();
    const CountingOptions& counting = session_->corpus().countingOptions();
    RemeasureSortingWindow(state(),
                           ElementMeasure{counting, codeMeasure(session_->codes(), counting)});
    refresh();
}

} // namespace mizwar::desktop
