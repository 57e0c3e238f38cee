#include "letter_codes/numeric_order.h"
#include "letter_codes/numeric_order_lines.h"
#include "letter_codes/numeric_order_window.h"
#include "support/numbered_code_table.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

CodeTable numbered() {
    return test::numberedCodeTable();
}

TEST(NumericOrder, WritesEachCodedCharacterInTextOrder) {
    const struct {
        std::u16string_view text;
        std::u16string_view order;
    } cases[] = {
        {u"بسم", u"2.12.24"},
        {u"بِسْمِ", u"2.41.12.44.24.41"}, // marks have rows too
        {u"ٱلله", u"0.23.23.26"},      // ٱ counts as 0
        {u"شىء", u"13.33.29"},         // ى and ء keep their own rows
        {u"ب 1 ب\nب", u"2.2.2"},       // spaces, digits and line breaks add nothing
        {u"", u""},
        {u" 12 ", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumericOrder(c.text, numbered()), c.order)
            << std::string(c.order.begin(), c.order.end());
}

TEST(NumericOrderWindow, OrdersTheTableAndTakesTheDotsOutAndBack) {
    const CodeTable table = numbered();
    NumericOrderWindow w(table);
    EXPECT_EQ(w.text(), u"0");
    w.orderAll({u"بسم", u"ال"});
    EXPECT_EQ(w.text(), u"2.12.24.1.23");
    w.toggleDots();
    EXPECT_EQ(w.text(), u"212241"
                        u"23");
    EXPECT_EQ(w.dotsCaption(), NumericOrderWindow::kRestoreDots);
    w.toggleDots();
    EXPECT_EQ(w.text(), u"2.12.24.1.23");
    EXPECT_EQ(w.dotsCaption(), NumericOrderWindow::kRemoveDots);

    // A new ordering forgets the kept text and resets the button.
    w.toggleDots();
    w.orderOne(u"ب");
    EXPECT_EQ(w.text(), u"2");
    EXPECT_EQ(w.dotsCaption(), NumericOrderWindow::kRemoveDots);
    // Nothing to take out: nothing changes.
    w.toggleDots();
    EXPECT_EQ(w.text(), u"2");
    EXPECT_EQ(w.dotsCaption(), NumericOrderWindow::kRemoveDots);
    w.clear();
    EXPECT_FALSE(w.clearEnabled());
}

TEST(NumericOrderLines, CutsAfterTheLastFullStopThatFits) {
    const struct {
        std::u16string_view text;
        std::size_t width;
        std::vector<std::u16string_view> lines;
    } cases[] = {
        {u"", 5, {}},
        {u"12.3", 5, {u"12.3"}},                         // fits whole
        {u"12.34.5.678", 5, {u"12.", u"34.5.", u"678"}}, // never splits a number
        {u"1.2.3.4", 4, {u"1.2.", u"3.4"}},              // the full stop ends the line
        {u"1234567", 3, {u"123", u"456", u"7"}},         // no full stop: cut at the width
        {u"123456.7", 3, {u"123", u"456", u".7"}},       // a number longer than a line
        {u"1.2", 0, {u"1", u".", u"2"}},                 // width 0 counts as 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumericOrderLines(c.text, c.width), c.lines)
            << std::string(c.text.begin(), c.text.end());
}

TEST(NumericOrderLines, JoinedLinesGiveTheTextBack) {
    std::u16string text;
    for (int k = 1; k <= 5000; ++k)
        text += std::u16string(static_cast<std::size_t>(1 + k % 4), u'7') + u".";
    std::u16string joined;
    for (const std::u16string_view line : NumericOrderLines(text, 100)) {
        EXPECT_LE(line.size(), 100u);
        joined += line;
    }
    EXPECT_EQ(joined, text);
}

} // namespace
} // namespace mizwar
