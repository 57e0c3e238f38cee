// The sorting window's two letter boxes over a small table: the lines, their orders, marks mode,
// the repetitions option, clicks, the running sum and typing a letter.

#include "sorting/element_fill.h"
#include "sorting/sorting_letter_boxes.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace mizwar {
namespace {

using Lines = std::vector<std::u16string>;
using Box = SortingLetterBoxes::Box;

struct Window {
    CountingOptions counting;
    ScriptedPrompts prompts;
    ElementTable table;
    SortingLetterBoxes boxes;
    void fill(std::u16string_view text) {
        ASSERT_TRUE(FillSummary(table, text, 0, {counting, {}}, prompts));
    }
};

// The test's own tally: each Arabic letter of the texts (hamza to yeh) by first appearance.
struct LetterTally {
    std::u16string order;
    std::map<char16_t, std::int64_t> counts;
    std::int64_t total = 0;
    void add(std::u16string_view text, std::int64_t times) {
        for (const char16_t c : text) {
            if (c < u'\u0621' || c > u'\u064A' || c == u'\u0640')
                continue;
            if (counts[c] == 0)
                order += c;
            counts[c] += times;
            total += times;
        }
    }
};

TEST(SortingLetterBoxes, AllElementsCountedOncePerRepetitionInOrderOfFirstAppearance) {
    Window w;
    // قال ×2, ربي, قَالَ (its marks are no letters).
    w.fill(u"قال ربي قال قَالَ");
    w.boxes.fillAll(w.table, w.counting, LetterOrder::FirstAppearance);
    LetterTally plain;
    for (const ElementRow& r : w.table.rows)
        plain.add(r.element, r.repetition);
    Lines expected{u"الحروف " + ElementNumberText(static_cast<std::int64_t>(plain.order.size())),
                   u"المجموع " + ElementNumberText(plain.total), u"-----------------"};
    for (const char16_t c : plain.order) {
        std::u16string count = ElementNumberText(plain.counts[c]);
        count.insert(0, 5 - count.size(), u'0');
        expected.push_back(count + u" = " + std::u16string(1, c));
    }
    EXPECT_EQ(w.boxes.lines(Box::All), expected);
    EXPECT_EQ(expected[3], u"00003 = ق");
    EXPECT_EQ(expected[1], u"المجموع 12");
    // «إضافة كل الحروف إلى القائمة»: each letter an element, in the box's order.
    Lines letters;
    for (const char16_t c : plain.order)
        letters.emplace_back(1, c);
    EXPECT_EQ(SortingBoxElements(w.boxes.lines(Box::All), false), letters);

    // The repetitions not counted: each element once whatever its repetition.
    w.boxes.setCountRepetitions(false);
    w.boxes.fillAll(w.table, w.counting, LetterOrder::FirstAppearance);
    EXPECT_EQ(w.boxes.lines(Box::All)[1], u"المجموع 9");
    EXPECT_EQ(w.boxes.lines(Box::All)[3], u"00002 = ق");
}

TEST(SortingLetterBoxes, CountOrdersApplyOnlyWhenALetterRepeats) {
    Window w;
    w.fill(u"لله");
    // One element: plain counts. ل 2, ه 1 in order of first appearance; ascending puts ه first.
    w.boxes.fillSelected(w.table, 0, 0, w.counting, LetterOrder::Ascending);
    EXPECT_EQ(w.boxes.lines(Box::Selected),
              (Lines{u"الحروف 2", u"المجموع 3", u"-----------------", u"1 = ه", u"2 = ل"}));
    w.boxes.fillSelected(w.table, 0, 0, w.counting, LetterOrder::Descending);
    EXPECT_EQ(w.boxes.lines(Box::Selected)[3], u"2 = ل");

    // No letter repeats: the order of first appearance stays under either count order.
    w.fill(u"قبل");
    w.boxes.fillSelected(w.table, 0, 0, w.counting, LetterOrder::Descending);
    EXPECT_EQ(w.boxes.lines(Box::Selected), (Lines{u"الحروف 3", u"المجموع 3", u"-----------------",
                                                   u"1 = ق", u"1 = ب", u"1 = ل"}));
}

TEST(SortingLetterBoxes, CountsOfSeveralDigitsOrderAsNumbers) {
    Window w;
    // One element with ب 12 times and ت 9 times: plain counts, "12" would come before "9" as text.
    w.fill(std::u16string(12, u'ب') + std::u16string(9, u'ت'));
    w.boxes.fillSelected(w.table, 0, 0, w.counting, LetterOrder::Ascending);
    EXPECT_EQ(w.boxes.lines(Box::Selected),
              (Lines{u"الحروف 2", u"المجموع 21", u"-----------------", u"9 = ت", u"12 = ب"}));
    w.boxes.fillSelected(w.table, 0, 0, w.counting, LetterOrder::Descending);
    EXPECT_EQ(w.boxes.lines(Box::Selected)[3], u"12 = ب");
    // Two elements: padded counts.
    w.fill(std::u16string(12, u'ب') + u" ت");
    w.boxes.fillSelected(w.table, 0, 1, w.counting, LetterOrder::Ascending);
    EXPECT_EQ(w.boxes.lines(Box::Selected)[3], u"00001 = ت");
    EXPECT_EQ(w.boxes.lines(Box::Selected)[4], u"00012 = ب");
}

TEST(SortingLetterBoxes, MarksModeCountsTheVowelMarksByName) {
    Window w;
    w.counting.marksInLetterBox = true;
    w.fill(u"قَالَ ذَٰلِكَ");
    w.boxes.fillAll(w.table, w.counting, LetterOrder::FirstAppearance);
    const Lines& l = w.boxes.lines(Box::All);
    ASSERT_EQ(l.size(), 5u);
    // fatha 4 (twice in قَالَ, twice in ذَٰلِكَ), kasra 1; the dagger alef only when it counts
    // among the marks.
    EXPECT_EQ(l[0], u"الحركات 2");
    EXPECT_EQ(l[1], u"المجموع 5");
    EXPECT_EQ(l[3], u"00004 = " + std::u16string(DiacriticName(kFatha)));
    EXPECT_EQ(l[4], u"00001 = " + std::u16string(DiacriticName(kKasra)));
    // In marks mode the marks become the elements.
    EXPECT_EQ(SortingBoxElements(l, true),
              (Lines{std::u16string(1, kFatha), std::u16string(1, kKasra)}));
    EXPECT_TRUE(SortingBoxElements(Lines{u"الحركات 0", u"المجموع 0"}, true).empty());
    w.counting.daggerAlefIsMark = true;
    w.boxes.fillAll(w.table, w.counting, LetterOrder::FirstAppearance);
    EXPECT_EQ(w.boxes.lines(Box::All)[0], u"الحركات 3");
    EXPECT_EQ(w.boxes.menuState(w.table, w.counting).repetitionsCaption,
              u"إحصاء حركات العناصر بتكراراتها");
    // A click on the fatha colours the four fathas of the display text.
    const std::u16string shown = u"قَالَ ذَٰلِكَ";
    const auto hits = w.boxes.letterHits(Box::All, 3, shown, w.counting);
    ASSERT_EQ(hits.size(), 4u);
    for (const HitRange& h : hits)
        EXPECT_EQ(shown[static_cast<std::size_t>(h.offset)], kFatha);
}

TEST(SortingLetterBoxes, TheRepetitionsItemFollowsTheTable) {
    Window w;
    w.fill(u"قال ربي قال");
    w.boxes.setCountRepetitions(false);
    w.boxes.fillAll(w.table, w.counting, LetterOrder::Descending);
    SortingLetterBoxMenu m = w.boxes.menuState(w.table, w.counting);
    EXPECT_EQ(m.repetitionsCaption, u"إحصاء حروف العناصر بتكراراتها");
    EXPECT_TRUE(m.repetitionsEnabled);
    EXPECT_FALSE(m.repetitionsChecked);
    // One row per occurrence: the repetition column is hidden, the item checked and disabled.
    ASSERT_TRUE(FillWordByWord(w.table, u"قال ربي قال", 0, {w.counting, {}}, w.prompts));
    w.boxes.fillAll(w.table, w.counting, LetterOrder::Descending);
    m = w.boxes.menuState(w.table, w.counting);
    EXPECT_FALSE(m.repetitionsEnabled);
    EXPECT_TRUE(m.repetitionsChecked);
    EXPECT_EQ(w.boxes.lines(Box::All)[1], u"المجموع 9");
    // An empty box: nothing to count, the item disabled.
    SortingLetterBoxes empty;
    EXPECT_FALSE(empty.menuState(w.table, w.counting).repetitionsEnabled);
}

TEST(SortingLetterBoxes, ClicksShowFactorsAndTheRunningSumAddsUp) {
    Window w;
    w.fill(u"قال ربي قال");
    w.boxes.fillAll(w.table, w.counting, LetterOrder::FirstAppearance);
    const Lines& l = w.boxes.lines(Box::All);
    // ق 2, ا 2, ل 2, ر 1, ب 1, ي 1.
    ASSERT_EQ(l[3], u"00002 = ق");
    EXPECT_EQ(w.boxes.click(Box::All, 3), u"2  =  2");
    EXPECT_EQ(w.boxes.click(Box::All, 0), std::nullopt); // a head line
    EXPECT_EQ(w.boxes.click(Box::All, 99), std::nullopt);

    // The letters follow 13 spaces, each letter after a space of its own.
    const std::u16string gap(13, u' ');
    w.boxes.setSumming(true);
    EXPECT_TRUE(w.boxes.menuState(w.table, w.counting).sumChecked);
    EXPECT_EQ(w.boxes.click(Box::All, 3), u"2  =  2" + gap + u" ق");
    EXPECT_EQ(w.boxes.click(Box::All, 4), u"2.2  =  4" + gap + u" ق ا");
    EXPECT_EQ(w.boxes.click(Box::All, 6), u"5  =  5" + gap + u" ق ا ر");
    // The selection's box does not add to the sum.
    w.boxes.fillSelected(w.table, 0, 0, w.counting, LetterOrder::FirstAppearance);
    EXPECT_EQ(w.boxes.click(Box::Selected, 3), u"1  =  1");
    EXPECT_EQ(w.boxes.sum(), 5);
    EXPECT_EQ(w.boxes.resetSum(w.table.infoBar), w.table.infoBar);
    EXPECT_EQ(w.boxes.click(Box::All, 5), u"2  =  2" + gap + u" ل");
}

TEST(SortingLetterBoxes, TypingALetterFindsItsLine) {
    Window w;
    w.fill(u"قال ربي");
    w.boxes.fillAll(w.table, w.counting, LetterOrder::FirstAppearance);
    EXPECT_EQ(w.boxes.lineOfTypedCharacter(Box::All, u'ر'), 6u);
    EXPECT_EQ(w.boxes.lineOfTypedCharacter(Box::All, u'ق'), 3u);
    EXPECT_EQ(w.boxes.lineOfTypedCharacter(Box::All, u'ش'), std::nullopt);
    EXPECT_EQ(w.boxes.lineOfTypedCharacter(Box::Selected, u'ق'), std::nullopt);
    // A selection past the table empties the box.
    w.boxes.fillSelected(w.table, 0, 5, w.counting, LetterOrder::FirstAppearance);
    EXPECT_TRUE(w.boxes.lines(Box::Selected).empty());
}

} // namespace
} // namespace mizwar
