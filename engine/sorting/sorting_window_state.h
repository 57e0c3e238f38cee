#pragma once

// The sorting window «فرز الكلمات والحروف» for the life of the program: its table, its caption
// and what the view needs to show it. One instance, held by the session; the commands that fill
// the window write it, and the window's view reads it.

#include "sorting/element_table.h"

#include <cstdint>
#include <string>
#include <utility>

namespace mizwar {

struct SortingWindowState {
    ElementTable table;
    // The window's caption, set by the command that filled the table.
    std::u16string caption;
    // The current data row, 0-based (the grid's row 1).
    int currentRow = 0;
    // Grows by one with every filling, so a view can tell a new table from the one it shows.
    std::uint64_t generation = 0;

    // A filling wrote a new table under `newCaption`: the first row becomes current.
    void filled(std::u16string newCaption) {
        caption = std::move(newCaption);
        currentRow = 0;
        ++generation;
    }
};

} // namespace mizwar
