#pragma once

// The two letter boxes of the sorting window: the box of all elements (at the left edge) counts
// the letters of all the table's elements, the box of the selection those of the selected
// elements. Both list each letter (or, in marks mode,
// each mark) once with its count, under three head lines:
//   0   "الحروف " distinct          (marks mode: "الحركات " distinct)
//   1   "المجموع " total
//   2   "-----------------"
//   ... count " = " letter          (marks mode: the mark's name)
// A click on an entry writes its count's prime factors on the window's information bar; with the
// running sum on («تشغيل جمع الحروف») the clicks on the box of all elements add up.

#include "counting/counting_options.h"
#include "letterbox/letter_box_lines.h"
#include "letterbox/letter_order.h"
#include "search/hit_list.h"
#include "sorting/element_table.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// Lines before the entries.
inline constexpr std::size_t kSortingBoxHeadLines = 3;

// A text counted `weight` times.
struct WeightedText {
    std::u16string_view text;
    std::int64_t weight = 1;
};

// The lines of a box over `texts`. Letters mode: each character under its letter key, kept when
// it belongs to the letter box's alphabet; marks mode («إحصاء حركات التشكيل بدل الحروف في مربع
// الحروف»): the eight vowel marks, and the dagger alef with «احتساب الألف الخنجرية مع حركات
// التشكيل». Entries stand in order of first appearance; when some count is
// above 1 and `order` is one of the two count orders they are ordered by count (ties by the
// letter), largest first for «ترتيب تنازلي لتكرار الحروف». Counts are written plainly, or
// zero-padded to five digits with `padded`. No text, or none with a listed character, gives the
// head lines with 0.
LetterBoxLines SortingBoxLines(std::span<const WeightedText> texts, const CountingOptions& options,
                               LetterOrder order, bool padded);

// «إضافة كل الحروف إلى القائمة»: the letters (in marks mode the marks) of a box's entries, in box
// order, each an element of the element list.
std::vector<std::u16string> SortingBoxElements(const LetterBoxLines& lines, bool marksMode);

// The count of an entry line; nothing for a head line or an index past the end.
std::optional<std::int64_t> sortingBoxCount(const LetterBoxLines& lines, std::size_t index);

// The items of the letter boxes' menu that depend on the table.
struct SortingLetterBoxMenu {
    // "إحصاء حروف العناصر بتكراراتها" ("حركات" in marks mode).
    std::u16string repetitionsCaption;
    bool repetitionsEnabled = false;
    bool repetitionsChecked = true;
    // "تشغيل جمع الحروف": the running sum.
    bool sumChecked = false;
};

class SortingLetterBoxes {
public:
    enum class Box {
        All,      // every element of the table (the box at the left edge)
        Selected, // the selected elements
    };

    const LetterBoxLines& lines(Box box) const { return box == Box::All ? all_ : selected_; }

    // «إحصاء حروف العناصر بتكراراتها»: the box of all elements counts each element once per
    // repetition (on at start).
    bool countRepetitions() const { return countRepetitions_; }
    void setCountRepetitions(bool on) { countRepetitions_ = on; }
    // Whether the repetitions are counted for `table`: always when its repetition column is
    // hidden (every repetition is 1 there).
    bool repetitionsCounted(const ElementTable& table) const;

    // The box of all elements over every row of the table.
    void fillAll(const ElementTable& table, const CountingOptions& options, LetterOrder order);
    // The box of the selection over rows [first, last] (0-based, inclusive), each once: counts
    // written plainly for one row, padded for several. An empty or out-of-range choice empties the
    // box.
    void fillSelected(const ElementTable& table, int first, int last,
                      const CountingOptions& options, LetterOrder order);
    // Both boxes emptied (the window was reset).
    void clear();

    SortingLetterBoxMenu menuState(const ElementTable& table, const CountingOptions& options) const;

    // A click on line `index` of `box`: the text of the information bar, or nothing when the line
    // holds no entry (the bar stays). With the sum on, an entry of the box of all elements adds its
    // count and letter: factors of the sum + "  =  " + sum + 13 spaces + the letters so far.
    std::optional<std::u16string> click(Box box, std::size_t index);
    // «تشغيل جمع الحروف»: the running sum on or off (switching starts a new sum).
    bool summing() const { return summing_; }
    void setSumming(bool on);
    // «إلغاء الجمع السابق» or a double click on the bar: the sum starts again; the bar shows
    // `savedBar` again.
    std::u16string resetSum(std::u16string_view savedBar);
    std::int64_t sum() const { return sum_; }

    // A character typed in `box`: the first line from index 2 on that holds "=" and it.
    std::optional<std::size_t> lineOfTypedCharacter(Box box, char16_t c) const;
    // Where the letter (mark) of line `index` stands in `text` (the display box): every position
    // whose letter key is the entry's (the character itself in marks mode).
    std::vector<HitRange> letterHits(Box box, std::size_t index, std::u16string_view text,
                                     const CountingOptions& options) const;

private:
    LetterBoxLines all_;
    LetterBoxLines selected_;
    bool countRepetitions_ = true;
    bool summing_ = false;
    std::int64_t sum_ = 0;
    std::u16string sumLetters_;
};

} // namespace mizwar
