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

TEST(ShownLabelLine, KeepsAThousandCharactersAndCutsLongerLinesAfterAFullStop) {
    // A line of `length` characters: a label's words, then numbers of one to four digits.
    const auto lineOf = [](std::size_t length) {
        std::u16string line = u"عدد الكلمات 2     الترتيب الرقمي ";
        for (int k = 1; line.size() < length; ++k) {
            line += std::u16string(static_cast<std::size_t>(1 + k % 4), u'3');
            line += u'.';
        }
        line.resize(length);
        return line;
    };
    // What a reader keeps: up to and with the last full stop among the first 1,000 characters.
    const auto head = [](const std::u16string& line) {
        std::size_t stop = 0;
        for (std::size_t i = 0; i < 1000; ++i)
            if (line[i] == u'.')
                stop = i + 1;
        return line.substr(0, stop == 0 ? 1000 : stop);
    };
    for (const std::size_t length : {999u, 1000u}) {
        const std::u16string line = lineOf(length);
        EXPECT_EQ(ShownLabelLine(line), line);
    }
    const std::u16string longer = lineOf(1001);
    const std::u16string shown = ShownLabelLine(longer);
    EXPECT_EQ(shown, head(longer) + u" …");
    EXPECT_EQ(shown[shown.size() - 3], u'.');
    EXPECT_LE(shown.size(), 1002u);
    // No full stop among the first 1,000 characters: cut at 1,000.
    const std::u16string digits = std::u16string(1500, u'4') + u".5";
    EXPECT_EQ(ShownLabelLine(digits), std::u16string(1000, u'4') + u" …");
}

} // namespace
} // namespace mizwar
