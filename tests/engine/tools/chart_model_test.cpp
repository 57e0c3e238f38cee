/*
 * Checks ChartModel's conversion of letter-box lines, sorting-box lines and verse-table columns
 * into chart points. Each expected value is computed independently from the same session's table
 * or from the corpus tables. The fixture owns a session whose table is switched between verse and
 * surah modes. Its column() helper chooses a chart column and then reads the points from the
 * table, so chart.title() and chart.column() reflect the last choice. Points are expected to carry
 * x as a 1-based position, and totals are checked by summing y against sums read back from the
 * table's cells.
 */
#include "base/utf.h"
#include "corpus/corpus_tables.h"
#include "letterbox/letter_box_chart.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "sorting/sorting_box_chart.h"
#include "support/letter_folding.h"
#include "support/scripted_prompts.h"
#include "support/temp_home.h"
#include "table/verse_table.h"
#include "tools/chart_model.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace mizwar {
namespace {

// Total of all y values, compared against counts or repetition sums read back from the table.
double sumOfY(const ChartData& data) {
    double sum = 0;
    for (const ChartPoint& p : data.points)
        sum += p.y;
    return sum;
}

// True when point i sits at x = i + 1, that is, when x is a 1-based running position. Empty data
// passes.
bool xRunsFromOne(const ChartData& data) {
    for (std::size_t i = 0; i < data.points.size(); ++i)
        if (data.points[i].x != static_cast<std::int64_t>(i) + 1)
            return false;
    return true;
}

// Members are built in declaration order, so home and prompts already exist when the session's
// constructor receives prompts.
class ChartModelTest : public ::testing::Test {
protected:
    ChartModelTest() : session(Settings{}, prompts) {}
    VerseTable& table() { return session.table(); }
    // The measure caption "الحروف" passed here is what a Measure column must end up showing as its
    // title, whatever caption was chosen.
    ChartData column(int c, std::u16string caption = u"") {
        chart.chooseColumn(c, std::move(caption));
        return chart.tableData(table(), u"الحروف");
    }

    testing::TempHome home;
    ScriptedPrompts prompts;
    Session session;
    ChartModel chart;
};

// Expected parsing: an optional sign and leading spaces are read, the number stops at the first
// non-numeric text ("002-البقرة" gives 2), text without digits gives 0, and "1.2.3" gives 1.23, so
// later dots are dropped but their digits kept.
TEST(ChartCellValueTest, ReadsSignsAndDecimals) {
    const struct {
        std::u16string cell;
        double value;
    } cases[] = {
        {u"2557", 2557},    {u"-15", -15},     {u"012.34560", 12.3456},
        {u"002-البقرة", 2}, {u"000.00000", 0}, {u"", 0},
        {u"البقرة", 0},     {u" -3.5", -3.5},  {u"1.2.3", 1.23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf16ToUtf8(c.cell));
        EXPECT_DOUBLE_EQ(ChartCellValue(c.cell), c.value);
    }
}

// Reference count: each Arabic letter code from U+0621 to U+064A except tatweel (U+0640) is folded
// and tallied; every letter-box point must be one such letter, with y equal to its tally.
TEST_F(ChartModelTest, TheLetterBoxOfTheFirstVerseIsOnePointALetter) {
    table().ShowAllVerses();
    table().ShowRow(1);
    const std::u16string& verse = table().cell(1, col::Text);
    std::map<char16_t, std::int64_t> counts;
    for (char16_t c : verse)
        if (c >= u'\u0621' && c <= u'\u064A' && c != u'\u0640')
            ++counts[testing::foldedLetterForm(c)];

    const ChartData data =
        ChartModel::letterBoxData(letterBoxChartEntries(session.letterBox().lines()));
    // Letter-box charts are expected to use a label separation of 0, while verse columns use 10.
    EXPECT_EQ(data.labelSeparation, 0);
    ASSERT_EQ(data.points.size(), counts.size());
    EXPECT_EQ(data.points.size(), 10u);
    EXPECT_TRUE(xRunsFromOne(data));
    EXPECT_EQ(sumOfY(data), 19);
    for (const ChartPoint& p : data.points) {
        ASSERT_EQ(p.label.size(), 1u);
        EXPECT_EQ(p.y, counts[p.label[0]]) << utf16ToUtf8(p.label);
    }
    // No entries give no points, rather than a failure.
    EXPECT_TRUE(ChartModel::letterBoxData({}).points.empty());
}

// The two head lines and the dashed rule are not entries; each remaining "count = label" line
// becomes one entry in its original order.
TEST_F(ChartModelTest, SortingBoxEntriesSkipTheHeadLines) {
    const LetterBoxLines lines{u"الحروف 2", u"المجموع 5", u"-----------------", u"3 = ب", u"2 = ا"};
    const std::vector<ChartEntry> entries = sortingBoxChartEntries(lines);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].label, u"ب");
    EXPECT_EQ(entries[0].count, 3);
    EXPECT_EQ(entries[1].label, u"ا");
    EXPECT_EQ(entries[1].count, 2);
}

TEST_F(ChartModelTest, ATableColumnIsOnePointARow) {
    table().ShowAllVerses();
    const ChartData words = column(chart_column::Words, u"عدد الكلمات");
    EXPECT_EQ(chart.title(), u"عدد الكلمات");
    EXPECT_EQ(words.labelSeparation, 10);
    // One point per verse row: the table shows all 6236 verses.
    ASSERT_EQ(words.points.size(), 6236u);
    EXPECT_TRUE(xRunsFromOne(words));
    for (int r = 1; r <= table().rowCount(); ++r)
        ASSERT_EQ(words.points[static_cast<std::size_t>(r - 1)].y,
                  std::stoll(utf16ToUtf8(table().cell(r, col::Words))));

    // The surah number of a verse is read from its label.
    const ChartData surahs = column(chart_column::SurahNumber, u"رقم السورة");
    // A surah label such as "002-البقرة" reads as 2, so the first verse gives 1 and the last gives
    // 114.
    EXPECT_EQ(surahs.points.front().y, 1);
    EXPECT_EQ(surahs.points.back().y, 114);

    // The measure column takes the measure's caption.
    column(chart_column::Measure, u"anything");
    EXPECT_EQ(chart.title(), u"الحروف");

    // One row gives nothing.
    table().keepRows(1, true);
    // A table cut to a single row yields no points at all.
    EXPECT_TRUE(column(chart_column::Words).points.empty());
}

TEST_F(ChartModelTest, TheColumnFollowsTheTableMode) {
    table().ShowAllSurahs();
    const ChartData surahs = column(chart_column::SurahNumber, u"رقم السورة");
    EXPECT_EQ(chart.column(), 1);
    ASSERT_EQ(surahs.points.size(), 114u);
    for (const ChartPoint& p : surahs.points)
        ASSERT_EQ(p.y, std::stoll(utf16ToUtf8(table().cell(static_cast<int>(p.x), col::SurahNo))));
    const ChartData counts = column(chart_column::VerseCount, u"عدد الآيات");
    ASSERT_EQ(counts.points.size(), 114u);
    // points[1] is surah 2, so its y must equal the corpus verse count of surah 2.
    EXPECT_EQ(counts.points[1].y, CorpusTables::VerseCount(2));

    // A verse count chosen over surahs plots the verse numbers over verses.
    table().ShowAllVerses();
    // An empty measure caption here; once the table is back in verse mode, the VerseCount choice
    // is expected to become VerseNumber, with its own title.
    const ChartData verses = chart.tableData(table(), u"");
    EXPECT_EQ(chart.column(), chart_column::VerseNumber);
    EXPECT_EQ(chart.title(), u"رقم الآية");
    ASSERT_EQ(verses.points.size(), 6236u);
    // points[7] stands at x = 8, so y is the position of verse 8 within its surah.
    EXPECT_EQ(verses.points[7].y, CorpusTables::VerseInSurah(8));
}

TEST_F(ChartModelTest, AllVersesChartTheRepetitionOfEveryVerse) {
    RunSearch(session, u"الله", false, 0, 0, 0);
    std::int64_t rows = 0, repetition = 0;
    for (const ResultRow& row : table().rows()) {
        ++rows;
        repetition += std::stoll(utf16ToUtf8(row[col::Repetition]));
    }
    // With all rows, each of the 6236 verses gets a point; verses absent from the results plot 0.
    // The count of nonzero points must equal the row count, and the y sum must equal the total
    // repetition (1746 rows, 2557 in all).
    chart.setAllRows(true);
    const ChartData data = column(chart_column::Repetition, u"التكرار");
    ASSERT_EQ(data.points.size(), 6236u);
    EXPECT_TRUE(xRunsFromOne(data));
    EXPECT_EQ(std::count_if(data.points.begin(), data.points.end(),
                            [](const ChartPoint& p) { return p.y != 0; }),
              rows);
    EXPECT_EQ(sumOfY(data), repetition);
    EXPECT_EQ(rows, 1746);
    EXPECT_EQ(repetition, 2557);
    // Each verse of the table stands at its own number.
    const int first = static_cast<int>(std::stoll(utf16ToUtf8(table().cell(1, col::VerseNo))));
    // The point for a verse sits at index verseNumber − 1, so the first result row's verse number
    // locates its repetition.
    EXPECT_EQ(data.points[static_cast<std::size_t>(first - 1)].y,
              std::stoll(utf16ToUtf8(table().cell(1, col::Repetition))));

    // Without «all», the rows alone.
    chart.setAllRows(false);
    // Switching all rows off returns to one point per result row.
    EXPECT_EQ(chart.tableData(table(), u"").points.size(), 1746u);
}

// In surah mode, all rows means all 114 surahs, and the y sum still matches the rows' total
// repetition.
TEST_F(ChartModelTest, SurahsAreChartedOverAllSurahs) {
    table().ShowAllSurahs();
    RunSearch(session, u"الله", false, 0, 0, 0);
    ASSERT_EQ(table().mode(), TableMode::Surahs);
    chart.setAllRows(true);
    const ChartData data = column(chart_column::Repetition, u"التكرار");
    EXPECT_EQ(data.points.size(), 114u);
    std::int64_t repetition = 0;
    for (const ResultRow& row : table().rows())
        repetition += std::stoll(utf16ToUtf8(row[col::Repetition]));
    EXPECT_EQ(sumOfY(data), repetition);
}

TEST_F(ChartModelTest, PercentagesAreChartedAsDecimals) {
    table().ShowAllVerses();
    table().setPercentageShown(true);
    // The percentage cells are empty until a column sum is taken, so this call must come before
    // the chart reads them.
    table().ColumnSum(col::Words); // writes the percentage column
    const ChartData data = column(chart_column::Percentage, u"النسبة المئوية");
    ASSERT_EQ(data.points.size(), 6236u);
    bool fraction = false;
    for (const ChartPoint& p : data.points) {
        const double shown =
            std::stod(utf16ToUtf8(table().cell(static_cast<int>(p.x), col::Percentage)));
        // Each y must match the displayed percentage to within 1e-9, stay below 100, and at least
        // one must be fractional, showing the decimals are kept.
        ASSERT_NEAR(p.y, shown, 1e-9);
        ASSERT_LT(p.y, 100.0);
        fraction = fraction || p.y != static_cast<double>(static_cast<std::int64_t>(p.y));
    }
    EXPECT_TRUE(fraction);
}

} // namespace
} // namespace mizwar
