/*
 * Checks the statistics the engine computes for the shown verse table against figures the test
 * works out itself by plain scans of the corpus lines. Each fixture builds a session over a fresh
 * temporary home with scripted prompts. A test then sets what the table shows: all verses, all
 * surahs, a search result or a few kept rows. It reads TableStatisticsItems for that table and
 * compares labels and values. The later tests drive the TableStatistics window: items are shown
 * and checked by index, then added, summed or padded with empty rows, and the rows and grid are
 * read back.
 */
#include "base/utf.h"
#include "corpus/corpus_tables.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "support/temp_home.h"
#include "table/verse_table.h"
#include "tools/table_statistics.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// ---- the test's own counting: plain scans ------------------------------------------------------

const std::u16string_view kMarks = u"\u064E\u064B\u064F\u064C\u0650\u064D\u0652\u0651";

bool plainLetter(char16_t c) {
    return c >= u'\u0621' && c <= u'\u064A' && c != u'\u0640';
}

std::int64_t plainLetters(std::u16string_view text) {
    return std::count_if(text.begin(), text.end(), plainLetter);
}

std::int64_t plainMarks(std::u16string_view text) {
    return std::count_if(text.begin(), text.end(),
                         [](char16_t c) { return kMarks.find(c) != std::u16string_view::npos; });
}

// A word is counted at each non-space character that starts the text or follows a space, so runs
// of spaces add nothing: " a  b" gives 2. Only the plain space separates words; a tab counts as
// part of one.
std::int64_t plainWords(std::u16string_view text) {
    std::int64_t words = 0;
    bool inWord = false;
    for (char16_t c : text) {
        const bool space = c == u' ';
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
    return words;
}

// The prime factors by trial division.
std::u16string plainFactors(std::int64_t n) {
    std::string out;
    for (std::int64_t d = 2; d * d <= n; ++d)
        for (; n % d == 0; n /= d)
            out += std::to_string(d) + ".";
    if (n > 1)
        out += std::to_string(n) + ".";
    // Drops the dot left after the last factor.
    if (!out.empty())
        out.pop_back();
    return utf8ToUtf16(out);
}

// Returns the value of the first item with the label. A missing label records a non-fatal failure
// and yields -1, so the test goes on to report its other checks.
std::int64_t valueOf(const std::vector<StatisticItem>& items, std::u16string_view label) {
    for (const StatisticItem& item : items)
        if (item.label == label)
            return item.value;
    ADD_FAILURE() << "no item " << utf16ToUtf8(std::u16string(label));
    return -1;
}

std::vector<std::u16string> labelsOf(const std::vector<StatisticItem>& items) {
    std::vector<std::u16string> labels;
    for (const StatisticItem& item : items)
        labels.push_back(item.label);
    return labels;
}

class TableStatisticsTest : public ::testing::Test {
protected:
    // Members start in declaration order, so MIZWAR_HOME already points at the temporary folder,
    // and prompts exists, before the session is built.
    TableStatisticsTest() : session(Settings{}, prompts) {}
    VerseTable& table() { return session.table(); }
    // The default code is an empty CodeValueOf. Passing one adds a code-sum item after the others,
    // as the negative-code test shows.
    std::vector<StatisticItem> items(const CodeValueOf& code = {}) {
        return TableStatisticsItems(table(), session.corpus(), code);
    }

    testing::TempHome home;
    ScriptedPrompts prompts;
    Session session;
};

TEST_F(TableStatisticsTest, AllVersesGiveTheTotalsOfTheWholeText) {
    table().ShowAllVerses();
    const std::vector<StatisticItem> all = items();
    EXPECT_EQ(labelsOf(all), (std::vector<std::u16string>{
                                 u"عدد السُور ", u"عدد الآيات ", u"أرقام التسلسل ", u"أرقام السُور ",
                                 u"أرقام الآيات ", u"الكلمات ", u"الحروف ", u"الحركات "}));

    std::set<int> surahs;
    std::int64_t surahNumbers = 0, verseNumbers = 0, words = 0, letters = 0, marks = 0;
    const auto& lines = session.corpus().ActiveLines();
    // The surah of verse v is found by stepping s forward while the next surah starts at or before
    // v; kSurahTotal stops the loop at the last surah. If FirstVerseOf(2) were 8, then v = 10
    // gives s = 2 and verse number 10 - 8 + 1 = 3.
    for (int v = 1; v <= static_cast<int>(lines.size()); ++v) {
        int s = 1;
        while (s < kSurahTotal && CorpusTables::FirstVerseOf(s + 1) <= v)
            ++s;
        surahs.insert(s);
        surahNumbers += s;
        verseNumbers += v - CorpusTables::FirstVerseOf(s) + 1;
        const std::u16string_view text = lines[static_cast<std::size_t>(v - 1)];
        words += plainWords(text);
        letters += plainLetters(text);
        marks += plainMarks(text);
    }
    // Sequence numbers run 1..n, so their sum is n(n+1)/2 rather than a scanned figure.
    const std::int64_t n = static_cast<std::int64_t>(lines.size());
    const std::vector<std::int64_t> expected{static_cast<std::int64_t>(surahs.size()),
                                             n,
                                             n * (n + 1) / 2,
                                             surahNumbers,
                                             verseNumbers,
                                             words,
                                             letters,
                                             marks};
    std::vector<std::int64_t> values;
    for (const StatisticItem& item : all)
        values.push_back(item.value);
    EXPECT_EQ(values, expected);
    // The figures of the Uthmani text, as the scans above find them.
    EXPECT_EQ(values, (std::vector<std::int64_t>{114, 6236, 19446966, 209029, 333667, 77430, 326251,
                                                 274957}));
}

TEST_F(TableStatisticsTest, AllSurahsCountSurahsAndTheRevelationOrder) {
    table().ShowAllSurahs();
    const std::vector<StatisticItem> all = items();
    EXPECT_EQ(labelsOf(all),
              (std::vector<std::u16string>{u"عدد السُور ", u"أرقام التسلسل ", u"أرقام السُور ",
                                           u"أرقام النزول ", u"أرقام الآيات ", u"الكلمات ",
                                           u"الحروف ", u"الحركات "}));
    std::int64_t letters = 0;
    for (const std::u16string& line : session.corpus().ActiveLines())
        letters += plainLetters(line);
    const std::int64_t orderSum = 114 * 115 / 2; // the revelation order is a permutation of 1..114
    EXPECT_EQ(valueOf(all, u"عدد السُور "), 114);
    EXPECT_EQ(valueOf(all, u"أرقام التسلسل "), orderSum);
    EXPECT_EQ(valueOf(all, u"أرقام السُور "), orderSum);
    EXPECT_EQ(valueOf(all, u"أرقام النزول "), orderSum);
    EXPECT_EQ(valueOf(all, u"أرقام الآيات "), 6236);
    EXPECT_EQ(valueOf(all, u"الحروف "), letters); // the surah texts hold every verse's letters
}

TEST_F(TableStatisticsTest, ASearchAddsItsRepetitionAndSevenRowsSumTo28) {
    RunSearch(session, u"الله", false, 0, 0, 0);
    ASSERT_TRUE(table().repetitionShown());
    std::set<std::u16string> surahs;
    std::int64_t repetition = 0;
    // Each row's label column names its surah, so the set of distinct labels counts the surahs.
    // The repetition column is parsed as decimal text.
    for (const ResultRow& row : table().rows()) {
        surahs.insert(row[col::Label]);
        repetition += std::stoll(utf16ToUtf8(row[col::Repetition]));
    }
    const std::vector<StatisticItem> all = items();
    EXPECT_EQ(valueOf(all, u"عدد السُور "), static_cast<std::int64_t>(surahs.size()));
    EXPECT_EQ(valueOf(all, u"عدد الآيات "), table().rowCount());
    EXPECT_EQ(valueOf(all, u"التكرار "), repetition);
    // The figures of «الله» in the Uthmani text.
    EXPECT_EQ(valueOf(all, u"عدد السُور "), 85);
    EXPECT_EQ(valueOf(all, u"عدد الآيات "), 1746);
    EXPECT_EQ(valueOf(all, u"التكرار "), 2557);

    table().ShowAllVerses();
    // Seven kept rows summing to 28 in sequence numbers means they are numbered 1 through 7.
    table().keepRows(7, true);
    EXPECT_EQ(valueOf(items(), u"أرقام التسلسل "), 28);
}

TEST_F(TableStatisticsTest, ANegativeCodeSumKeepsItsSign) {
    table().ShowAllVerses();
    table().keepRows(3, true);
    // Each of the three kept rows is coded -5, giving -15. text() joins the label and the value
    // with its sign kept.
    const std::vector<StatisticItem> all = items([](std::u16string_view) { return -5; });
    ASSERT_EQ(all.back().label, u"شيفرة كل الآيات ");
    EXPECT_EQ(all.back().value, -15);
    EXPECT_EQ(all.back().text(), u"شيفرة كل الآيات -15");

    TableStatistics window;
    window.show(all);
    // The code item is the last item, so its index is size() - 1.
    window.setChecked(all.size() - 1, true);
    EXPECT_EQ(window.addChecked(), 1);
    EXPECT_EQ(window.rows()[0].number(), u"-15");
    EXPECT_EQ(window.rows()[0].value, -15);
}

TEST_F(TableStatisticsTest, AddingSummingAndEmptyRowsBuildTheResultTable) {
    table().ShowAllVerses();
    TableStatistics window;
    // Before anything is added, the window holds one placeholder row whose value tests false. The
    // first added row takes its place, which is why the size stays 1 after the first add.
    window.show(items());
    ASSERT_EQ(window.rows().size(), 1u);
    EXPECT_FALSE(window.rows()[0].value);
    // These indices are the places of the words and letters items in the all-verses label order
    // checked in the first test.
    const std::size_t words = 5, letters = 6;

    // Adding the same item twice adds one row.
    window.setChecked(words, true);
    EXPECT_EQ(window.addChecked(), 1);
    EXPECT_EQ(window.addChecked(), 0);
    ASSERT_EQ(window.rows().size(), 1u);
    EXPECT_EQ(window.rows()[0].label, u"الكلمات ");
    EXPECT_TRUE(window.hasLabel(u"الكلمات "));

    // The sum of words and letters: two spaces before the plus sign, the sum and its factors.
    window.setChecked(letters, true);
    // The sum's label joins both labels with " + ". Each label already ends in a space, so two
    // spaces precede the plus sign.
    ASSERT_TRUE(window.sumAndAdd());
    EXPECT_FALSE(window.sumAndAdd()); // its label is there already
    const std::int64_t sum = window.items()[words].value + window.items()[letters].value;
    // 77430 words + 326251 letters, the all-verses figures from the first test.
    EXPECT_EQ(sum, 403681);
    ASSERT_EQ(window.rows().size(), 2u);
    EXPECT_EQ(window.rows()[1].label, u"الكلمات  + الحروف ");
    EXPECT_EQ(window.rows()[1].number(), utf8ToUtf16(std::to_string(sum)));
    EXPECT_EQ(window.rows()[1].factors(), plainFactors(sum));

    // An empty row stays; the next row goes after it.
    window.addEmptyRow();
    // Unchecking everything first makes item 0, the surah count, the only one added.
    window.checkAll(false);
    window.setChecked(0, true);
    EXPECT_EQ(window.addChecked(), 1);
    ASSERT_EQ(window.rows().size(), 4u);
    // The rows are now the words row, the sum row, the explicit empty row and the surah count.
    EXPECT_FALSE(window.rows()[2].value);
    EXPECT_EQ(window.rows()[3].label, u"عدد السُور ");

    const StatisticsGrid grid = window.grid();
    // One header row plus one grid row per result row: 4 + 1 = 5. grid[4] is the surah-count row,
    // with the factors of 114.
    ASSERT_EQ(grid.size(), 5u);
    EXPECT_EQ(grid[0], (std::vector<std::u16string>{u"", u"الإحصائيات", u"النتائج", u"التحليل"}));
    EXPECT_EQ(grid[4], (std::vector<std::u16string>{u"", u"عدد السُور ", u"114", u"2.3.19"}));

    // Clearing returns the window to the single placeholder row.
    window.clear();
    EXPECT_EQ(window.rows().size(), 1u);
    EXPECT_FALSE(window.rows()[0].value);
}

TEST_F(TableStatisticsTest, NothingCheckedOrASumOfZeroAddsNothing) {
    TableStatistics window;
    // With nothing checked, nothing is added. The two zero items checked together sum to 0, which
    // adds no row. All three checked sum to 7, which does.
    window.show({{u"أ ", 0}, {u"ب ", 0}, {u"ج ", 7}});
    EXPECT_EQ(window.addChecked(), 0);
    EXPECT_FALSE(window.sumAndAdd());
    window.setChecked(0, true);
    window.setChecked(1, true);
    EXPECT_FALSE(window.sumAndAdd());
    window.checkAll(true);
    EXPECT_TRUE(window.sumAndAdd());
    EXPECT_EQ(window.rows()[0].label, u"أ  + ب  + ج ");
    // More than 255 rows: the table has no row limit.
    for (int i = 0; i < 300; ++i)
        window.addEmptyRow();
    // The three items are new labels, so all three are added. The result is the sum row in place
    // of the placeholder, 300 empty rows and 3 more: 304.
    EXPECT_EQ(window.addChecked(), 3);
    EXPECT_EQ(window.rows().size(), 304u);
}

} // namespace
} // namespace mizwar
