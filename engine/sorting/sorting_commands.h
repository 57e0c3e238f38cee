#pragma once

// The commands of the main window that fill the sorting window «فرز الكلمات والحروف»: the whole
// text (the all-words button, Alt+S), the rows of the verse table (F11, Shift+F11), its selected
// rows (F12, Shift+F12), their connected segments (Ctrl+Alt+T, Ctrl+Alt+U), the display box's word
// or selection (its menu) and the words that only the selected rows hold (Ctrl+O). Each writes the
// window's table and caption; a command that finds nothing shows «لا يوجد نتائج» and leaves the
// window as it was.

#include "sorting/element_fill.h"
#include "sorting/element_tokens.h"
#include "sorting/sorting_context.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// The main window's display box as a command sees it: its text, its selection and its caret
// (0-based positions in the text).
struct DisplayBoxSelection {
    std::u16string_view text;
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t caret = 0;
};

// The all-words button «عرض كل كلمات القرآن الكريم» (Alt+S): the distinct words of the whole text
// in the active rendering.
bool SortWholeText(SortingContext ctx);

// «فرز كلمات وحروف كل ( الآيات/السُور ) المعروضة في الجدول»: F11 (summary) / Shift+F11 (word
// by word), every row of the verse table. In the
// root state the rows give their roots (statistics kind «جذور») or their tag strings.
bool SortTableRows(SortingContext ctx, FillMode fill);

// «فرز كلمات وحروف كل ( الآيات/السُور ) المحددة»: F12 (summary) / Shift+F12 (word by word), the
// selected rows of the verse table.
bool SortSelectedRows(SortingContext ctx, FillMode fill);

// «فرز تجزئات وحروف كل ( الآيات/السُور ) المحددة»: Ctrl+Alt+T (summary) / Ctrl+Alt+U (segment
// by segment), the connected segments of the selected rows, by the
// variant that the code scheme's name chooses; any other scheme gives «لا يوجد نتائج».
bool SortSelectedSegments(SortingContext ctx, FillMode fill);

// «فرز حروف وكلمات النص المحدد» of the display box's menu: the word around the caret of the display
// box; in the root state the roots (or tag strings) of the words the selection touches, in the
// current row.
bool SortDisplayWord(SortingContext ctx, const DisplayBoxSelection& box);

// «فرز مفصل لحروف النص المحدد» of the display box's menu: every letter of the display box's
// selection, one row each.
bool SortDisplayLetters(SortingContext ctx, const DisplayBoxSelection& box);

// «إحصاء الكلمات التي تتميز بها الآيات المُحددة عن باقي آيات الجدول» (Ctrl+O): the words of
// the selected rows that no other row of the table holds as a
// word, with their counts within the selection.
bool SortDistinguishingWords(SortingContext ctx);

// The distinct words of `text` in order of first appearance, with their counts. The
// views point into `text`.
std::vector<DistinctElement> DistinctWords(std::u16string_view text);

// The word of `text` around `caret` (0-based): the run of letters and marks that holds it or
// ends just before it; empty when the caret touches no word.
std::u16string_view WordAroundCaret(std::u16string_view text, std::size_t caret);

} // namespace mizwar
