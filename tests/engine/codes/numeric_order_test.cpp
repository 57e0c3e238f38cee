#include "codes/numeric_order.h"
#include "codes/numeric_order_window.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

// Every row numbered by its row number: ا 1 … ي 28, ء 29 … ى 33 … fatha 37 … small yeh 46.
CodeTable numbered() {
    CodeTable t;
    for (std::size_t k = 0; k < kCodeRows; ++k)
        t.values[k] = static_cast<std::int32_t>(k + 1);
    return t;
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

} // namespace
} // namespace mizwar
