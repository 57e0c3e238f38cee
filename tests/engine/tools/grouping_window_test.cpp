/*
 * Checks the grouping window, which folds the rows of the session's verse table into one row per
 * surah, part, hizb or page, against figures the test works out itself from the corpus lines and
 * the bounds tables. Each test starts from a session whose table shows every verse. It then runs a
 * search for «الله» or writes its own table with tableOf, calls Group, and reads back rows, cells,
 * the info bar and the sort state. Sorting, filtering, removing rows, find, copy and the way back
 * to the verse table are called only after Group. Any prompt they raise is answered from the
 * scripted queue filled just before.
 */
#include "corpus/corpus_tables.h"
#include "output/table_export.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/rendering_settings.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"
#include "tools/grouping_window.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mizwar {
using mizwar::test::renderingSix;

namespace {

// ---- the test's own scans ----------------------------------------------------------------------

bool plainLetter(char16_t c) {
    // A letter is any code point in the Arabic block from U+0621 to U+064A except U+0640, plus
    // U+0671. Anything else, such as a space, adds nothing, so the sum is a letters-only count.
    return (c >= u'\u0621' && c <= u'\u064A' && c != u'\u0640') || c == u'\u0671';
}

// This is the test's own letter count of a line, compared later with each group row's measure
// figure.
std::int64_t plainLetters(std::u16string_view text) {
    std::int64_t n = 0;
    for (char16_t c : text)
        n += plainLetter(c) ? 1 : 0;
    return n;
}

// A word starts at each non-space character that follows a space or the start of the text. Two
// spaces between words add nothing, and neither does a leading or trailing space. Only U+0020
// separates words.
std::int64_t plainWords(std::u16string_view text) {
    std::int64_t n = 0;
    bool inWord = false;
    for (char16_t c : text) {
        const bool space = c == u' ';
        if (!space && !inWord)
            ++n;
        inWord = !space;
    }
    return n;
}

// The search restarts just past each match, so matches never overlap: "aaaa" searched for "aa"
// gives 2, not 3.
std::int64_t plainOccurrences(std::u16string_view text, std::u16string_view word) {
    std::int64_t n = 0;
    for (std::size_t p = text.find(word); p != std::u16string_view::npos;
         p = text.find(word, p + word.size()))
        ++n;
    return n;
}

// Widens the ASCII digits from std::to_string one char at a time, so they can be joined with the
// window's UTF-16 text.
std::u16string decimal(std::int64_t n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

// The unit of verse v by a walk over a bounds table.
int unitByBounds(std::span<const std::uint16_t> bounds, int v) {
    // bounds[k] is the last verse of unit k and bounds[0] is the start. The walk from k = 1 stops
    // at the first unit whose last verse reaches v. With bounds {0, 7, 20}, verse 7 gives 1 and
    // verse 8 gives 2.
    int k = 1;
    while (bounds[static_cast<std::size_t>(k)] < v)
        ++k;
    return k;
}

// These are the figures for one unit: verses holding the word, their words and letters, and the
// total matches. They are set against a GroupRow's verses, words, measure and repetition.
struct Expected {
    std::int64_t verses = 0, words = 0, letters = 0, hits = 0;
};

class GroupingWindowTest : public ::testing::Test {
protected:
    GroupingWindowTest()
        : session_(renderingSix(), prompts_), window_(session_.corpus(), prompts_) {
        // Every test begins with a table of all verses, which the whole-corpus totals in the first
        // test rely on.
        session_.table().ShowAllVerses();
    }
    VerseTable& table() { return session_.table(); }
    // Indexed by verse number minus one throughout.
    const std::vector<std::u16string>& lines() { return session_.corpus().ActiveLines(); }

    // «الله» searched in the whole text.
    void searchAllah() {
        RunSearch(session_, u"الله", false, 0, 0, 0);
        // The later grouping checks expect a seventh, repetition column, which needs this search
        // to leave the repetition column shown.
        ASSERT_TRUE(table().repetitionShown());
    }
    // The scan of «الله» by surah (1-based verse numbers over the surah bounds).
    std::map<int, Expected> scanAllahBySurah() {
        // std::map keeps surahs in ascending order, the order the window's rows are compared in.
        // Verses without a match are skipped, so a surah with no match gets no entry.
        std::map<int, Expected> bySurah;
        for (int v = 1; v <= kVerseTotal; ++v) {
            const std::u16string& line = lines()[static_cast<std::size_t>(v - 1)];
            const std::int64_t hits = plainOccurrences(line, u"الله");
            if (hits == 0)
                continue;
            // operator[] makes a zeroed Expected the first time a surah is met, and later verses
            // of that surah add to it.
            Expected& e = bySurah[unitByBounds(CorpusTables::SurahBounds(), v)];
            e.verses += 1;
            e.words += plainWords(line);
            e.letters += plainLetters(line);
            e.hits += hits;
        }
        return bySurah;
    }
    // The table's rows as (verse, words) read back, for a check that a fill wrote what it says.
    std::vector<int> tableVerses() {
        // Reads the verse-number column back as integers in row order. An empty table gives an
        // empty vector without reading rows().
        std::vector<int> out;
        if (table().isEmpty())
            return out;
        for (const ResultRow& r : table().rows())
            out.push_back(std::stoi(std::string(r[col::VerseNo].begin(), r[col::VerseNo].end())));
        return out;
    }
    // A table of the given verses (in this order), with a repetition written per verse when given.
    void tableOf(const std::vector<int>& verses, const std::vector<std::int64_t>& repetition = {}) {
        // Rows are numbered from 1 in the order given, and repetition[i] goes to row i + 1, so the
        // two vectors pair up by position. The repetition column is shown only when values are
        // given, which decides whether the grouped window has six or seven columns.
        int n = 0;
        for (int v : verses)
            table().setVerseRow(++n, v, lines()[static_cast<std::size_t>(v - 1)]);
        for (std::size_t i = 0; i < repetition.size(); ++i)
            table().setRepetition(static_cast<int>(i) + 1, repetition[i]);
        if (repetition.empty())
            table().hideRepetitionColumn();
        else
            table().showRepetitionColumn();
        table().keepRows(n, true);
        table().finishFill(n, false);
    }
    // Gives the unit numbers of the window's rows in their current order, the form most checks
    // compare.
    std::vector<int> numbers() const {
        std::vector<int> out;
        for (const GroupRow& g : window_.rows())
            out.push_back(g.number);
        return out;
    }

    // Members are built in the order declared. prompts_ comes before session_ and window_, which
    // are both given it, and session_ comes before window_, which is built from its corpus.
    ScriptedPrompts prompts_;
    Session session_;
    GroupingWindow window_;
};

// ---- grouping ----------------------------------------------------------------------------------

TEST_F(GroupingWindowTest, AllVersesByEachUnitFollowTheBoundsTables) {
    // For each unit, row r must hold bounds[r + 1] - bounds[r] verses, and the row count is the
    // unit's total.
    const struct {
        GroupingUnit unit;
        std::span<const std::uint16_t> bounds;
        int total;
    } cases[] = {
        {GroupingUnit::Surahs, CorpusTables::SurahBounds(), 114},
        {GroupingUnit::Parts, CorpusTables::PartBounds(), 30},
        {GroupingUnit::Hizbs, CorpusTables::HizbBounds(), 60},
        {GroupingUnit::Pages, CorpusTables::PageBounds(PageNumbering::Modern), 604},
    };
    // These are the word and measure totals of the full table. A grouping of all verses splits
    // them among its units, so each unit's sums must come back to these totals.
    std::int64_t words = 0, letters = 0;
    for (const ResultRow& r : table().rows()) {
        words += std::stoll(std::string(r[col::Words].begin(), r[col::Words].end()));
        letters += std::stoll(std::string(r[col::Measure].begin(), r[col::Measure].end()));
    }
    for (const auto& c : cases) {
        window_.Group(table(), c.unit, PageNumbering::Modern);
        ASSERT_EQ(window_.rowCount(), c.total);
        // No search has run, so there is no repetition column and six columns remain.
        EXPECT_EQ(window_.columnCount(), 6);
        std::int64_t w = 0, l = 0;
        for (int r = 0; r < c.total; ++r) {
            EXPECT_EQ(window_.row(r).number, r + 1);
            EXPECT_EQ(window_.row(r).verses, c.bounds[static_cast<std::size_t>(r + 1)] -
                                                 c.bounds[static_cast<std::size_t>(r)]);
            w += window_.row(r).words;
            l += window_.row(r).measure;
        }
        EXPECT_EQ(w, words);
        EXPECT_EQ(l, letters);
        // The bar joins the unit's plural and row count, the 6236 verses, the word total and the
        // letter total, with four spaces between fields.
        EXPECT_EQ(window_.infoBar(), std::u16string(window_.texts().plural) + u" " +
                                         decimal(c.total) + u"    الآيات 6236    الكلمات " +
                                         decimal(words) + u"    الحروف " + decimal(letters));
    }
    // After the loop the last grouping is by pages, so row 0 is page 1, with its number
    // zero-padded to three digits.
    EXPECT_EQ(window_.cell(0, groupcol::Name), u"الصفحة-001");
    window_.Group(table(), GroupingUnit::Parts, PageNumbering::Modern);
    // Row 6 is part 7, padded to two digits, since rows follow unit order from 1.
    EXPECT_EQ(window_.cell(6, groupcol::Name), u"الجزء-07");
    EXPECT_FALSE(window_.numberColumnShown());
}

TEST_F(GroupingWindowTest, AllahBySurahGivesTheScannedFiguresAndRepetitionPutsAlBaqarahFirst) {
    searchAllah();
    const std::map<int, Expected> scan = scanAllahBySurah();
    // The per-surah figures summed are the totals the info bar must show.
    Expected total;
    for (const auto& [s, e] : scan) {
        total.verses += e.verses;
        total.words += e.words;
        total.letters += e.letters;
        total.hits += e.hits;
    }
    // The figures the scan gives are the ones the window must show.
    EXPECT_EQ(scan.size(), 85u);
    EXPECT_EQ(total.verses, 1745);
    EXPECT_EQ(total.words, 35005);
    EXPECT_EQ(total.letters, 147272);
    EXPECT_EQ(total.hits, 2555);
    EXPECT_EQ(scan.at(2).verses, 165);
    EXPECT_EQ(scan.at(2).hits, 269);

    // The search left the repetition column shown, so the window gains a seventh column.
    window_.Group(table(), GroupingUnit::Surahs, PageNumbering::Modern);
    EXPECT_EQ(window_.caption(), u"تجميع جدول الآيات على شكل سُور");
    EXPECT_EQ(window_.columnCount(), 7);
    ASSERT_EQ(window_.rowCount(), static_cast<int>(scan.size()));
    // The window's rows come in ascending surah order, the order the map iterates, so r walks both
    // together.
    int r = 0;
    for (const auto& [s, e] : scan) {
        const GroupRow& g = window_.row(r++);
        EXPECT_EQ(g.number, s);
        EXPECT_EQ(g.verses, e.verses) << s;
        EXPECT_EQ(g.words, e.words) << s;
        EXPECT_EQ(g.measure, e.letters) << s;
        EXPECT_EQ(g.repetition, e.hits) << s;
    }
    // The first form builds the bar from the scan and the second spells it out, so both the parts
    // and the exact text are checked.
    EXPECT_EQ(window_.infoBar(), u"السُور " + decimal(85) + u"    الآيات " + decimal(total.verses) +
                                     u"    الكلمات " + decimal(total.words) + u"    الحروف " +
                                     decimal(total.letters) + u"    التكرار " +
                                     decimal(total.hits));
    EXPECT_EQ(window_.infoBar(),
              u"السُور 85    الآيات 1745    الكلمات 35005    الحروف 147272    التكرار 2555");

    // A click on «التكرار»: the largest repetition first, the descending mark.
    EXPECT_EQ(window_.header(groupcol::Repetition), u"التكرار");
    // A first click on the repetition header sorts largest first. Surah 2, with 269 matches, leads
    // and descending() reports true.
    EXPECT_EQ(window_.HeaderClick(groupcol::Repetition, false, true), GroupingHeaderResult::Sorted);
    EXPECT_EQ(window_.cell(0, groupcol::Name), u"البقرة");
    EXPECT_TRUE(window_.descending());
    for (int i = 1; i < window_.rowCount(); ++i)
        EXPECT_GE(window_.row(i - 1).repetition, window_.row(i).repetition);

    // The missing surahs: the other 29, each with its whole counts.
    EXPECT_TRUE(window_.menu().missingShown);
    // The missing units are the surahs the grouping lacked: 114 - 85 = 29 rows, shown without the
    // repetition column. Each carries its full verse count from the bounds and the word count of
    // its whole text.
    window_.ShowMissingUnits();
    ASSERT_EQ(window_.rowCount(), 114 - 85);
    EXPECT_EQ(window_.columnCount(), 6);
    for (const GroupRow& g : window_.rows()) {
        // None of them may be a surah the scan found.
        EXPECT_FALSE(scan.count(g.number)) << g.number;
        EXPECT_EQ(g.verses,
                  CorpusTables::SurahBounds()[static_cast<std::size_t>(g.number)] -
                      CorpusTables::SurahBounds()[static_cast<std::size_t>(g.number - 1)]);
        EXPECT_EQ(
            g.words,
            plainWords(session_.corpus().SurahTexts()[static_cast<std::size_t>(g.number - 1)]));
    }
}

TEST_F(GroupingWindowTest, AllahByPageAndPagesComeInUnitOrder) {
    searchAllah();
    // std::set gives the distinct pages holding a match, in ascending order, which the window's
    // rows must reproduce.
    std::set<int> pages;
    for (int v = 1; v <= kVerseTotal; ++v)
        if (plainOccurrences(lines()[static_cast<std::size_t>(v - 1)], u"الله") > 0)
            pages.insert(unitByBounds(CorpusTables::PageBounds(PageNumbering::Modern), v));
    window_.Group(table(), GroupingUnit::Pages, PageNumbering::Modern);
    EXPECT_EQ(pages.size(), 507u);
    EXPECT_EQ(numbers(), std::vector<int>(pages.begin(), pages.end()));

    // Verses of page 3, then of page 1: page 1 comes first.
    const auto& b = CorpusTables::PageBounds(PageNumbering::Modern);
    // b[2] + 1 and b[2] + 2 are the first two verses of page 3, and b[0] + 1 is the first verse of
    // page 1. Written in that order, grouping still puts page 1 first, and page 3's row counts its
    // two verses.
    tableOf({b[2] + 1, b[2] + 2, b[0] + 1});
    window_.Group(table(), GroupingUnit::Pages, PageNumbering::Modern);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 3}));
    EXPECT_EQ(window_.cell(0, groupcol::Name), u"الصفحة-001");
    EXPECT_EQ(window_.row(1).verses, 2);
}

// ---- sorting -----------------------------------------------------------------------------------

TEST_F(GroupingWindowTest, SortsCompareWholeNumbersWithTheirSign) {
    const auto& s = CorpusTables::SurahBounds();
    // One verse of surahs 2, 3, 4 and 5: a five-digit repetition, a four-digit one, ties.
    tableOf({s[1] + 1, s[2] + 1, s[3] + 1, s[4] + 1}, {10000, 9999, 200, 200});
    // Code values may be negative.
    table().setCell(1, col::Measure, u"-50");
    table().setCell(2, col::Measure, u"7");
    table().setCell(3, col::Measure, u"-3");
    table().setCell(4, col::Measure, u"7");
    window_.Group(table(), GroupingUnit::Surahs, PageNumbering::Modern);
    ASSERT_EQ(numbers(), (std::vector<int>{2, 3, 4, 5}));

    // Ascending repetition 200, 200, 9999, 10000 gives 4, 5, 3, 2, with 9999 below 10000 as whole
    // numbers. Each descending order is the exact reverse of the ascending one, ties included, so
    // 5 comes before 3 at measure 7. The number column stays ascending even when asked to descend.
    const struct {
        int column;
        bool numericDescending;
        std::vector<int> order;
        bool descending;
    } cases[] = {
        {groupcol::Repetition, false, {4, 5, 3, 2}, false}, // ties by unit number
        {groupcol::Repetition, true, {2, 3, 5, 4}, true},
        {groupcol::Measure, false, {2, 4, 3, 5}, false}, // -50, -3, 7, 7
        {groupcol::Measure, true, {5, 3, 4, 2}, true},
        {groupcol::Number, true, {2, 3, 4, 5}, false}, // never descending
    };
    for (const auto& c : cases) {
        // Sorting by sequence first puts the rows back in grouping order, so each case starts from
        // the same order.
        window_.SortBy(groupcol::Sequence, false);
        window_.SortBy(c.column, c.numericDescending);
        EXPECT_EQ(numbers(), c.order) << c.column;
        EXPECT_EQ(window_.descending(), c.descending);
        EXPECT_EQ(window_.sortColumn(), c.column);
    }
    // A second click on the sort column reverses the rows and flips the mark.
    window_.SortBy(groupcol::Repetition, false);
    EXPECT_EQ(window_.HeaderClick(groupcol::Repetition, false, false),
              GroupingHeaderResult::Reversed);
    EXPECT_EQ(numbers(), (std::vector<int>{2, 3, 5, 4}));
    EXPECT_TRUE(window_.descending());
    // The names sort in the locale order: آل عمران, البقرة, المائدة, النساء.
    window_.HeaderClick(groupcol::Name, false, true);
    EXPECT_EQ(numbers(), (std::vector<int>{3, 2, 5, 4}));
    EXPECT_FALSE(window_.descending());
}

TEST_F(GroupingWindowTest, WithoutRepetitionTheRepetitionFieldReadsZero) {
    const auto& s = CorpusTables::SurahBounds();
    // Surah 10 has one verse here and surah 2 has two. No repetition is given, so the window has
    // six columns and every repetition value reads 0.
    tableOf({s[9] + 1, s[1] + 1, s[1] + 2});
    window_.Group(table(), GroupingUnit::Surahs, PageNumbering::Modern);
    EXPECT_EQ(window_.columnCount(), 6);
    EXPECT_EQ(window_.value(0, groupcol::Repetition), 0);
    // With all repetitions 0, the descending sort is the reverse of unit order, 10 then 2. By
    // verses descending, surah 2 with two verses leads.
    window_.SortBy(groupcol::Repetition, true);
    EXPECT_EQ(numbers(), (std::vector<int>{10, 2}));
    window_.SortBy(groupcol::Verses, true);
    EXPECT_EQ(numbers(), (std::vector<int>{2, 10}));
}

TEST_F(GroupingWindowTest, HeaderClicksNeedTwoRowsAndCtrlClicksAnswer) {
    const auto& s = CorpusTables::SurahBounds();
    // Both verses belong to surah 2, so the window holds a single row and a plain header click is
    // ignored.
    tableOf({s[1] + 1, s[1] + 2});
    window_.Group(table(), GroupingUnit::Surahs, PageNumbering::Modern);
    EXPECT_EQ(window_.HeaderClick(groupcol::Verses, false, true), GroupingHeaderResult::Ignored);
    // With the second argument true, both clicks are refused, each with its own notice: one for
    // the name column, one for the verses column.
    EXPECT_EQ(window_.HeaderClick(groupcol::Name, true, true), GroupingHeaderResult::Refused);
    EXPECT_EQ(window_.HeaderClick(groupcol::Verses, true, true), GroupingHeaderResult::Refused);
    EXPECT_EQ(prompts_.notices(),
              (std::vector<std::u16string>{std::u16string(kNotNumericColumn),
                                           u"هذه الخاصية غير متوفرة في هذه النسخة من البرنامج"}));
}

// ---- filters, removing, keeping, the selection bar ----------------------------------------------

TEST_F(GroupingWindowTest, FiltersKeepTheScannedRows) {
    searchAllah();
    const std::map<int, Expected> scan = scanAllahBySurah();
    window_.Group(table(), GroupingUnit::Surahs, PageNumbering::Modern);
    using K = NumberFilterKind;
    // The range answers come larger first, yet the rows kept are those from 10 to 40, so the two
    // bounds work in either order. Outside keeps values below 5 or above 100. Prime tests the unit
    // number, stopping trial division once d * d passes s, and treats 1 as not prime.
    const struct {
        K kind;
        std::vector<std::u16string> answers;
        int column;
        std::function<bool(const Expected&, int)> keeps;
    } cases[] = {
        {K::Range,
         {u"40", u"10"},
         groupcol::Verses,
         [](const Expected& e, int) { return e.verses >= 10 && e.verses <= 40; }},
        {K::Outside,
         {u"5", u"100"},
         groupcol::Repetition,
         [](const Expected& e, int) { return e.hits < 5 || e.hits > 100; }},
        {K::Divisible,
         {u"7"},
         groupcol::Words,
         [](const Expected& e, int) { return e.words % 7 == 0; }},
        {K::NotDivisible,
         {u"2"},
         groupcol::Measure,
         [](const Expected& e, int) { return e.letters % 2 != 0; }},
        {K::Prime,
         {},
         groupcol::Number,
         [](const Expected&, int s) {
             for (int d = 2; d * d <= s; ++d)
                 if (s % d == 0)
                     return false;
             return s >= 2;
         }},
    };
    for (const auto& c : cases) {
        // Each case regroups first, so one filter never acts on another's result.
        window_.Group(table(), GroupingUnit::Surahs, PageNumbering::Modern);
        for (const auto& a : c.answers)
            prompts_.queueAnswer(a);
        window_.Filter(c.kind, c.column);
        std::vector<int> expected;
        for (const auto& [s, e] : scan)
            if (c.keeps(e, s))
                expected.push_back(s);
        EXPECT_EQ(numbers(), expected) << static_cast<int>(c.kind);
        // Each filter must keep some rows, so an empty result cannot pass by matching an empty
        // expectation.
        EXPECT_FALSE(expected.empty());
    }
    EXPECT_TRUE(prompts_.notices().empty());

    // A bad answer changes nothing.
    window_.Group(table(), GroupingUnit::Surahs, PageNumbering::Modern);
    const std::vector<int> before = numbers();
    // A divisor of 0 and a range answer that is not a number are each refused with a notice, and
    // the rows stay as they were.
    prompts_.queueAnswer(u"0");
    window_.Filter(K::Divisible, groupcol::Verses);
    prompts_.queueAnswer(u"عشرة");
    window_.Filter(K::Range, groupcol::Verses);
    EXPECT_EQ(numbers(), before);
    EXPECT_EQ(prompts_.notices(), (std::vector<std::u16string>{std::u16string(kNotPositiveDivisor),
                                                               std::u16string(kNotWholeNumber)}));

    // The sequence column filters by place: rows 2 to 3.
    prompts_.queueAnswer(u"2");
    prompts_.queueAnswer(u"3");
    window_.Filter(K::Range, groupcol::Sequence);
    EXPECT_EQ(numbers(), (std::vector<int>{before[1], before[2]}));

    // Nothing left: an empty grid, an empty bar, no copying.
    window_.ApplyFilter({K::Range, 100000, 200000, 1}, groupcol::Verses);
    EXPECT_TRUE(window_.empty());
    EXPECT_TRUE(window_.infoBar().empty());
    EXPECT_FALSE(window_.copyEnabled());
    EXPECT_TRUE(window_.TableText().empty());
}

TEST_F(GroupingWindowTest, RemovingKeepingAndTheSelectionBar) {
    window_.Group(table(), GroupingUnit::Parts, PageNumbering::Modern);
    // A selection from row 2 down to row 0 makes the bar count 3 parts. A single selected row
    // gives back the count of all 30.
    window_.Select(2, 0);
    EXPECT_EQ(window_.infoBar().substr(0, 10), u"الأجزاء 3 ");
    window_.Select(4, 4);
    EXPECT_EQ(window_.infoBar().substr(0, 11), u"الأجزاء 30 ");
    // Dropping rows 0 to 2 removes parts 1 to 3, leaving 27 rows with part 4 first.
    window_.ExcludeRows(0, 2);
    EXPECT_EQ(window_.rowCount(), 27);
    EXPECT_EQ(window_.currentRow(), 0);
    EXPECT_EQ(window_.row(0).number, 4);
    window_.ExcludeRows(5, 6);
    EXPECT_EQ(window_.currentRow(), 4);
    // After the two removals the rows read parts 4, 5, 6, 7, 8, 11 and so on, so keeping rows 1
    // and 2 leaves parts 5 and 6.
    window_.KeepRows(1, 2);
    EXPECT_EQ(numbers(), (std::vector<int>{5, 6}));
    // A message comes only when a move would leave the grid: before row 0, or after the last row
    // 1. Moving on from row 0 gives none.
    EXPECT_EQ(window_.edgeMessage(0, false), u"لا يوجد سطر قبله");
    EXPECT_EQ(window_.edgeMessage(1, true), u"لا يوجد سطر بعده");
    EXPECT_FALSE(window_.edgeMessage(0, true));
}

TEST_F(GroupingWindowTest, UnitsGoBackToTheVerseTableWhole) {
    window_.Group(table(), GroupingUnit::Parts, PageNumbering::Modern);
    // Dropping rows 2 to 28 leaves parts 1, 2 and 30.
    window_.ExcludeRows(2, 28);
    ASSERT_EQ(numbers(), (std::vector<int>{1, 2, 30}));
    window_.HeaderClick(groupcol::Words, false, true); // the order of the grid is kept
    const std::vector<int> order = numbers();
    EXPECT_TRUE(window_.menu().toTableShown);
    // The verse table is rewritten with every verse of each remaining part, from b[part - 1] + 1
    // to b[part]. Parts follow the grid's current order, and verses rise within each part. The
    // repetition column is then hidden and the grid keeps its rows.
    ASSERT_TRUE(window_.SendUnitsToTable(table()));
    std::vector<int> expected;
    const auto& b = CorpusTables::PartBounds();
    for (int part : order)
        for (int v = b[static_cast<std::size_t>(part - 1)] + 1;
             v <= b[static_cast<std::size_t>(part)]; ++v)
            expected.push_back(v);
    EXPECT_EQ(tableVerses(), expected);
    EXPECT_FALSE(table().repetitionShown());
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 30}));
}

TEST_F(GroupingWindowTest, FindAndCopy) {
    window_.Group(table(), GroupingUnit::Surahs, PageNumbering::Modern);
    // On a surah grouping, Find asks for a surah name. This name lands on row 11, surah 12, since
    // all 114 rows are in order.
    prompts_.queueAnswer(u"يوسف");
    window_.Find(session_.searchOptions(), false);
    EXPECT_EQ(window_.currentRow(), 11);
    EXPECT_EQ(window_.lastFindText(), u"يوسف");
    // A name that matches no row gives the not-found notice. The prompt text is checked on the
    // first question asked.
    prompts_.queueAnswer(u"لا توجد");
    window_.Find(session_.searchOptions(), false);
    EXPECT_EQ(prompts_.notices(), std::vector<std::u16string>{std::u16string(kNothingFound)});
    EXPECT_EQ(prompts_.questions()[0].prompt, u"اكتب إسم السورة المراد البحث عنها");

    // On the surah grouping, column 3 holds the names, with rows joined by CR LF. Column 8 is past
    // the last column and is refused with a notice.
    prompts_.queueAnswer(u"3");
    const auto names = window_.CopyColumn();
    ASSERT_TRUE(names);
    EXPECT_EQ(names->substr(0, 9), u"الفاتحة\r\n");
    prompts_.queueAnswer(u"8");
    EXPECT_FALSE(window_.CopyColumn());
    EXPECT_EQ(prompts_.notices().back(), kWrongColumnNumber);

    window_.Group(table(), GroupingUnit::Pages, PageNumbering::Modern);
    // On pages, 604 is found on row 603, the last.
    prompts_.queueAnswer(u"604");
    window_.Find(session_.searchOptions(), false);
    EXPECT_EQ(window_.currentRow(), 603);
    // The other units leave the hidden number column out: column 2 is the names.
    prompts_.queueAnswer(u"2");
    EXPECT_EQ(window_.CopyColumn()->substr(0, 12), u"الصفحة-001\r\n");
    // The text starts with the sort line and a 66-dash rule ending in a space. Then come the
    // tab-separated headers, starting with the sequence column.
    const std::u16string text = window_.TableText();
    EXPECT_NE(text.find(u"فرز حسب التسلسل\r\n" + std::u16string(66, u'-') +
                        u" \r\nالتسلسل\tالصفحات\tعدد الآيات"),
              std::u16string::npos);
    // «نسخ إلى إكسل»: the same shown columns, one cell each, the numbers as numbers.
    const SheetModel book = ExportWholeGridToExcel(window_.shownRows(), {});
    const auto& rows = book.sheets.at(0).rows;
    // There are 605 sheet rows: one header row and 604 data rows. The last data row's first cell
    // holds the sequence 604 as a number, not as text.
    ASSERT_EQ(rows.size(), 605u);
    EXPECT_EQ(book.dataRows, 604);
    ASSERT_EQ(rows[0].size(), 5u); // six columns less the hidden number column
    EXPECT_EQ(rows[0][1].text, u"الصفحات");
    EXPECT_EQ(rows[1][1].text, u"الصفحة-001");
    EXPECT_EQ(rows[604][0].kind, SheetCell::Kind::Number);
    EXPECT_EQ(rows[604][0].number, 604);
}

} // namespace
} // namespace mizwar
