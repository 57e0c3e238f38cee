#pragma once

// The commands of the main window that fill the sorting window «فرز الكلمات والحروف»: the whole
// text (`BitBtn8`), the rows of the verse table (`N134`/`N135`), its selected rows (`N136`/
// `N138`), their connected segments (`N172`/`N189`), the display box's word or selection
// (`N114`, `N105`) and the words that only the selected rows hold (`N198`). Each writes the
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

// The display box `RichEdit1` as a command sees it: its text, its selection and its caret
// (0-based positions in the text).
struct DisplayBoxSelection {
    std::u16string_view text;
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t caret = 0;
};

// `BitBtn8` «عرض كل كلمات القرآن الكريم» (Alt+S): the distinct words of the whole text in the
// active rendering.
bool SortWholeText(SortingContext ctx);

// `N134` (F11, summary) / `N135` (Shift+F11, word by word): every row of the verse table. In the
// root state the rows give their roots (statistics kind «جذور») or their tag strings.
bool SortTableRows(SortingContext ctx, FillMode fill);

// `N136` (F12) / `N138` (Shift+F12): the selected rows of the verse table.
bool SortSelectedRows(SortingContext ctx, FillMode fill);

// `N172` (Ctrl+Alt+T) / `N189` (Ctrl+Alt+U): the connected segments of the selected rows, by the
// variant that the code scheme's name chooses; any other scheme gives «لا يوجد نتائج».
bool SortSelectedSegments(SortingContext ctx, FillMode fill);

// `N114` «فرز حروف وكلمات النص المحدد»: the word around the caret of the display box; in the root
// state the roots (or tag strings) of the words the selection touches, in the current row.
bool SortDisplayWord(SortingContext ctx, const DisplayBoxSelection& box);

// `N105` «فرز مفصل لحروف النص المحدد»: every letter of the display box's selection, one row each.
bool SortDisplayLetters(SortingContext ctx, const DisplayBoxSelection& box);

// `N198` (Ctrl+O): the words of the selected rows that no other row of the table holds as a
// word, with their counts within the selection.
bool SortDistinguishingWords(SortingContext ctx);

// `farz19`: the distinct words of `text` in order of first appearance, with their counts. The
// views point into `text`.
std::vector<DistinctElement> farz19(std::u16string_view text);

// The word of `text` around `caret` (0-based): the run of letters and marks that holds it or
// ends just before it; empty when the caret touches no word.
std::u16string_view WordAroundCaret(std::u16string_view text, std::size_t caret);

} // namespace mizwar
