/*
 * Tests parseGoToAnswer and goToGridLine. parseGoToAnswer turns a typed answer into one of three
 * kinds: a Row, a Place (surah, verse, signed offset, and whether the answer ended with a point)
 * or Invalid. How it reads a trailing point depends on the table mode. goToGridLine asks through
 * the scripted prompts, checks the answer against the grid's row count and returns the row or
 * nothing. Each refusal leaves one notice, and the recorded questions and notices are checked in
 * call order.
 */
#include "support/scripted_prompts.h"
#include "table/go_to_line.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

using Kind = GoToAnswer::Kind;

// One answer, the mode it is read in and the expected parse; fields that do not belong to the
// expected kind stay zero and are never compared.
struct ParseCase {
    std::u16string answer;
    TableMode mode;
    Kind kind;
    std::int64_t row, surah, verse, offset;
    bool endsWithPoint;
};

TEST(GoToAnswer, TakesEveryFormApart) {
    const std::vector<ParseCase> cases{
        {u"7", TableMode::Verses, Kind::Row, 7, 0, 0, 0, false},
        {u" 12 ", TableMode::Verses, Kind::Row, 12, 0, 0, 0, false},
        {u"٤٢", TableMode::Verses, Kind::Row, 42, 0, 0, 0, false}, // Arabic-Indic digits
        {u"42.20", TableMode::Verses, Kind::Place, 0, 42, 20, 0, false},
        {u"42.0", TableMode::Verses, Kind::Place, 0, 42, 0, 0, false},
        {u"42.", TableMode::Verses, Kind::Place, 0, 42, 1, 0, true},
        {u"2.1+1", TableMode::Verses, Kind::Place, 0, 2, 1, 1, false},
        {u"2.5-3", TableMode::Verses, Kind::Place, 0, 2, 5, -3, false},
        {u"2.+4", TableMode::Verses, Kind::Place, 0, 2, 1, 4, false},
        // In surah mode a point at the end means ".0": the surah itself.
        {u"42.", TableMode::Surahs, Kind::Place, 0, 42, 0, 0, false},
        {u"0.96", TableMode::Surahs, Kind::Place, 0, 0, 96, 0, false},
        // Parts that are not numbers.
        {u"12+3", TableMode::Verses, Kind::Invalid, 0, 0, 0, 0, false},
        {u"abc", TableMode::Verses, Kind::Invalid, 0, 0, 0, 0, false},
        {u"x.2", TableMode::Verses, Kind::Invalid, 0, 0, 0, 0, false},
        {u"2.x", TableMode::Verses, Kind::Invalid, 0, 0, 0, 0, false},
        {u"2.1+", TableMode::Verses, Kind::Invalid, 0, 0, 0, 0, false},
        {u"-2.1", TableMode::Verses, Kind::Invalid, 0, 0, 0, 0, false},
        {u"99999999999999999999", TableMode::Verses, Kind::Invalid, 0, 0, 0, 0, false},
    };
    // Only the fields of the kind that came out are compared, so an Invalid case checks nothing
    // beyond the kind.
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(std::string(c.answer.begin(), c.answer.end()));
        // The second argument true lets the place forms through, and the next test passes false to
        // see them refused.
        const GoToAnswer a = parseGoToAnswer(c.answer, true, c.mode);
        EXPECT_EQ(a.kind, c.kind);
        if (a.kind == Kind::Row) {
            EXPECT_EQ(a.row, c.row);
        }
        if (a.kind == Kind::Place) {
            EXPECT_EQ(a.surah, c.surah);
            EXPECT_EQ(a.verse, c.verse);
            EXPECT_EQ(a.offset, c.offset);
            EXPECT_EQ(a.endsWithPoint, c.endsWithPoint);
        }
    }
}

TEST(GoToAnswer, OtherGridsTakeRowNumbersOnly) {
    // With place forms shut off, a plain number still comes back as a row.
    EXPECT_EQ(parseGoToAnswer(u"42.20", false, TableMode::Verses).kind, Kind::Invalid);
    EXPECT_EQ(parseGoToAnswer(u"42", false, TableMode::Verses).row, 42);
}

TEST(GoToGridLine, AsksAndChecksTheRow) {
    ScriptedPrompts prompts;
    prompts.queueAnswer(u"3");
    // Rows 1 to 10 are valid here, so the answer 3 is returned as row 3.
    EXPECT_EQ(goToGridLine(prompts, 10, false), 3);
    EXPECT_EQ(prompts.questions().at(0).prompt, u"أدخل رقم السطر الذي تريد تحديده");

    prompts.queueAnswer(u"3");
    // Counted from the end of a 10-row grid, 3 maps to 10 - 3 + 1 = 8.
    EXPECT_EQ(goToGridLine(prompts, 10, true), 8); // counted from the end

    prompts.queueAnswer(u"11");
    // 11 and 0 fall outside 1..10 and draw the same row notice; 1.2 is no row number and draws the
    // writing notice, three notices in all.
    EXPECT_EQ(goToGridLine(prompts, 10, false), std::nullopt);
    prompts.queueAnswer(u"0");
    EXPECT_EQ(goToGridLine(prompts, 10, false), std::nullopt);
    prompts.queueAnswer(u"1.2");
    EXPECT_EQ(goToGridLine(prompts, 10, false), std::nullopt);
    EXPECT_EQ(prompts.notices(),
              (std::vector<std::u16string>{u"لا يوجد هذا السطر في الجدول",
                                           u"لا يوجد هذا السطر في الجدول", u"كتابة غير صحيحة"}));

    prompts.queueCancel();
    // A cancel returns nothing and adds no notice, so the count stays at three.
    EXPECT_EQ(goToGridLine(prompts, 10, false), std::nullopt);
    EXPECT_EQ(prompts.notices().size(), 3u);
    // A grid of one row does not ask.
    EXPECT_EQ(goToGridLine(prompts, 1, false), std::nullopt);
    // Six questions: five answered and one cancelled, with nothing added by the one-row grid.
    EXPECT_EQ(prompts.questions().size(), 6u);
}

} // namespace
} // namespace mizwar
