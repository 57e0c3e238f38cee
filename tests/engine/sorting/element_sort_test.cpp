// Sorting the sorting window's table by its column headers: the four orders, their ties, the
// reversal on a second click, the carried value travelling with its row.

#include "sorting/element_sort.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// Rows in order of first appearance: element, measure, repetition, carried value.
ElementTable
tableOf(const std::vector<std::tuple<std::u16string, std::int64_t, std::int64_t, std::u16string>>&
            rows) {
    ElementTable t;
    std::int64_t n = 0;
    for (const auto& [element, measure, repetition, carried] : rows) {
        ++n;
        t.rows.push_back({n, n, element, measure, repetition, carried, {}});
    }
    t.summarised = true;
    return t;
}

ElementTable sample() {
    return tableOf({{u"كتاب", 4, 2, u""},
                    {u"كتب", 3, 5, u"a=b"},
                    {u"قال", -7, 2, u""},
                    {u"بيت", 10, 1, u"x"},
                    {u"كتبه", 9, 5, u""}});
}

std::vector<std::u16string> elements(const ElementTable& t) {
    std::vector<std::u16string> out;
    for (const auto& r : t.rows)
        out.push_back(r.element);
    return out;
}

using Words = std::vector<std::u16string>;

TEST(ElementSort, EachHeaderSortsByItsOrder) {
    struct Case {
        int column;
        bool ctrl;
        ElementSort sort;
        bool descending;
        Words expected;
    };
    const Case cases[] = {
        // Numbers compare as numbers with their sign: 10 > 9 > 4 > 3 > -7.
        {3, false, ElementSort::Measure, true, {u"بيت", u"كتبه", u"كتاب", u"كتب", u"قال"}},
        // Equal repetitions: the later first appearance comes first.
        {4, false, ElementSort::Repetition, true, {u"كتبه", u"كتب", u"قال", u"كتاب", u"بيت"}},
        // A shorter element that begins a longer one comes first.
        {2, false, ElementSort::Beginning, false, {u"بيت", u"قال", u"كتاب", u"كتب", u"كتبه"}},
        // Read from the end: "باتك", "بتك", "تيب", "لاق", "هبتك".
        {2, true, ElementSort::Ending, false, {u"كتاب", u"كتب", u"بيت", u"قال", u"كتبه"}},
    };
    for (const Case& c : cases) {
        ElementTable t = sample();
        EXPECT_EQ(ClickElementHeader(t, c.column, c.ctrl), HeaderClick::Sorted) << c.column;
        EXPECT_EQ(elements(t), c.expected) << c.column << c.ctrl;
        EXPECT_EQ(t.sort, c.sort);
        EXPECT_EQ(t.descending, c.descending);
        // The sequence stays 1..n from the top; the rest travels with its row.
        for (std::size_t i = 0; i < t.rows.size(); ++i)
            EXPECT_EQ(t.rows[i].sequence, static_cast<std::int64_t>(i + 1));
        for (const ElementRow& r : t.rows) {
            const ElementTable original = sample();
            const auto& o = original.rows[static_cast<std::size_t>(r.orderKey - 1)];
            EXPECT_EQ(r.element, o.element);
            EXPECT_EQ(r.measure, o.measure);
            EXPECT_EQ(r.repetition, o.repetition);
            // The carried value comes back whole, "=" and all.
            EXPECT_EQ(r.carried, o.carried);
        }
        // Text order restores the table as filled.
        EXPECT_EQ(ClickElementHeader(t, 1), HeaderClick::Sorted);
        EXPECT_EQ(elements(t), elements(sample()));
        EXPECT_TRUE(t.textOrder);
    }
}

TEST(ElementSort, ASecondClickReversesAndFlipsTheMark) {
    ElementTable t = sample();
    ASSERT_EQ(ClickElementHeader(t, 4), HeaderClick::Sorted);
    const Words once = elements(t);
    EXPECT_TRUE(t.descending);
    EXPECT_EQ(ClickElementHeader(t, 4), HeaderClick::Reversed);
    EXPECT_EQ(elements(t), Words(once.rbegin(), once.rend()));
    EXPECT_FALSE(t.descending);
    EXPECT_EQ(t.rows.front().sequence, 1);
    // The least frequent first.
    EXPECT_EQ(t.rows.front().element, u"بيت");
    EXPECT_EQ(ClickElementHeader(t, 4), HeaderClick::Reversed);
    EXPECT_EQ(elements(t), once);
}

TEST(ElementSort, CtrlOnTheElementTogglesTheEndingSort) {
    ElementTable t = sample();
    ASSERT_EQ(ClickElementHeader(t, 2, true), HeaderClick::Sorted);
    const Words ending = elements(t);
    // Ctrl again reverses the ending sort.
    EXPECT_EQ(ClickElementHeader(t, 2, true), HeaderClick::Reversed);
    EXPECT_EQ(elements(t), Words(ending.rbegin(), ending.rend()));
    // A plain click ends it: the beginning sort.
    EXPECT_EQ(ClickElementHeader(t, 2), HeaderClick::Sorted);
    EXPECT_EQ(t.sort, ElementSort::Beginning);
    EXPECT_EQ(t.rows.front().element, u"بيت");
}

TEST(ElementSort, TiesOfEqualElementsFollowRepetitionThenSequence) {
    // An unmerged table holds equal elements: they keep a fixed order.
    ElementTable t =
        tableOf({{u"ب", 1, 1, u"1"}, {u"ا", 1, 1, u"2"}, {u"ب", 1, 1, u"3"}, {u"ا", 1, 1, u"4"}});
    t.unmerged = true;
    ASSERT_EQ(ClickElementHeader(t, 2), HeaderClick::Sorted);
    std::vector<std::u16string> carried;
    for (const auto& r : t.rows)
        carried.push_back(r.carried);
    EXPECT_EQ(carried, (std::vector<std::u16string>{u"2", u"4", u"1", u"3"}));
    // Equal measures, descending: the later first appearance first.
    ASSERT_EQ(ClickElementHeader(t, 3), HeaderClick::Sorted);
    carried.clear();
    for (const auto& r : t.rows)
        carried.push_back(r.carried);
    EXPECT_EQ(carried, (std::vector<std::u16string>{u"4", u"3", u"2", u"1"}));
}

TEST(ElementSort, RefusedClicksChangeNothing) {
    ElementTable one = tableOf({{u"قال", 3, 1, u""}});
    EXPECT_EQ(ClickElementHeader(one, 4), HeaderClick::Refused);
    EXPECT_EQ(one.sort, ElementSort::None);

    ElementTable letters = tableOf({{u"ق", 1, 1, u""}, {u"ا", 1, 1, u""}});
    letters.lettersMode = true;
    letters.columnsShown = 4;
    EXPECT_EQ(ClickElementHeader(letters, 3), HeaderClick::Refused);
    EXPECT_EQ(elements(letters), (Words{u"ق", u"ا"}));
    // The repetition column is hidden: it cannot be clicked.
    EXPECT_EQ(ClickElementHeader(letters, 4), HeaderClick::Refused);
    EXPECT_EQ(ClickElementHeader(letters, 0), HeaderClick::Refused);

    // Ctrl on a numeric column asks for the repetition-of-repetition window instead.
    ElementTable t = sample();
    EXPECT_EQ(ClickElementHeader(t, 4, true), HeaderClick::RepetitionWindow);
    EXPECT_EQ(elements(t), elements(sample()));
}

TEST(ElementSort, HeadersAndNames) {
    ElementTable t = sample();
    EXPECT_EQ(t.elementHeader(), u"الكلمة");
    EXPECT_EQ(t.elementPlural(), u"الكلمات");
    EXPECT_EQ(t.sortName(ElementSort::Ending, u"الحروف"), u"نهاية الكلمة");
    t.rows.front().element = u"قال ربي";
    EXPECT_EQ(t.elementHeader(), u"العبارة");
    t.rootMode = true;
    EXPECT_EQ(t.elementPlural(), u"الجذور");
    ElementRow negative;
    negative.measure = -12;
    EXPECT_EQ(negative.cell(element_col::Measure), u"-12");
    EXPECT_EQ(negative.cell(element_col::Count), u"");
    t.reset();
    EXPECT_TRUE(t.empty());
    EXPECT_FALSE(t.rootMode);
    EXPECT_EQ(t.columnsShown, 5);
}

} // namespace
} // namespace mizwar
