/*
 * Tests the clipboard copy commands over a session's verse table: grouped quotations, quotations
 * one by one, text reports and the copy of a single column. The fixture makes a Session with
 * scripted prompts and shows all verses. showVerses instead fills the table with chosen rows in a
 * chosen order. Expected texts are built from the corpus's active lines and the table's own cells.
 * linesOf splits each clipboard text on CR LF and checks that it ends with a break.
 */
#include "base/utf.h"
#include "corpus/corpus_tables.h"
#include "output/clipboard_text.h"
#include "output/column_copy.h"
#include "output/table_report_text.h"
#include "output/verse_quotations.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// Widens the ASCII digits of n one by one into UTF-16.
std::u16string dec(long long n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

// The lines of a clipboard text, which must end with CR LF.
std::vector<std::u16string> linesOf(const std::u16string& text) {
    EXPECT_TRUE(text.ends_with(u"\r\n"));
    std::vector<std::u16string> lines;
    std::size_t p = 0;
    // Each pass takes one line up to the next CR LF and steps past both characters. A tail with no
    // break is reported as a failure and ends the loop.
    while (p < text.size()) {
        const std::size_t end = text.find(u"\r\n", p);
        if (end == std::u16string::npos) {
            ADD_FAILURE() << "a line without CR LF";
            break;
        }
        lines.push_back(text.substr(p, end - p));
        p = end + 2;
    }
    return lines;
}

// The VerseNo of surah s, verse v: the last VerseNo of the surah before it, plus v.
int verseNo(int surah, int verse) {
    // Surahs count from 1 and the bounds from index 0. Surah 2, verse 3 reads SurahBounds()[1] and
    // adds 3.
    return CorpusTables::SurahBounds()[static_cast<std::size_t>(surah - 1)] + verse;
}

class CopyCommandsTest : public ::testing::Test {
protected:
    CopyCommandsTest() : session(Settings{}, prompts) { table().ShowAllVerses(); }
    VerseTable& table() { return session.table(); }
    const std::u16string& line(int surah, int verse) {
        return session.corpus().ActiveLine(verseNo(surah, verse));
    }
    // A table of the given (surah, verse) rows, in this order.
    void showVerses(const std::vector<std::pair<int, int>>& verses) {
        // Table rows count from 1, so the first verse goes to row 1 and r ends as the row count.
        int r = 0;
        for (const auto& [s, v] : verses)
            table().setVerseRow(++r, verseNo(s, v), line(s, v));
        // With no search behind these rows, the repetition column is hidden before the table is
        // settled at r rows.
        table().hideRepetitionColumn();
        table().keepRows(r, true);
        table().finishFill(r, false);
    }

    // Members are built in the order they are declared, so prompts must come before session, which
    // is given it in the constructor.
    ScriptedPrompts prompts;
    Session session;
};

TEST(ClipboardTextTest, JoinsWithCrLfAndEndsWithABreak) {
    // An empty element still gives its own empty line. An empty list gives empty text with no
    // trailing break.
    EXPECT_EQ(ClipboardText({u"أ", u"", u"ب"}), u"أ\r\n\r\nب\r\n");
    EXPECT_EQ(ClipboardText({}), u"");
}

TEST_F(CopyCommandsTest, GroupedRunOfOneSurahAndASingleVerse) {
    // Verses 2:1 to 2:5 run without a gap and form one group. Each verse in it is followed by its
    // number in parentheses, and the group ends with one range. The lone 3:1 gets no number in
    // parentheses.
    showVerses({{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 1}});
    std::u16string group = u"{ ";
    for (int v = 1; v <= 5; ++v)
        group += line(2, v) + u" (" + dec(v) + u") ";
    group += u"}  [البقرة:1-5].";
    const std::u16string single = u"{ " + line(3, 1) + u" }  [آل عمران:1].";
    EXPECT_EQ(CopyVersesGrouped(table(), allRowsOf(table())), group + u"\r\n" + single + u"\r\n");
}

TEST_F(CopyCommandsTest, GroupedBreaksAtAGapAndASingleSelectedRowStandsAlone) {
    showVerses({{2, 1}, {2, 3}, {2, 4}, {3, 5}});
    const auto lines = linesOf(CopyVersesGrouped(table(), allRowsOf(table())));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], u"{ " + line(2, 1) + u" }  [البقرة:1].");
    EXPECT_TRUE(lines[1].ends_with(u"(4) }  [البقرة:3-4]."));
    // Selecting only row 2 leaves 2:3 on its own, so it is quoted as a single verse even though
    // 2:4 follows it in the table.
    table().setSelection(2, 2);
    EXPECT_EQ(CopyVersesGrouped(table(), selectedRowsOf(table())),
              u"{ " + line(2, 3) + u" }  [البقرة:3].\r\n");
}

TEST_F(CopyCommandsTest, OneByOneQuotesEachSelectedVerse) {
    // Rows 2 and 3 are selected. One-by-one quotations put a space after the colon in the
    // reference, unlike the grouped form.
    showVerses({{1, 1}, {3, 2}, {2, 255}});
    table().setSelection(2, 3);
    const auto lines =
        linesOf(CopyVersesOneByOne(table(), session.corpus(), selectedRowsOf(table())));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], u"{ " + line(3, 2) + u" }  [آل عمران: 2].");
    EXPECT_EQ(lines[1], u"{ " + line(2, 255) + u" }  [البقرة: 255].");
}

TEST_F(CopyCommandsTest, OneByOneOfSurahsQuotesTheNumberedTextAndAnEmptyLine) {
    // In surah mode, row 112 is the 112th surah, whose numbered text sits at index 111. Each surah
    // quotation is followed by an empty line.
    table().ShowAllSurahs();
    table().setSelection(112, 112);
    const auto lines =
        linesOf(CopyVersesOneByOne(table(), session.corpus(), selectedRowsOf(table())));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], u"{ " + session.corpus().SurahTextsNumbered()[111] + u" }  [سُورة " +
                            table().cell(112, col::Label) + u"].");
    EXPECT_EQ(lines[1], u"");
}

// The lines of a report made only of hyphens.
std::vector<std::size_t> separatorLengths(const std::vector<std::u16string>& lines) {
    // Collects the length of each nonempty line made only of hyphens, that is, each separator line
    // of a report.
    std::vector<std::size_t> lengths;
    for (const auto& l : lines)
        if (!l.empty() && l.find_first_not_of(u'-') == std::u16string::npos)
            lengths.push_back(l.size());
    return lengths;
}

// The separator is as wide as the shown columns. It is 73 for a plain verse table, 80 with the
// repetition column, 93 with percentages too, 79 in surah mode and 99 in surah mode with both.
TEST_F(CopyCommandsTest, ReportSeparatorFollowsTheShownColumnsAndTheMode) {
    struct Case {
        bool surahs, search, percentage;
        std::size_t length;
    } cases[] = {
        {false, false, false, 73}, {false, true, false, 80}, {false, true, true, 93},
        {true, false, false, 79},  {true, true, true, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "surahs " << c.surahs << " search " << c.search
                                        << " percentage " << c.percentage);
        if (c.surahs)
            table().ShowAllSurahs();
        else
            table().ShowAllVerses();
        // A search fills the table and shows the repetition column. Showing all verses or surahs
        // again leaves it hidden, as the next check confirms.
        if (c.search)
            RunSearch(session, u"الله", false, 0, 0, 0);
        ASSERT_EQ(table().repetitionShown(), c.search);
        table().setPercentageShown(c.percentage);
        const auto lines = linesOf(CopyTableReport(table(), allRowsOf(table()), false, u"الله",
                                                   session.corpus().countingOptions()));
        const auto lengths = separatorLengths(lines);
        ASSERT_EQ(lengths.size(), 3u);
        for (std::size_t l : lengths)
            EXPECT_EQ(l, c.length);
        // The search line, the information line, the sort line (a fill leaves the mushaf order),
        // then the header and one line per row between the separators.
        ASSERT_NE(table().sortState().column, kNoSort);
        // With no search there is no search line, so a verse table of 6236 rows gives 2 + 4 + 6236
        // lines. The 4 are the three separators and the header.
        EXPECT_EQ(lines.size(),
                  (c.search ? 3u : 2u) + 4u + static_cast<std::size_t>(table().rowCount()));
        EXPECT_EQ(lines[0].starts_with(u"عبارة البحث : ( الله ) عدد حروفها 4"), c.search);
    }
}

TEST_F(CopyCommandsTest, ReportHasTheSortLineOnlyWhenSorted) {
    showVerses({{2, 3}, {1, 1}, {2, 1}});
    table().markUnsorted(); // as after rows added to a sorted table
    auto lines = linesOf(CopyTableReport(table(), allRowsOf(table()), false, u"",
                                         session.corpus().countingOptions()));
    // The search text is empty and the table is unsorted, so the report opens with the information
    // line, and the separator follows it directly.
    EXPECT_EQ(lines[0], table().infoLabel());
    EXPECT_EQ(lines[1], std::u16string(73, u'-'));
    // Once sorted, the sort line appears between the information line and the first separator.
    table().SortTable(col::Words);
    lines = linesOf(CopyTableReport(table(), allRowsOf(table()), false, u"",
                                    session.corpus().countingOptions()));
    EXPECT_EQ(lines[1], u"فرز حسب " + std::u16string(table().sortLabel()));
}

TEST_F(CopyCommandsTest, ReportWithTextsOfTheSelectedRows) {
    showVerses({{2, 3}, {1, 1}, {2, 1}, {4, 4}});
    table().setSelection(2, 3);
    const auto lines = linesOf(CopyTableReport(table(), selectedRowsOf(table()), true, u"",
                                               session.corpus().countingOptions()));
    const std::u16string s(73, u'-');
    // info, the sort line, S, header, S, then per row: fields, empty line, the text, S.
    ASSERT_EQ(lines.size(), 5u + 2 * 4u);
    EXPECT_EQ(lines[1], u"فرز حسب " + std::u16string(table().sortLabel()));
    EXPECT_EQ(lines[3], u"التسلسل\tالسُورة\tالآية\tالكلمات\t" + table().header(col::Measure));
    for (int i = 0; i < 2; ++i) {
        const int r = 2 + i;
        const auto at = static_cast<std::size_t>(5 + 4 * i);
        EXPECT_EQ(lines[at], table().cell(r, 1) + u"\t" + table().cell(r, col::Label) + u"\t" +
                                 table().cell(r, col::VerseInSurah) + u"\t" +
                                 table().cell(r, col::Words) + u"\t" +
                                 table().cell(r, col::Measure));
        EXPECT_EQ(lines[at + 1], u"");
        // The verse text is indented by nine spaces under its row.
        EXPECT_EQ(lines[at + 2], u"         " + table().cell(r, col::Text));
        EXPECT_EQ(lines[at + 3], s);
    }
}

// The answer is a 1-based position among the shown columns, not a table column index: with the
// repetition column shown, 7 is that column and 8 is past the end. Zero, empty text, non-digits, a
// minus sign and a number too big to hold are all refused.
TEST_F(CopyCommandsTest, CopyColumnByItsPlaceAmongTheShownColumns) {
    RunSearch(session, u"الله", false, 0, 0, 0);
    ASSERT_TRUE(table().repetitionShown());
    struct Case {
        std::u16string answer;
        int column; // -1: refused
    } cases[] = {
        {u"1", 1},
        {u"4", col::Text},
        {u"6", col::Measure},
        {u"7", col::Repetition},
        {u"8", -1},
        {u"0", -1},
        {u"", -1},
        {u"2a", -1},
        {u"-1", -1},
        {u"99999999999999999999", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf16ToUtf8(c.answer));
        const auto text = CopyColumn(table(), c.answer);
        ASSERT_EQ(text.has_value(), c.column >= 0);
        if (!text)
            continue;
        const auto lines = linesOf(*text);
        // The copy is the column's header followed by one line per table row.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(table().rowCount()) + 1);
        EXPECT_EQ(lines[0], table().header(c.column));
        EXPECT_EQ(lines.back(), table().cell(table().rowCount(), c.column));
    }
    // A shown percentage column comes before the repetition column and pushes it to position 8.
    table().setPercentageShown(true);
    EXPECT_EQ(linesOf(*CopyColumn(table(), u"8"))[0], table().header(col::Repetition));
    // In surah mode, position 1 is table column 0, while in verse mode it was column 1.
    table().ShowAllSurahs();
    EXPECT_EQ(linesOf(*CopyColumn(table(), u"1"))[1], table().cell(1, 0));
}

} // namespace
} // namespace mizwar
