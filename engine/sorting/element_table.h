#pragma once

// The sorting window's table: the distinct elements of a text (or one row per occurrence), each
// with its measure and repetition, and the flags that say how the table was filled.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// A number as the table's cells write it: decimal digits, with "-" before a negative one.
std::u16string ElementNumberText(std::int64_t n);

// The columns of the table, as the grid numbers them.
namespace element_col {
inline constexpr int OrderKey = 0;    // hidden: place of the first appearance in the source
inline constexpr int Sequence = 1;    // "التسلسل": the row number, top to bottom
inline constexpr int Element = 2;     // the element text
inline constexpr int Measure = 3;     // the measure under the active count kind
inline constexpr int Repetition = 4;  // "التكرار"
inline constexpr int Carried = 5;     // hidden: a value a filler may set; travels with the row
inline constexpr int MatchDetail = 6; // hidden: the instant search's match detail
inline constexpr int Count = 7;
} // namespace element_col

struct ElementRow {
    std::int64_t orderKey = 0;
    std::int64_t sequence = 0;
    std::u16string element;
    std::int64_t measure = 0;
    std::int64_t repetition = 0;
    std::u16string carried;
    std::u16string matchDetail;

    // The text of a cell as the grid shows it (numbers in decimal, with their sign); empty for a
    // column outside 0..6.
    std::u16string cell(int column) const;

    // A row as a filling writes it: order key and sequence `n`, empty carried value and match
    // detail.
    static ElementRow filled(std::int64_t n, std::u16string_view element, std::int64_t measure,
                             std::int64_t repetition);
};

// The order the table was last sorted in.
enum class ElementSort {
    None,       // as filled
    TextOrder,  // "المصحف": by the order key
    Beginning,  // "البداية": by the element
    Ending,     // "النهاية": by the element read from its end
    Measure,    // by the measure, largest first
    Repetition, // "التكرار": most frequent first
};

struct ElementTable {
    std::vector<ElementRow> rows;

    // The elements came from roots or tag strings rather than words.
    bool rootMode = false;
    // Root mode with a statistics kind other than roots: the elements are morphemes or codes.
    bool tagKind = false;
    // The rows are single letters (the letter detail).
    bool lettersMode = false;
    // The rows may hold equal elements (a one-per-occurrence filling).
    bool unmerged = false;
    // The rows hold distinct elements (a summary filling).
    bool summarised = false;
    // Columns the grid shows: 5, or 4 (without the repetition, all "1") after a
    // one-per-occurrence filling.
    int columnsShown = 5;

    ElementSort sort = ElementSort::None;
    // The header mark of the sorted column: true when the rows run from the largest key down.
    bool descending = false;
    // The rows stand in text order (after the text-order sort).
    bool textOrder = false;
    // Where the carried value is kept: 5, or 6 while the instant search is active.
    int carriedColumn = element_col::Carried;

    std::u16string infoBar;
    // `AdoptedTable`: the copy of the rows the instant search and the complements start from.
    std::vector<ElementRow> adopted;

    // Empties the table and returns every flag to its state before a filling.
    void reset();
    // As every filling starts: the same, but the adopted copy stays until the filling
    // replaces it.
    void clearForFilling();

    bool empty() const { return rows.empty(); }
    int rowCount() const { return static_cast<int>(rows.size()); }

    // Σ repetition, Σ measure and Σ measure × repetition over the rows.
    std::int64_t totalRepetition() const;
    std::int64_t measureSum() const;
    std::int64_t weightedMeasureSum() const;

    // The header of column 2: "الحرف" in letters mode, "الجذر" in root mode, "العبارة" when the
    // first element holds a space, else "الكلمة".
    std::u16string elementHeader() const;
    // The plural used in messages: "الجذور", "العبارات" or "الكلمات" by the same rules.
    std::u16string elementPlural() const;
    // The name of a sort as the window writes it ("البداية", "نهاية الكلمة", "التكرار" …).
    std::u16string sortName(ElementSort which, std::u16string_view measureCaption) const;
};

} // namespace mizwar
