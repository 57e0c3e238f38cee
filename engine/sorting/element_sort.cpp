/*
 * Sorts the sorting window's table by building a permutation of row indexes, sorting it with a
 * comparator that breaks every tie, then moving the rows into that order and renumbering the
 * sequence column 1..n. ClickElementHeader maps a header click to a sort kind, or refuses it, or
 * asks for the repetition window. A click on the current sort reverses the rows instead. The
 * table's sort, descending and textOrder fields carry the state between clicks: SortElements sets
 * all three, and ReverseElements flips descending and clears textOrder but keeps sort, so every
 * further click on that column reverses again.
 */
#include "sorting/element_sort.h"

#include "table/locale_order.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <tuple>

namespace mizwar {

namespace {

// The element read from its last character to its first (a surrogate pair stays in order).
std::u16string reversedText(std::u16string_view text) {
    // Reversing by code units also reverses each surrogate pair, e.g. D83D DE00 becomes DE00 D83D;
    // the loop swaps such a low-high couple back and skips past it.
    std::u16string out(text.rbegin(), text.rend());
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        if (out[i] >= 0xDC00 && out[i] <= 0xDFFF && out[i + 1] >= 0xD800 && out[i + 1] <= 0xDBFF) {
            std::swap(out[i], out[i + 1]);
            ++i;
        }
    }
    return out;
}

// Only the sequence changes; the order key and every other column stay with their rows.
void renumber(ElementTable& table) {
    std::int64_t n = 0;
    for (ElementRow& row : table.rows)
        row.sequence = ++n;
}

// Puts the rows in the order of `order` (indexes into the current rows).
void applyOrder(ElementTable& table, const std::vector<std::size_t>& order) {
    // Each index of `order` is used once, so each row is moved out exactly once before the old
    // vector is replaced.
    std::vector<ElementRow> sorted;
    sorted.reserve(order.size());
    for (const std::size_t i : order)
        sorted.push_back(std::move(table.rows[i]));
    table.rows = std::move(sorted);
}

ElementSort sortOfClick(int column, bool ctrl) {
    switch (column) {
    case element_col::Sequence:
        return ElementSort::TextOrder;
    case element_col::Element:
        return ctrl ? ElementSort::Ending : ElementSort::Beginning;
    case element_col::Measure:
        return ElementSort::Measure;
    case element_col::Repetition:
        return ElementSort::Repetition;
    default:
        return ElementSort::None;
    }
}

} // namespace

bool SortElements(ElementTable& table, ElementSort which) {
    if (table.rows.size() < 2 || which == ElementSort::None)
        return false;
    // Indexes are sorted rather than rows so the comparators can read the precomputed keys by the
    // same index.
    const auto& rows = table.rows;
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    switch (which) {
    case ElementSort::TextOrder:
        // Ascending by order key, then repetition, then the current sequence, so equal order keys
        // keep a single order.
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return std::tie(rows[a].orderKey, rows[a].repetition, rows[a].sequence) <
                   std::tie(rows[b].orderKey, rows[b].repetition, rows[b].sequence);
        });
        break;
    case ElementSort::Beginning:
    case ElementSort::Ending: {
        // The locale key is computed once per row, not twice per comparison.
        std::vector<std::string> keys;
        keys.reserve(rows.size());
        for (const ElementRow& row : rows)
            keys.push_back(localeSortKey(which == ElementSort::Ending ? reversedText(row.element)
                                                                      : row.element));
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return std::tie(keys[a], rows[a].repetition, rows[a].sequence, rows[a].orderKey) <
                   std::tie(keys[b], rows[b].repetition, rows[b].sequence, rows[b].orderKey);
        });
        break;
    }
    case ElementSort::Measure:
        // The tuple is compared with >, so ties are broken by the larger order key first: two rows
        // of measure 5 with order keys 3 and 7 come out 7, then 3.
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return std::tie(rows[a].measure, rows[a].orderKey, rows[a].sequence) >
                   std::tie(rows[b].measure, rows[b].orderKey, rows[b].sequence);
        });
        break;
    case ElementSort::Repetition:
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return std::tie(rows[a].repetition, rows[a].orderKey, rows[a].sequence) >
                   std::tie(rows[b].repetition, rows[b].orderKey, rows[b].sequence);
        });
        break;
    case ElementSort::None:
        return false;
    }
    applyOrder(table, order);
    renumber(table);
    table.sort = which;
    // Only the measure and repetition sorts are descending; ReverseElements flips this flag.
    table.descending = which == ElementSort::Measure || which == ElementSort::Repetition;
    table.textOrder = which == ElementSort::TextOrder;
    return true;
}

void ReverseElements(ElementTable& table) {
    std::reverse(table.rows.begin(), table.rows.end());
    renumber(table);
    table.descending = !table.descending;
    table.textOrder = false;
}

HeaderClick ClickElementHeader(ElementTable& table, int column, bool ctrl) {
    if (table.rows.size() < 2)
        return HeaderClick::Refused;
    // A Ctrl-click on any shown column except the element opens the repetition window and leaves
    // the table unchanged.
    if (ctrl && column != element_col::Element)
        return column >= element_col::Sequence && column < table.columnsShown
                   ? HeaderClick::RepetitionWindow
                   : HeaderClick::Refused;
    if (column < element_col::Sequence || column >= table.columnsShown)
        return HeaderClick::Refused;
    if (column == element_col::Measure && table.lettersMode)
        return HeaderClick::Refused;
    const ElementSort which = sortOfClick(column, ctrl);
    // After a plain click on the element while Ending is current, sortOfClick gives Beginning,
    // which differs from Ending, so the rows are sorted rather than reversed.
    if (which == table.sort) {
        ReverseElements(table);
        return HeaderClick::Reversed;
    }
    return SortElements(table, which) ? HeaderClick::Sorted : HeaderClick::Refused;
}

} // namespace mizwar
