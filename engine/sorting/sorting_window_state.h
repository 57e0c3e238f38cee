#pragma once

// The sorting window «فرز الكلمات والحروف» for the life of the program: its table, its caption
// and what the view needs to show it. One instance, held by the session; the commands that fill
// the window write it, and the window's view reads it.

#include "sorting/element_sources.h"
#include "sorting/element_table.h"
#include "sorting/sorting_letter_boxes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mizwar {

// The enabled and checked states of the window's controls that follow its table.
struct SortingWindowControls {
    // «مستقل ومطابق» (independent and exact match): enabled and checked after a filling of words,
    // disabled and unchecked after one of roots or tag items.
    bool independentMatchEnabled = true;
    bool independentMatchChecked = true;
    // «البحث عن الكل»: off for a table of phrases in the root state.
    bool searchAllEnabled = true;
    // «البحث عن العنصر بالذات»: on while a single row is selected.
    bool searchElementEnabled = false;
    // «البحث عن المحدد»: on while the table holds rows (not for phrases in the root state).
    bool searchSelectedEnabled = false;
    // «اعتماد الجدول»: on when the elements differ from the adopted copy's.
    bool adoptEnabled = false;
    // The element-search button, hidden by every filling.
    bool elementSearchButtonShown = false;
    // «شرح رموز الجدول»: in the root state with codes, the grid shows each code's description.
    bool explainCodes = false;
    // Which of the two header mark images the sorted column carries: 1, or 2 for the measure and
    // repetition sorts while the main window's «ترتيب تنازلي للأعمدة التي بها أرقام فقط» is on.
    int headerMarkImage = 1;
};

struct SortingWindowState {
    ElementTable table;
    // The root statistics' special list: the kind «إحصاء خاص» lists only these items. Loaded from
    // the saved list the settings name ([is] qa), replaced when the user makes another one the
    // special list.
    std::vector<std::u16string> specialList;
    // The window's caption, set by the command that filled the table.
    std::u16string caption;
    // The letter boxes of all elements and of the selected ones.
    SortingLetterBoxes letterBoxes;
    // The current data row, 0-based (the grid's row 1).
    int currentRow = 0;
    // The selected data rows, 0-based, top <= bottom.
    int selectionTop = 0;
    int selectionBottom = 0;
    // Grows by one with every filling, so a view can tell a new table from the one it shows.
    std::uint64_t generation = 0;

    SortingWindowControls controls;
    // What the window's display box shows: the current row's element (or its description).
    std::u16string displayText;
    // The selected elements joined by single spaces, for the letter box of the selection.
    std::u16string selectedText;

    // `TableMemory`: rows of element, measure and repetition that the memory commands gather from
    // table to table; empty at start, kept through every filling.
    std::vector<ElementRow> memory;
    // «تفعيل خاصية (جمع التكرار/أخذ أكبر تكرار) …»: adding to the memory sums the repetitions of
    // equal elements (on) or keeps the larger one (off).
    bool addRepetitionsOnStore = true;
    // «إظهار ترتيب البحث بدل التسلسل»: the instant search keeps each row's own sequence.
    bool showSearchOrder = false;
    // The information bar of the adopted table, brought back when the search box is emptied.
    std::u16string adoptedBar;
    // The text of the window's search box the table was last searched with.
    std::u16string searchText;
    // The label beside the search box: the row number of the current row while the search order
    // is shown and the box is not empty.
    std::u16string searchRowLabel;
    // What the filling read its elements with; nothing when the command that filled the table
    // did not say (the table's flags tell words from roots then).
    std::optional<ElementSource> source;
    // «بيانات الجدول»: the statistics lines of the table's text, shown in their panel.
    std::vector<std::u16string> statisticsLines;

    // A filling wrote a new table under `newCaption`: the first row becomes current.
    void filled(std::u16string newCaption) {
        caption = std::move(newCaption);
        currentRow = 0;
        selectionTop = 0;
        selectionBottom = 0;
        ++generation;
    }
};

} // namespace mizwar
