#pragma once

// The sorting window's own behaviour over its state: showing a filled table, the reset before a
// filling, the selection summary on the information bar, the selected element in the display box,
// a click on a column header and the messages of an arrow key pressed at either end of the table.

#include "base/prompts.h"
#include "counting/counting_options.h"
#include "sorting/element_fill.h"
#include "sorting/element_sort.h"
#include "sorting/sorting_window_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// The reset before a filling: the table is emptied and every flag returns to its state before a
// filling (five columns, merged, not in text order, not letters, not root); the element-search
// button is hidden. The adopted copy stays until the filling replaces it.
void ResetForFilling(SortingWindowState& w);

// A filling wrote the table under `caption`. The first row becomes current and
// selected and is shown in the display box; «مستقل ومطابق» is enabled and checked for words and
// disabled and unchecked for roots and tag items (unless `forceIndependent`); «البحث عن الكل» is
// off for phrases in the root state; in the root state with codes and «شرح رموز الجدول» on, each
// code is replaced by its description; the adopted copy becomes the new rows.
void ShowFilledTable(SortingWindowState& w, std::u16string caption, bool forceIndependent = false);

// A table a command lists by itself rather than through the fillers of element_fill.h.
struct ListedRows {
    std::vector<ElementRow> rows;
    bool rootMode = false;
    bool tagKind = false;
    bool lettersMode = false;
    // One row per occurrence: unmerged, without the repetition column; else distinct elements.
    bool eachOccurrence = false;
    std::u16string infoBar;
};

// Puts `listed` into the window under `caption`: ResetForFilling, the rows with their flags and
// bar, then `ShowFilledTable`. No row shows «لا يوجد نتائج» and leaves the window as it was.
bool ShowListedRows(SortingWindowState& w, ListedRows listed, std::u16string caption,
                    Prompts& prompts);
// The same without the check: no row opens the window empty under `caption`.
void PutListedRows(SortingWindowState& w, ListedRows listed, std::u16string caption);

// Row `row` (0-based) becomes current. The display box shows its element (in the root
// state with codes, a code's description, or a description's code while the grid shows
// descriptions); «اعتماد الجدول» is enabled when the elements differ from the adopted copy's.
void SelectElementRow(SortingWindowState& w, int row);

// Rows top..bottom (0-based, either order) are selected. Several rows write on the
// information bar "الأسطر " + rows + the measure label + Σ measure, and, while the repetition
// column is shown, "   مجموع " + the measure's short caption + " الكلي " + Σ measure × repetition
// + "   مجموع التكرار " + Σ repetition. A single row leaves the bar and enables only «البحث عن
// العنصر بالذات». The selected elements, joined by spaces, feed the selection's letter box.
void SummariseSelection(SortingWindowState& w, int top, int bottom, ColumnMeasureChoice measure);

// Whether «البحث عن المحدد» is offered: the table holds rows, and in the root state they are not
// phrases.
bool SearchSelectedAvailable(const ElementTable& table);

// A click on the header of `column` (with Ctrl or not), `numericDescending` being the main
// window's option «ترتيب تنازلي للأعمدة التي بها أرقام فقط», which chooses the mark image
// of the measure and repetition sorts. After a sort or a reversal the first row is current.
HeaderClick ClickSortingHeader(SortingWindowState& w, int column, bool ctrl,
                               bool numericDescending);

// The count kind or its options changed: every row is measured again, a code shown by its
// description («شرح رموز الجدول») as the code, not as the words of its description. When a measure
// changed, a sort by the measure is forgotten, so the next click on that column sorts by the new
// measures instead of reversing the old order. The bar follows: the table's totals, or, while
// several rows are selected, their summary made again. Says whether a measure changed.
bool RemeasureSortingWindow(SortingWindowState& w, const ElementMeasure& measure);

// The arrow keys of the grid (in a right-to-left grid Left moves on and Right moves back).
enum class ArrowKey { Up, Down, Left, Right };

// How long the view shows an edge message on the information bar, in milliseconds.
inline constexpr int kEdgeMessageMs = 300;

// The message of an arrow key pressed on the current row: «لا يوجد سطر بعده» for Down or Left on
// the last row, «لا يوجد سطر قبله» for Up or Right on the first; nothing when the move stays in
// the table.
std::optional<std::u16string> ArrowEdgeMessage(const SortingWindowState& w, ArrowKey key);

} // namespace mizwar
