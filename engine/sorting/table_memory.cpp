#include "sorting/table_memory.h"

#include "sorting/element_table_operations.h"
#include "sorting/sorting_window_model.h"

#include <unordered_map>
#include <utility>

namespace mizwar {

namespace {

// Adds `from` into `into` as the memory merges: one hash look-up per row, `into`'s order kept and
// new elements appended in `from`'s order. Appended rows get their place as order key and
// sequence.
void mergeRows(std::vector<ElementRow>& into, const std::vector<ElementRow>& from, bool sum) {
    std::unordered_map<std::u16string, std::size_t> at;
    at.reserve(into.size() + from.size());
    for (std::size_t i = 0; i < into.size(); ++i)
        at.try_emplace(into[i].element, i);
    for (const ElementRow& r : from) {
        const auto [it, added] = at.try_emplace(r.element, into.size());
        if (added) {
            const std::int64_t n = static_cast<std::int64_t>(into.size()) + 1;
            into.push_back(ElementRow::filled(n, r.element, r.measure, r.repetition));
            continue;
        }
        std::int64_t& repetition = into[it->second].repetition;
        repetition = sum ? repetition + r.repetition : std::max(repetition, r.repetition);
    }
}

// The table is shown as after a summary filling, under its caption, with the totals on the bar.
void showAsSummary(SortingWindowState& w, const ElementMeasure& measure) {
    ElementTable& t = w.table;
    t.unmerged = false;
    t.summarised = true;
    t.columnsShown = 5;
    t.carriedColumn = element_col::Carried;
    t.infoBar = TotalsBar(t, t.elementPlural(), measure.label());
    std::u16string caption = w.caption;
    ShowFilledTable(w, std::move(caption));
}

} // namespace

void StoreTable(SortingWindowState& w) {
    mergeRows(w.memory, w.table.rows, w.addRepetitionsOnStore);
}

void AddStoredToTable(SortingWindowState& w, const ElementMeasure& measure) {
    if (w.memory.empty())
        return;
    mergeRows(w.table.rows, w.memory, w.addRepetitionsOnStore);
    showAsSummary(w, measure);
}

void ShowStoredAsTable(SortingWindowState& w, const ElementMeasure& measure) {
    if (w.memory.empty())
        return;
    ElementTable& t = w.table;
    t.rows.clear();
    std::int64_t n = 0;
    for (const ElementRow& r : w.memory)
        t.rows.push_back(ElementRow::filled(++n, r.element, r.measure, r.repetition));
    t.sort = ElementSort::None;
    t.descending = false;
    t.textOrder = false;
    showAsSummary(w, measure);
}

void ClearStore(SortingWindowState& w) {
    w.memory.clear();
}

} // namespace mizwar
