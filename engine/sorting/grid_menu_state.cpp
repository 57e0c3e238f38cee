/*
 * Works out, from the window's table, selection, memory and controls, which grid-menu items are
 * shown and enabled. It only reads the state and is meant to be called each time the menu opens.
 */
#include "sorting/grid_menu_state.h"

#include "sorting/element_fill.h"
#include "sorting/element_table_operations.h"
#include "sorting/text_complement.h"

#include <algorithm>

namespace mizwar {

GridMenuState GridMenuStateOf(const SortingWindowState& w, bool listHoldsElements) {
    const ElementTable& t = w.table;
    const bool rows = !t.empty();
    const bool twoRows = t.rowCount() >= 2;
    // The selection may run in either direction, so its ends are put in order first.
    const int top = std::min(w.selectionTop, w.selectionBottom);
    const int bottom = std::max(w.selectionTop, w.selectionBottom);
    GridMenuState m;
    m.numberFilters = twoRows;
    m.repetitionFiltersShown = !t.unmerged;
    m.excludeSelected = twoRows;
    // The item is hidden when the selection spans every row. For example, rows 0 to 4 of a
    // five-row table leave nothing out.
    m.keepSelectedShown = rows && (top > 0 || bottom < t.rowCount() - 1);
    m.complementInText = TextComplementAvailable(t);
    m.complementInAdopted = w.controls.adoptEnabled && !t.adopted.empty();
    m.memoryShown = !t.unmerged;
    m.storeTable = rows;
    m.storedItems = !w.memory.empty();
    m.goToSequenceShown = w.showSearchOrder;
    m.goToRow = rows;
    m.copyColumn = rows;
    m.addToList = rows;
    m.clearAndAddToList = rows && listHoldsElements;
    m.clearList = listHoldsElements;
    m.merge = MergeAvailable(t);
    m.letterDetail = rows && LetterDetailAvailable(t);
    m.removeMarks = MarksInElements(t);
    m.sendToComparison = twoRows;
    m.explainCodesShown = t.rootMode && t.tagKind && twoRows;
    return m;
}

} // namespace mizwar
