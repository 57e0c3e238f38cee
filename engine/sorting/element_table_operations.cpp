/*
 * Applies the sorting window's operations on a filled table and keeps the window's selection, bar
 * and controls in step with the rows. Each operation that changes rows builds a new row list,
 * hands it to keepRows or assigns it directly, then ends in RowsRewritten, which selects a row.
 * When no row is left it ends in ClearElementTable instead. Both of these advance the window's
 * generation so the view rebuilds. TotalsBar writes the information bar from the table's own sums.
 * Within these functions only AdoptTable writes the adopted rows; ClearElementTable reads them to
 * decide whether adopting is offered.
 */
#include "sorting/element_table_operations.h"

#include "corpus/line_transforms.h"
#include "sorting/sorting_window_model.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace mizwar {

namespace {

std::int64_t valueIn(const ElementRow& row, FilterColumn column) {
    switch (column) {
    case FilterColumn::Sequence:
        return row.sequence;
    case FilterColumn::Measure:
        return row.measure;
    case FilterColumn::Repetition:
        return row.repetition;
    }
    // A value outside the three enumerators reads as 0.
    return 0;
}

// The kept rows take the places 1..k; the rest of each row travels with it.
void renumber(std::vector<ElementRow>& rows) {
    // Sequence numbers restart at 1 in the current row order; the order key and every other field
    // stay with their row.
    std::int64_t n = 0;
    for (ElementRow& r : rows)
        r.sequence = ++n;
}

// The table's rows become `kept`, renumbered, with the totals on the bar; none left empties it.
int keepRows(SortingWindowState& w, std::vector<ElementRow> kept, const ElementMeasure& measure,
             int current) {
    ElementTable& t = w.table;
    const std::u16string plural = t.elementPlural();
    // When nothing is kept, ClearElementTable does the whole reset and the caller gets 0.
    if (kept.empty()) {
        ClearElementTable(w);
        return 0;
    }
    renumber(kept);
    t.rows = std::move(kept);
    // t.unmerged decides whether the count of kinds is left off the bar.
    t.infoBar = TotalsBar(t, plural, measure.label(), t.unmerged);
    RowsRewritten(w, current);
    return t.rowCount();
}

std::pair<int, int> rowsBetween(const ElementTable& t, int top, int bottom) {
    // Either order is accepted and both ends are clamped into the rows: with 5 rows, top 7 and
    // bottom 2 give rows 2 to 4. Callers test for an empty table first, because with no rows the
    // clamp's upper bound would fall below its lower one.
    if (top > bottom)
        std::swap(top, bottom);
    return {std::clamp(top, 0, t.rowCount() - 1), std::clamp(bottom, 0, t.rowCount() - 1)};
}

// Vowel marks: fathatan to sukun.
bool vowelMark(char16_t c) {
    return c >= 0x064B && c <= 0x0652;
}

} // namespace

std::u16string TotalsBar(const ElementTable& table, std::u16string_view plural,
                         std::u16string_view measureLabel, bool withoutKinds) {
    // Σ repetition counts every occurrence; the kinds count is the number of rows.
    std::u16string bar = std::u16string(plural) + u" " + ElementNumberText(table.totalRepetition());
    if (!withoutKinds)
        bar += u"    النوع " + ElementNumberText(table.rowCount());
    return bar + std::u16string(measureLabel) + ElementNumberText(table.weightedMeasureSum());
}

void ClearElementTable(SortingWindowState& w) {
    ElementTable& t = w.table;
    t.rows.clear();
    t.carriedColumn = element_col::Carried;
    t.infoBar = std::u16string(kNoSortingResults);
    w.displayText.clear();
    w.selectedText.clear();
    w.letterBoxes.clear();
    w.statisticsLines.clear();
    w.searchRowLabel.clear();
    w.currentRow = w.selectionTop = w.selectionBottom = 0;
    w.controls.searchElementEnabled = false;
    w.controls.searchSelectedEnabled = false;
    // After an emptying, adopting is offered only when an adopted table exists.
    w.controls.adoptEnabled = !t.adopted.empty();
    // Advancing the generation tells the view that the table is a new one.
    ++w.generation;
}

void RowsRewritten(SortingWindowState& w, int row) {
    ElementTable& t = w.table;
    if (t.empty()) {
        ClearElementTable(w);
        return;
    }
    // The row is clamped, so a current row past the end of a shortened table falls to the last
    // row.
    row = std::clamp(row, 0, t.rowCount() - 1);
    w.selectionTop = w.selectionBottom = row;
    ++w.generation;
    SelectElementRow(w, row);
    w.selectedText = t.rows[static_cast<std::size_t>(row)].element;
    w.controls.searchElementEnabled = true;
    w.controls.searchSelectedEnabled = SearchSelectedAvailable(t);
}

std::u16string FilterFieldPrompt(const ElementTable& table, FilterColumn column,
                                 ColumnMeasureChoice measure) {
    const std::u16string singular = table.elementHeader();
    switch (column) {
    case FilterColumn::Sequence:
        return u"التسلسل أكبر من أو يساوي";
    case FilterColumn::Measure:
        // Under the code measure the prompt asks for a code and under any other measure for a
        // letter count, each followed by the element's singular header.
        return (measure == ColumnMeasureChoice::Code ? u"شيفرة " : u"عدد حروف ") + singular +
               u" أكبر من أو يساوي";
    case FilterColumn::Repetition:
        // Repetition, and any value outside the enum, falls through to the repetition prompt.
        break;
    }
    return u"تكرار " + singular + u" أكبر من أو يساوي";
}

int FilterElements(SortingWindowState& w, const NumberFilter& filter, FilterColumn column,
                   const ElementMeasure& measure) {
    std::vector<ElementRow> kept;
    // Matching rows are moved out of the table, whose row list keepRows then replaces or clears.
    for (ElementRow& r : w.table.rows)
        if (filter.keeps(valueIn(r, column)))
            kept.push_back(std::move(r));
    return keepRows(w, std::move(kept), measure, 0);
}

bool AskAndFilterElements(SortingWindowState& w, NumberFilterKind kind, FilterColumn column,
                          const ElementMeasure& measure, Prompts& prompts) {
    const std::optional<NumberFilter> filter = AskNumberFilter(
        kind, FilterFieldPrompt(w.table, column, measure.counting.columnMeasure), prompts);
    // A cancelled or refused question leaves the table as it is; a filter that keeps no row still
    // returns true after emptying the table.
    if (!filter)
        return false;
    FilterElements(w, *filter, column, measure);
    return true;
}

int ExcludeRows(SortingWindowState& w, int top, int bottom, const ElementMeasure& measure) {
    ElementTable& t = w.table;
    if (t.empty())
        return 0;
    const auto [a, b] = rowsBetween(t, top, bottom);
    std::vector<ElementRow> kept;
    for (int r = 0; r < t.rowCount(); ++r)
        if (r < a || r > b)
            kept.push_back(std::move(t.rows[static_cast<std::size_t>(r)]));
    // The row above the removed range becomes current: removing rows 3 to 5 makes row 2 current,
    // and removing from row 0 keeps row 0.
    return keepRows(w, std::move(kept), measure, std::max(a - 1, 0));
}

int KeepRows(SortingWindowState& w, int top, int bottom, const ElementMeasure& measure) {
    ElementTable& t = w.table;
    if (t.empty())
        return 0;
    const auto [a, b] = rowsBetween(t, top, bottom);
    // Rows a to b inclusive are moved, hence the + 1 on the end iterator.
    std::vector<ElementRow> kept(std::make_move_iterator(t.rows.begin() + a),
                                 std::make_move_iterator(t.rows.begin() + b + 1));
    return keepRows(w, std::move(kept), measure, 0);
}

void ShowComplementRows(SortingWindowState& w, std::vector<ElementRow> rows, std::u16string caption,
                        std::u16string_view plural, const ElementMeasure& measure) {
    ElementTable& t = w.table;
    w.caption = std::move(caption);
    if (rows.empty()) {
        ClearElementTable(w);
        return;
    }
    std::int64_t n = 0;
    for (ElementRow& r : rows) {
        // Order key and sequence both become the new row number, and carried values and match
        // details from the source are dropped.
        r.orderKey = r.sequence = ++n;
        r.carried.clear();
        r.matchDetail.clear();
    }
    t.rows = std::move(rows);
    // The complement is shown as a summary of five columns, and no earlier sort mark applies to
    // its new order.
    t.unmerged = false;
    t.summarised = true;
    t.columnsShown = 5;
    t.carriedColumn = element_col::Carried;
    t.sort = ElementSort::None;
    t.descending = false;
    t.textOrder = false;
    t.infoBar = TotalsBar(t, plural, measure.label());
    RowsRewritten(w);
}

int ComplementInAdopted(SortingWindowState& w, const ElementMeasure& measure) {
    ElementTable& t = w.table;
    const std::u16string plural = t.elementPlural();
    // The set holds views into the current rows' elements.
    std::unordered_set<std::u16string_view> inTable;
    for (const ElementRow& r : t.rows)
        inTable.insert(r.element);
    std::vector<ElementRow> rows;
    for (const ElementRow& a : t.adopted)
        if (!inTable.contains(a.element))
            rows.push_back(ElementRow::filled(0, a.element, a.measure, a.repetition));
    // The views point into rows that ShowComplementRows replaces, so the set is emptied first.
    inTable.clear();
    ShowComplementRows(w, std::move(rows),
                       u"إحصاء كل " + plural + u" المكمِّلة بالنسبة للجدول المعتمد ", plural,
                       measure);
    return t.rowCount();
}

bool MergeAvailable(const ElementTable& table) {
    return !table.summarised && table.rowCount() >= 2;
}

void MergeEqualElements(SortingWindowState& w, const ElementMeasure& measure) {
    ElementTable& t = w.table;
    if (t.empty())
        return;
    const std::u16string plural = t.elementPlural();
    const std::int64_t before = t.totalRepetition();
    std::vector<ElementRow> merged;
    std::unordered_map<std::u16string, std::size_t> at;
    at.reserve(t.rows.size());
    for (ElementRow& r : t.rows) {
        // The map sends each element to its merged row; a later equal element only adds its
        // repetition, and the first occurrence's measure stays. For example, rows A(1), B(2), A(3)
        // give A with 4 as row 1 and B with 2 as row 2.
        const auto [it, added] = at.try_emplace(r.element, merged.size());
        if (!added) {
            merged[it->second].repetition += r.repetition;
            continue;
        }
        const std::int64_t n = static_cast<std::int64_t>(merged.size()) + 1;
        merged.push_back(ElementRow::filled(n, r.element, r.measure, r.repetition));
    }
    t.rows = std::move(merged);
    t.unmerged = false;
    t.summarised = true;
    t.columnsShown = 5;
    t.carriedColumn = element_col::Carried;
    // Merging changes the repetitions, so a repetition sort no longer holds; any other sort is
    // kept.
    if (t.sort == ElementSort::Repetition) {
        t.sort = ElementSort::None;
        t.descending = false;
    }
    const std::u16string kinds = u"    النوع " + ElementNumberText(t.rowCount()) +
                                 std::u16string(measure.label()) +
                                 ElementNumberText(t.weightedMeasureSum());
    // The letters bar leaves out the plural and the total before the merge.
    t.infoBar = t.lettersMode ? kinds : plural + u" " + ElementNumberText(before) + kinds;
    RowsRewritten(w);
}

bool MarksInElements(const ElementTable& table) {
    for (const ElementRow& r : table.rows)
        if (std::any_of(r.element.begin(), r.element.end(), vowelMark))
            return true;
    return false;
}

void StripElementMarks(SortingWindowState& w, const ElementMeasure& measure) {
    ElementTable& t = w.table;
    if (t.empty())
        return;
    const std::u16string plural = t.elementPlural();
    for (ElementRow& r : t.rows) {
        r.element = StripMarks(r.element);
        // The bare element is measured again: the marks it lost may have counted.
        r.measure = measure.of(r.element);
        r.carried.clear();
    }
    // Stripping can make elements equal, so the table is marked unmerged and no longer summarised.
    t.unmerged = true;
    t.summarised = false;
    // The measures were recomputed, so a measure sort is dropped.
    if (t.sort == ElementSort::Measure) {
        t.sort = ElementSort::None;
        t.descending = false;
    }
    t.infoBar = TotalsBar(t, plural, measure.label(), true);
    RowsRewritten(w, w.currentRow);
    // The stripped rows differ from any adopted copy, so adopting is offered again.
    w.controls.adoptEnabled = true;
}

void AdoptTable(SortingWindowState& w) {
    ElementTable& t = w.table;
    t.adopted = t.rows;
    // The adopted table keeps the value the table carries now: the search's match detail while
    // a search is shown, else the carried value itself.
    if (t.carriedColumn == element_col::MatchDetail)
        for (ElementRow& r : t.adopted)
            r.carried = std::move(r.matchDetail);
    // Match details belong to the search display and are not kept in the adopted rows.
    for (ElementRow& r : t.adopted)
        r.matchDetail.clear();
    // The bar is kept so that a restored search can show it again with the adopted rows.
    w.adoptedBar = t.infoBar;
    w.controls.adoptEnabled = false;
}

bool GoToSequence(SortingWindowState& w, std::int64_t sequence, Prompts& prompts) {
    const auto& rows = w.table.rows;
    // A linear scan takes the first row carrying the sequence, whatever the current sort.
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&](const ElementRow& r) { return r.sequence == sequence; });
    if (it == rows.end()) {
        prompts.showNotice(std::u16string(kNoSuchSequence));
        return false;
    }
    const int row = static_cast<int>(it - rows.begin());
    // Unlike RowsRewritten, this does not advance the generation, since the rows themselves do not
    // change.
    w.selectionTop = w.selectionBottom = row;
    SelectElementRow(w, row);
    w.selectedText = it->element;
    return true;
}

bool AskAndGoToSequence(SortingWindowState& w, Prompts& prompts) {
    const std::optional<std::u16string> answer =
        prompts.askNumber(std::u16string(kGoToSequencePrompt));
    // An empty answer counts as a cancel and shows nothing.
    if (!answer || answer->empty())
        return false;
    const std::optional<std::int64_t> n = ParseWholeNumber(*answer);
    if (!n) {
        prompts.showNotice(std::u16string(kNotWholeNumber));
        return false;
    }
    return GoToSequence(w, *n, prompts);
}

} // namespace mizwar
