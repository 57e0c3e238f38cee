/*
 * Keeps the sorting window's state consistent as its table is filled, selected, sorted or
 * remeasured. PutListedRows resets the table and copies in the rows and flags. ShowFilledTable
 * then sets the controls, may translate code rows, saves the rows and bar as the adopted copy and
 * selects row 0. SelectElementRow and SummariseSelection keep the current row, display text,
 * selected text and info bar in step with the selection. ClickSortingHeader and
 * RemeasureSortingWindow re-run them after the rows change. Comparing rows with the adopted copy
 * decides whether adopting is enabled.
 */
#include "sorting/sorting_window_model.h"

#include "grammar/code_lookup.h"

#include <algorithm>
#include <utility>

namespace mizwar {

namespace {

// The columns of the codes window's list that a code and its description stand in.
constexpr int kDescriptionColumn = 1;
constexpr int kCodeColumn = 2;

// Code translation applies only to root-mode tables of tag items.
bool codesInTable(const ElementTable& t) {
    return t.rootMode && t.tagKind;
}

// Judged by the first row alone: a space in it marks the table as phrases.
bool phraseTable(const ElementTable& t) {
    return !t.rows.empty() && t.rows.front().element.find(u' ') != std::u16string::npos;
}

// Only the elements are compared; measures and repetitions may differ without enabling adopt.
bool elementsDifferFromAdopted(const ElementTable& t) {
    if (t.rows.size() != t.adopted.size())
        return true;
    for (std::size_t i = 0; i < t.rows.size(); ++i)
        if (t.rows[i].element != t.adopted[i].element)
            return true;
    return false;
}

} // namespace

void ResetForFilling(SortingWindowState& w) {
    w.table.clearForFilling();
    w.controls.elementSearchButtonShown = false;
}

void ShowFilledTable(SortingWindowState& w, std::u16string caption, bool forceIndependent) {
    ElementTable& t = w.table;
    SortingWindowControls& c = w.controls;
    // Independent matching is enabled and checked together, for word tables or when forced.
    const bool words = !t.rootMode || forceIndependent;
    c.independentMatchEnabled = words;
    c.independentMatchChecked = words;
    c.searchAllEnabled = !(t.rootMode && phraseTable(t));
    c.headerMarkImage = 1;
    // Rows are translated before the adopted copy is taken, so the adopted rows hold the same text
    // as the shown rows.
    if (codesInTable(t) && c.explainCodes)
        for (ElementRow& row : t.rows)
            row.element = TranslateCode(row.element, kCodeColumn, kDescriptionColumn);
    // The freshly filled rows and bar become the adopted state, and the previous source,
    // statistics lines and search label are dropped.
    t.adopted = t.rows;
    w.adoptedBar = t.infoBar;
    w.source.reset();
    w.statisticsLines.clear();
    w.searchRowLabel.clear();
    w.filled(std::move(caption));
    // Row 0 is selected first; selectedText is then set to the first element, or to empty for an
    // empty table.
    SelectElementRow(w, 0);
    c.searchElementEnabled = !t.empty();
    c.searchSelectedEnabled = SearchSelectedAvailable(t);
    w.selectedText = t.empty() ? std::u16string() : t.rows.front().element;
}

bool ShowListedRows(SortingWindowState& w, ListedRows listed, std::u16string caption,
                    Prompts& prompts) {
    if (listed.rows.empty()) {
        prompts.showNotice(std::u16string(kNoSortingResults));
        return false;
    }
    PutListedRows(w, std::move(listed), std::move(caption));
    return true;
}

void PutListedRows(SortingWindowState& w, ListedRows listed, std::u16string caption) {
    ResetForFilling(w);
    ElementTable& t = w.table;
    t.rows = std::move(listed.rows);
    t.rootMode = listed.rootMode;
    t.tagKind = listed.tagKind;
    t.lettersMode = listed.lettersMode;
    // The one-by-one form shows four columns unmerged; the summary form keeps the columns left by
    // clearForFilling.
    if (listed.eachOccurrence) {
        t.unmerged = true;
        t.columnsShown = 4;
    } else {
        t.summarised = true;
    }
    t.infoBar = std::move(listed.infoBar);
    ShowFilledTable(w, std::move(caption));
}

void SelectElementRow(SortingWindowState& w, int row) {
    const ElementTable& t = w.table;
    if (t.empty()) {
        w.currentRow = 0;
        w.displayText.clear();
        w.controls.adoptEnabled = false;
        return;
    }
    // Out-of-range rows are clamped, e.g. -1 becomes 0 and a row past the end becomes the last
    // one.
    w.currentRow = std::clamp(row, 0, t.rowCount() - 1);
    const std::u16string& element = t.rows[static_cast<std::size_t>(w.currentRow)].element;
    // TranslateCode gets its column arguments swapped compared with ShowFilledTable when
    // explainCodes is on, and in the same order when it is off.
    if (codesInTable(t))
        w.displayText = w.controls.explainCodes
                            ? TranslateCode(element, kDescriptionColumn, kCodeColumn)
                            : TranslateCode(element, kCodeColumn, kDescriptionColumn);
    else
        w.displayText = element;
    // Adopt is enabled only once the rows differ from the adopted copy.
    w.controls.adoptEnabled = elementsDifferFromAdopted(t);
}

void SummariseSelection(SortingWindowState& w, int top, int bottom, ColumnMeasureChoice measure) {
    ElementTable& t = w.table;
    if (t.empty())
        return;
    // The bounds are swapped and clamped, e.g. top 7 and bottom 2 on five rows give rows 2..4.
    if (top > bottom)
        std::swap(top, bottom);
    top = std::clamp(top, 0, t.rowCount() - 1);
    bottom = std::clamp(bottom, 0, t.rowCount() - 1);
    w.selectionTop = top;
    w.selectionBottom = bottom;
    w.selectedText.clear();
    std::int64_t measures = 0, repetitions = 0, weighted = 0;
    for (int r = top; r <= bottom; ++r) {
        const ElementRow& row = t.rows[static_cast<std::size_t>(r)];
        if (r > top)
            w.selectedText.push_back(u' ');
        w.selectedText += row.element;
        measures += row.measure;
        repetitions += row.repetition;
        weighted += row.measure * row.repetition;
    }
    w.controls.searchSelectedEnabled = SearchSelectedAvailable(t);
    const int k = bottom - top + 1;
    w.controls.searchElementEnabled = k == 1;
    // A single-row selection leaves the bar as it is and enables searching that element.
    if (k == 1)
        return;
    // Several rows put their count and measure sum on the bar. Rows with measures 3 and 4 and
    // repetitions 2 and 1 give 7, a weighted total of 3*2+4*1=10 and repetitions 3; the last two
    // are added only when the repetition column is shown.
    t.infoBar = u"الأسطر " + ElementNumberText(k) + std::u16string(MeasureLabel(measure)) +
                ElementNumberText(measures);
    if (t.columnsShown > element_col::Repetition)
        t.infoBar += u"   مجموع " + std::u16string(measureCaptions(measure).shortCaption) +
                     u" الكلي " + ElementNumberText(weighted) + u"   مجموع التكرار " +
                     ElementNumberText(repetitions);
}

bool SearchSelectedAvailable(const ElementTable& table) {
    return !table.empty() && !(table.rootMode && phraseTable(table));
}

HeaderClick ClickSortingHeader(SortingWindowState& w, int column, bool ctrl,
                               bool numericDescending) {
    const HeaderClick done = ClickElementHeader(w.table, column, ctrl);
    // Only a sort or a reversal resets the selection; any other result is returned unchanged.
    if (done != HeaderClick::Sorted && done != HeaderClick::Reversed)
        return done;
    const ElementSort s = w.table.sort;
    // Image 2 marks a numeric-descending sort on measure or repetition; every other sort uses
    // image 1.
    w.controls.headerMarkImage =
        numericDescending && (s == ElementSort::Measure || s == ElementSort::Repetition) ? 2 : 1;
    w.selectionTop = 0;
    w.selectionBottom = 0;
    SelectElementRow(w, 0);
    w.selectedText = w.table.rows.front().element;
    return done;
}

bool RemeasureSortingWindow(SortingWindowState& w, const ElementMeasure& measure) {
    // The bar holds the summary of several selected rows rather than the table's totals.
    const bool selectionOnBar =
        w.selectionBottom > w.selectionTop && w.table.infoBar.starts_with(u"الأسطر ");
    // In code tables with explanations shown, each shown text is turned back through TranslateCode
    // before it is remeasured.
    const bool changed =
        codesInTable(w.table) && w.controls.explainCodes
            ? RemeasureElements(w.table, measure,
                                [](std::u16string_view shown) {
                                    return TranslateCode(shown, kDescriptionColumn, kCodeColumn);
                                })
            : RemeasureElements(w.table, measure);
    // The selection summary is rebuilt with the new measure only when the bar held it.
    if (selectionOnBar)
        SummariseSelection(w, w.selectionTop, w.selectionBottom, measure.counting.columnMeasure);
    return changed;
}

std::optional<std::u16string> ArrowEdgeMessage(const SortingWindowState& w, ArrowKey key) {
    if (w.table.empty())
        return std::nullopt;
    // Down and Left count as moving forward.
    const bool forward = key == ArrowKey::Down || key == ArrowKey::Left;
    if (forward && w.currentRow >= w.table.rowCount() - 1)
        return std::u16string(u"لا يوجد سطر بعده");
    if (!forward && w.currentRow <= 0)
        return std::u16string(u"لا يوجد سطر قبله");
    return std::nullopt;
}

} // namespace mizwar
