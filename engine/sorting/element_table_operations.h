#pragma once

// The operations on a filled table of the sorting window «فرز الكلمات والحروف»: the number filters,
// the exclusion and the selection of rows, the complement against the adopted table, the merge of
// equal elements, the removal of marks, adopting the table, going to a sequence number, and
// emptying the table when nothing is left. Each rewrites the rows and the information bar, makes
// the first row (or the row the operation names) current, and leaves the adopted table as it was
// (but «اعتماد الجدول», which replaces it).

#include "base/prompts.h"
#include "sorting/element_fill.h"
#include "sorting/sorting_window_state.h"
#include "table/number_filter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mizwar {

inline constexpr std::u16string_view kGoToSequencePrompt = u"أدخل الترتيب الذي تريد تحديده";
inline constexpr std::u16string_view kNoSuchSequence = u"لا يوجد ما تبحث عنه";

// The column a number filter reads.
enum class FilterColumn { Sequence = 1, Measure = 3, Repetition = 4 };

// The bar of a table's totals: plural + " " + Σ repetition, then "    النوع " + rows unless
// `withoutKinds`, then the measure label and Σ measure × repetition.
std::u16string TotalsBar(const ElementTable& table, std::u16string_view plural,
                         std::u16string_view measureLabel, bool withoutKinds = false);

// Nothing is left: the table holds no row, the display box, the letter boxes, the statistics
// lines and the search label are emptied, and the bar reads «لا يوجد نتائج».
void ClearElementTable(SortingWindowState& w);

// The rows of the table were rewritten: the first row (or `row`) becomes current and the only one
// selected, and the view is told that the table is a new one.
void RowsRewritten(SortingWindowState& w, int row = 0);

// The first question of a range filter on `column`: «التسلسل أكبر من أو يساوي», «عدد حروف الكلمة
// أكبر من أو يساوي» («شيفرة الكلمة …» under the code measure), «تكرار الكلمة أكبر من أو يساوي».
std::u16string FilterFieldPrompt(const ElementTable& table, FilterColumn column,
                                 ColumnMeasureChoice measure);

// Keeps the rows whose value in `column` the filter keeps, in their order, renumbered 1..k; the
// other columns travel with their rows. The bar reads the totals (without the kinds in an
// unmerged table). No row left empties the table. Returns the rows kept.
int FilterElements(SortingWindowState& w, const NumberFilter& filter, FilterColumn column,
                   const ElementMeasure& measure);

// The menu's filter: asks its numbers (nothing for the prime filter) and applies it. A cancelled
// question changes nothing silently; an answer that is not a whole number, or a divisor of 0 or
// below, shows its sentence and changes nothing. Says whether the filter ran.
bool AskAndFilterElements(SortingWindowState& w, NumberFilterKind kind, FilterColumn column,
                          const ElementMeasure& measure, Prompts& prompts);

// «استثناء العناصر المحددة» (Del): rows top..bottom (0-based, either order) go; the row just above
// them becomes current (the first row when they were at the top). «اختيار العناصر المحددة»
// (Ctrl+Del): only rows top..bottom stay. The sequence is renumbered 1..k and every other column
// travels with its row. The bar reads the totals (without the kinds in an unmerged table); no row
// left empties the table. Return the rows kept.
int ExcludeRows(SortingWindowState& w, int top, int bottom, const ElementMeasure& measure);
int KeepRows(SortingWindowState& w, int top, int bottom, const ElementMeasure& measure);

// «عرض كل الكلمات المكمِّلة بالنسبة لكلمات الجدول المعتمد»: the rows of the adopted table whose
// element the table does not hold, in the adopted order, with their measures and repetitions,
// numbered 1..k. Returns the rows kept (0: the table was emptied).
int ComplementInAdopted(SortingWindowState& w, const ElementMeasure& measure);

// Puts `rows` (element, measure, repetition) into the window as a complement does: order key and
// sequence the row number, a merged table of five columns, the caption `caption` and the totals on
// the bar. No row empties the table.
void ShowComplementRows(SortingWindowState& w, std::vector<ElementRow> rows, std::u16string caption,
                        std::u16string_view plural, const ElementMeasure& measure);

// «فرز ملخص لعناصر الجدول»: equal elements become one row with their repetitions added, in order
// of first appearance. The bar reads plural + " " + Σ repetition before the merge + the kinds and
// the total (letters: only the kinds and the total). The table becomes a summary of five columns;
// a sort by the repetition is forgotten. Offered for tables not already summarised with at least
// two rows.
void MergeEqualElements(SortingWindowState& w, const ElementMeasure& measure);
bool MergeAvailable(const ElementTable& table);

// «نزع التشكيل»: every element loses the eight vowel marks and the dagger alef and is measured
// again; the table becomes unmerged and not summarised, its carried values are emptied, and
// «اعتماد الجدول» is offered. Offered while some element holds a vowel mark.
void StripElementMarks(SortingWindowState& w, const ElementMeasure& measure);
bool MarksInElements(const ElementTable& table);

// «اعتماد الجدول»: the rows become the adopted table (the carried column in use becomes its
// carried value) and the bar the one to bring back; the button is then disabled.
void AdoptTable(SortingWindowState& w);

// «الذهاب إلى الترتيب رقم ...»: the first row whose sequence is `sequence` becomes current; none
// shows «لا يوجد ما تبحث عنه». The asking form asks «أدخل الترتيب الذي تريد تحديده» first (a
// cancel changes nothing, an answer that is not a whole number shows «أدخل عددا صحيحا»).
bool GoToSequence(SortingWindowState& w, std::int64_t sequence, Prompts& prompts);
bool AskAndGoToSequence(SortingWindowState& w, Prompts& prompts);

} // namespace mizwar
