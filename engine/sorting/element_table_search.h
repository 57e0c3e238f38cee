#pragma once

// The search box of the sorting window: the rows of the adopted table (or, while the main window
// searches within the displayed table, of the table shown) whose element the text of the box
// finds, with the search pattern language and the options of the main search. A leading "_"
// lists the rows it does not find. Emptying the box (or leaving only "_") brings the adopted
// table back.

#include "base/prompts.h"
#include "search/search_options.h"
#include "sorting/element_fill.h"
#include "sorting/sorting_window_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

struct TableSearchResult {
    enum class Outcome {
        Restored, // the box is empty: the adopted table comes back
        Listed,   // rows found
        Emptied,  // no row found: the table is emptied
        Refused,  // the text cannot be searched (`notice` says why): the table stays
        GivenUp,  // the work was given up: the table stays
    };
    Outcome outcome = Outcome::Restored;
    // Refused: why; otherwise a sentence of the compiler that did not stop the search, if any.
    std::u16string notice;
    // Listed: the rows found, each with its hits in the match detail.
    std::vector<ElementRow> rows;
};

// The text of the box without its leading "_", and whether it had one.
struct TableSearchText {
    std::u16string_view pattern;
    bool inverted = false;
};
TableSearchText ReadTableSearchText(std::u16string_view box);

// The rows the search reads: the adopted table's, or the table's own while «البحث في الجدول» is
// on.
const std::vector<ElementRow>& TableSearchSource(const SortingWindowState& w,
                                                 const SearchOptions& options);

// Tests every source row's element against the text of the box, as the main search tests a verse
// (elements, exclusions, count conditions, letter unification). The rows found keep their order
// key, element, measure, repetition and carried value; their hits go into the match detail; their
// sequence is their own with `keepSequence` («إظهار ترتيب البحث بدل التسلسل»), else their place.
// No shared state is touched: it may run on a worker over copies of the rows and the options.
TableSearchResult FindInTableRows(const std::vector<ElementRow>& source, std::u16string_view box,
                                  SearchOptions& options, bool keepSequence, Progress& progress);

// Shows the result in the window. Restored: the adopted rows and their bar come back. Listed: the
// bar reads plural + " " + Σ repetition + "    النوع " + rows + "    " + the measure's short
// caption
// + " " + Σ measure × repetition, the match detail is the carried column. Emptied: the table is
// emptied. In these three cases the first row is current and the sequence column carries the
// ascending mark. Refused and GivenUp change nothing.
void ShowTableSearch(SortingWindowState& w, std::u16string_view box, TableSearchResult result,
                     const ElementMeasure& measure);

// Both at once, on the calling thread.
TableSearchResult SearchTable(SortingWindowState& w, std::u16string_view box,
                              SearchOptions& options, const ElementMeasure& measure);

// The label beside the search box for row `row` (0-based): its row number while the search order
// is shown and the box is not empty, else nothing.
std::u16string SearchRowLabel(const SortingWindowState& w, int row);

} // namespace mizwar
