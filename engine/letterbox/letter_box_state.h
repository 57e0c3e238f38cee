#pragma once

// The letter box «مربع الحروف» of the main window (the vertical box in the options column, or the
// wide box under the display box) with its menu, and the letters-sum box «جمع الحروف»: the lines
// the box shows, its order and placement, and the commands of both. The session holds one; the
// verse table and the statements fill it through their hooks.

#include "counting/counting_options.h"
#include "letterbox/letter_box_lines.h"
#include "letterbox/letter_order.h"
#include "letterbox/letters_sum.h"
#include "search/hit_list.h"
#include "statements/statement_context.h"
#include "table/result_row.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

class CorpusStore;

// The digits counts are padded to: 3 while the table lists verses, 4 while it lists surahs; over
// several rows 5 (letters) or 6 (marks).
int letterBoxWidth(TableMode mode, bool marksMode, bool severalRows);

// Which items of the letter box's menu show, and how.
struct LetterBoxMenuState {
    bool tableHasRows = false; // the order, copy, count-all and to-search-box items show
    // The order captions say "حركات"; the alphabetical order «ترتيب ألـفبائي» is disabled.
    bool marksMode = false;
    // «عرض قائمة الحروف على شكل عمود واحد» shows only while the vertical box is used.
    bool oneColumnShown = false;
    std::u16string countAllCaption; // «إحصاء حروف كل ( الآيات/السُور ) الموجودة في الجدول»
    std::u16string placementCaption; // «جعل مربع الحروف أفقيا فوق جدول ...» or its opposite
};

class LetterBoxState {
public:
    // The lines changed (the box shows them again).
    std::function<void()> changed;

    const LetterBoxLines& lines() const { return lines_; }
    LetterOrder order() const { return order_; }
    // The wide box under the display box is used (settings [lis] box).
    bool belowDisplay() const { return belowDisplay_; }
    // «عرض قائمة الحروف على شكل عمود واحد»: the vertical box in one column.
    bool oneColumn() const { return oneColumn_; }
    // «إظهار النتيجة فقط»: the letters-sum box shows only the result.
    bool resultOnly() const { return resultOnly_; }
    // The text the box counted last (empty when it is empty), the digits its counts are padded
    // to, and whether «عكس الترتيب الحالي» reversed the lines since.
    const std::u16string& countedText() const { return lastText_; }
    int width() const { return lastWidth_; }
    bool reversed() const { return reversed_; }
    // How many columns the box in use lays its lines out in: ⌈lines ÷ 6⌉ for the wide box, 1 or
    // 2 for the vertical one.
    int columns() const;

    // At start: the stored order ("Nhor") and placement ("lis" "box").
    void restore(LetterOrder order, bool belowDisplay);

    // ---- filling -------------------------------------------------------------------------------
    // Counts `text` into the box, padded to `width` digits (see letterBoxWidth). An empty text
    // leaves the box as it was.
    void fill(std::u16string_view text, const CountingOptions& options, int width);
    // The box emptied (an empty table, another text of the corpus).
    void clear();
    // The counting options or the order changed: the text the box last counted is counted again.
    void refill(const CountingOptions& options);
    // «إحصاء حروف كل ( الآيات/السُور ) ...» and a double click on the box: all selected rows, or all
    // rows when one is selected.
    void countTableRows(const StatementContext& ctx);

    // ---- the menu ------------------------------------------------------------------------------
    LetterBoxMenuState menuState(const StatementContext& ctx) const;
    // A LetterOrder item: stored, and the box counted again in that order.
    void chooseOrder(LetterOrder order, const CountingOptions& options);
    // «عكس الترتيب الحالي»: the entries in the reverse order.
    void reverse();
    // «عرض قائمة الحروف على شكل عمود واحد».
    void setOneColumn(bool on);
    // The measure of the letters column changed: it sets the vertical box's columns (2 for
    // letters, 1 for marks) while the one-column item is off.
    void measureChanged(ColumnMeasureChoice choice);
    // «جعل مربع الحروف أفقيا ...»: the other box is used from now on.
    void switchPlacement() { belowDisplay_ = !belowDisplay_; }
    // «نسخ ما في مربع الحروف»: the lines as clipboard text (CR LF after each).
    std::u16string copyText() const;
    // «وضع الحروف في مربع البحث»: the entries' letters (marks) joined by "." for the search box.
    std::u16string lettersForSearchBox(bool marksMode) const;
    // «وضع الحروف في مربع جمع الحروف»: the same joined by spaces for the letters-sum box.
    std::u16string lettersForSumBox(bool marksMode) const;
    // «إضافة كل الحروف إلى القائمة»: the same, each one an element of the element list.
    std::vector<std::u16string> lettersForElementList(bool marksMode) const;
    // «إظهار النتيجة فقط».
    void setResultOnly(bool on) { resultOnly_ = on; }

    // ---- the box --------------------------------------------------------------------------------
    // A click on line `index`: the information label shows the prime factors of its number + " = "
    // + the number; a line without a number (head, separators, absent letters) gives the row's
    // information line.
    void clickLine(const StatementContext& ctx, std::size_t index);
    // A character typed in the box: the first line from index 2 on that holds "=" and it.
    std::optional<std::size_t> lineOfTypedCharacter(char16_t c) const;
    // Where the letter (mark) of line `index` stands in `text`: every position whose LetterKey
    // (the character itself in marks mode) is that line's; nothing for a line without an entry.
    std::vector<HitRange> letterHits(std::size_t index, std::u16string_view text,
                                     const CountingOptions& options) const;

    // ---- the letters-sum box «جمع الحروف»
    // --------------------------------------------------------- Its text changed: it becomes the
    // chosen letters of the counting options; while the letters column measures them («جمع تكرار
    // الحروف») the column is recomputed (and a sort by it forgotten). True when the table changed.
    bool setChosenLetters(CorpusStore& corpus, VerseTable& table, std::u16string_view text);
    // LettersSum on the information label (the row's line when nothing is to be summed).
    LettersSumResult lettersSum(const StatementContext& ctx);

private:
    void setLines(LetterBoxLines lines);

    LetterBoxLines lines_;
    LetterOrder order_ = LetterOrder::Descending;
    bool belowDisplay_ = false;
    bool oneColumn_ = false;
    int verticalColumns_ = 2;
    bool resultOnly_ = false;
    // What the box counted last, for a refill.
    std::u16string lastText_;
    int lastWidth_ = 3;
    bool reversed_ = false;
};

} // namespace mizwar
