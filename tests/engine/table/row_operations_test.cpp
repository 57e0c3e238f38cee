/*
 * Tests the row operations on the verse table against scans the test makes itself. The operations
 * covered are the number filters, removing or keeping the selected rows, and widening a result to
 * its complement, its surahs, its neighbours or whole surahs. The temporary memory, the table menu
 * and the recorded recipe are tested too. Every operation goes through a fresh RowOperations from
 * ops() over the session's table and corpus and the fixture's memory, so saved marks outlive each
 * call while tableOfVerses or tableOfSurahs refills the table. Expected rows come from helpers
 * that read the corpus lines and surah bounds directly, and the fixed counts pin the corpus text.
 */
#include "corpus/corpus_tables.h"
#include "output/reproducing_command.h"
#include "session/recorded_row_operations.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/rendering_settings.h"
#include "support/scripted_prompts.h"
#include "table/row_operations.h"
#include "table/table_menu.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mizwar {
using mizwar::test::renderingSix;

namespace {

// ---- the test's own scans ----------------------------------------------------------------------

bool primeByTrial(long long n) {
    // Trial division up to the square root; 0, 1 and negatives are never prime.
    if (n < 2)
        return false;
    for (long long d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

// Counts runs of characters other than the plain space, so leading, trailing or doubled spaces add
// no word.
int spaceSplitWords(std::u16string_view text) {
    int n = 0;
    bool inWord = false;
    for (char16_t c : text) {
        const bool space = c == u' ';
        if (!space && !inWord)
            ++n;
        inWord = !space;
    }
    return n;
}

// The letters of a text without its marks, the wasla alef read as a plain alef.
std::u16string lettersOnly(std::u16string_view text) {
    std::u16string out;
    for (char16_t c : text) {
        if ((c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED))
            continue;
        out.push_back(c == 0x0671 ? u'\u0627' : c);
    }
    return out;
}

int occurrences(std::u16string_view marked, std::u16string_view word) {
    // The search runs in the letters-only text, so a marked word matches its plain spelling.
    const std::u16string text = lettersOnly(marked);
    int n = 0;
    // Each search starts one past the last match, so overlapping matches are each counted.
    for (auto p = text.find(word); p != std::u16string_view::npos; p = text.find(word, p + 1))
        ++n;
    return n;
}

// The surah of verse v and its number in the surah, by a walk over the surah bounds.
int surahByWalk(int v) {
    // The walk starts at surah 1 and stops at the first s whose bound reaches v; if bounds[1] is
    // 7, verse 8 gives surah 2.
    const auto bounds = CorpusTables::SurahBounds();
    int s = 1;
    while (bounds[static_cast<std::size_t>(s)] < v)
        ++s;
    return s;
}
int verseInSurahByWalk(int v) {
    // The verse's place in its surah is its distance past the previous surah's bound: verse 8 less
    // 7 gives 1.
    return v - CorpusTables::SurahBounds()[static_cast<std::size_t>(surahByWalk(v) - 1)];
}

int number(std::u16string_view cell) {
    // An empty cell reads as 0; any other text goes to std::stoi, which throws when the text holds
    // no leading number.
    return cell.empty() ? 0 : std::stoi(std::string(cell.begin(), cell.end()));
}

class RowOperationsTest : public ::testing::Test {
protected:
    // The settings default to renderingSix(); the derived fixture passes Settings{} to test the
    // default text.
    explicit RowOperationsTest(Settings settings = renderingSix())
        : session_(std::move(settings), prompts_) {
        table().ShowAllVerses();
    }

    VerseTable& table() { return session_.table(); }
    // Built anew on each call over the same table, corpus and memory, so marks saved by one call
    // are seen by the next.
    RowOperations ops() { return {table(), session_.corpus(), memory_}; }
    const std::u16string& line(int v) {
        return session_.corpus().ActiveLines()[static_cast<std::size_t>(v - 1)];
    }

    // The VerseNo or SurahNo of each row, top to bottom (none for an empty table).
    std::vector<int> keys() {
        std::vector<int> out;
        // An empty table yields no keys at all, whatever its rows hold.
        if (table().isEmpty())
            return out;
        for (const ResultRow& r : table().rows())
            out.push_back(number(r[numberColumn(table().mode())]));
        return out;
    }
    std::vector<int> positions() {
        std::vector<int> out;
        for (const ResultRow& r : table().rows())
            out.push_back(number(r[positionColumn(table().mode())]));
        return out;
    }
    void tableOfVerses(const std::vector<int>& verses) {
        int n = 0;
        for (int v : verses)
            table().setVerseRow(++n, v, line(v));
        // These rows carry no counts, so the repetition column is hidden.
        table().hideRepetitionColumn();
        table().keepRows(n, true);
        table().finishFill(n, false);
    }
    void tableOfSurahs(const std::vector<int>& surahs) {
        table().ShowAllSurahs();
        int n = 0;
        for (int s : surahs)
            table().setSurahRow(++n, s);
        table().keepRows(n, true);
        table().finishFill(n, false);
    }
    // The verses holding «الله», by the test's scan, and the table of its search.
    std::vector<int> allahVerses() {
        std::vector<int> out;
        // A verse counts when its letters, with the marks removed, hold the word anywhere.
        for (int v = 1; v <= kVerseTotal; ++v)
            if (occurrences(line(v), u"الله") > 0)
                out.push_back(v);
        return out;
    }
    void searchAllah() {
        table().ShowAllVerses();
        RunSearch(session_, u"الله", false, 0, 0, 0);
        // The search result shows its counts, which later checks read from the repetition column.
        ASSERT_TRUE(table().repetitionShown());
    }
    void selectAll() { table().setSelection(1, table().rowCount()); }
    // Answers the next questions and runs a filter.
    std::optional<RowFilter> filter(NumberFilterKind kind, FilterField field,
                                    std::vector<std::u16string> answers = {}) {
        for (auto& a : answers)
            prompts_.queueAnswer(std::move(a));
        // The answers are queued before the call, so FilterRows takes them in the order given.
        return ops().FilterRows(kind, field, prompts_);
    }
    std::vector<int> primesUpTo(int n) {
        std::vector<int> out;
        for (int k = 1; k <= n; ++k)
            if (primeByTrial(k))
                out.push_back(k);
        return out;
    }

    ScriptedPrompts prompts_;
    Session session_;
    TemporaryMemory memory_;
};

// ---- the number filters ----------------------------------------------------------------------

TEST_F(RowOperationsTest, PrimeVerseNumbersDropEveryFirstVerse) {
    // Verse 1 of a surah is never prime, so every surah's first verse drops out, leaving 1730
    // verses.
    std::vector<int> expected;
    for (int v = 1; v <= kVerseTotal; ++v)
        if (primeByTrial(verseInSurahByWalk(v)))
            expected.push_back(v);
    ASSERT_EQ(expected.size(), 1730u);
    ASSERT_TRUE(filter(NumberFilterKind::Prime, FilterField::Verse));
    EXPECT_EQ(keys(), expected);
    // A prime filter asks no question.
    EXPECT_TRUE(prompts_.questions().empty());
    for (const ResultRow& r : table().rows())
        EXPECT_NE(r[col::VerseInSurah], u"1");
}

// The word counts of the default text.
class DefaultTextRowOperationsTest : public RowOperationsTest {
protected:
    DefaultTextRowOperationsTest() : RowOperationsTest(Settings{}) {}
};

TEST_F(DefaultTextRowOperationsTest, FiltersOnAllVersesKeepWhatTheScanKeeps) {
    struct Case {
        NumberFilterKind kind;
        FilterField field;
        std::vector<std::u16string> answers;
        bool (*keep)(int surah, int verseInSurah, int words);
        std::size_t count;
    };
    // keep decides from the surah, the verse number in it and the space-split word count; a count
    // of 0 skips the size check, as for the Divisible case.
    const Case cases[] = {
        {NumberFilterKind::NotDivisible,
         FilterField::Words,
         {u"2"},
         [](int, int, int w) { return w % 2 != 0; },
         3152},
        {NumberFilterKind::Range,
         FilterField::Words,
         {u"10", u"3"},
         [](int, int, int w) { return w >= 3 && w <= 10; },
         2979},
        {NumberFilterKind::Outside,
         FilterField::Words,
         {u"10", u"3"},
         [](int, int, int w) { return w < 3 || w > 10; },
         3257},
        {NumberFilterKind::Range,
         FilterField::Surah,
         {u"2", u"2"},
         [](int s, int, int) { return s == 2; },
         286},
        {NumberFilterKind::Divisible,
         FilterField::Verse,
         {u"٧"},
         [](int, int k, int) { return k % 7 == 0; },
         0},
    };
    for (const Case& c : cases) {
        // Each case starts again from all verses, so the filters never stack.
        table().ShowAllVerses();
        std::vector<int> expected;
        for (int v = 1; v <= kVerseTotal; ++v)
            if (c.keep(surahByWalk(v), verseInSurahByWalk(v), spaceSplitWords(line(v))))
                expected.push_back(v);
        if (c.count > 0) {
            EXPECT_EQ(expected.size(), c.count);
        }
        ASSERT_TRUE(filter(c.kind, c.field, c.answers));
        EXPECT_EQ(keys(), expected);
        // The position cells stay with the grid rows: 1..n.
        std::vector<int> oneToN(expected.size());
        for (std::size_t i = 0; i < oneToN.size(); ++i)
            oneToN[i] = static_cast<int>(i) + 1;
        EXPECT_EQ(positions(), oneToN);
    }
    EXPECT_TRUE(prompts_.notices().empty());
    EXPECT_EQ(prompts_.unusedAnswers(), 0u);
}

TEST_F(RowOperationsTest, PrimeRevelationOrderInASurahTable) {
    std::vector<int> expected;
    for (int s = 1; s <= kSurahTotal; ++s)
        if (primeByTrial(CorpusTables::RevelationOrder(s)))
            expected.push_back(s);
    // 30 surahs have a prime revelation order.
    ASSERT_EQ(expected.size(), 30u);
    table().ShowAllSurahs();
    ASSERT_TRUE(filter(NumberFilterKind::Prime, FilterField::Revelation));
    EXPECT_EQ(keys(), expected);
}

TEST_F(RowOperationsTest, AnswersAreCheckedBeforeAnyRowMoves) {
    // Every refused case must leave these keys as they are.
    const std::vector<int> all = keys();
    struct Case {
        NumberFilterKind kind;
        std::vector<std::u16string> answers; // an empty text is the cancel button
        std::u16string notice;               // empty: ends silently
    };
    // A cancel ends silently; a bound or divisor of 0 or -2 draws the positive-number notice,
    // while words, 00 and 2.5 draw the writing notice.
    const Case cases[] = {
        {NumberFilterKind::Range, {u""}, {}},
        {NumberFilterKind::Range, {u"3", u""}, {}},
        {NumberFilterKind::Range, {u"3", u"0"}, u"أدخل عددا طبيعيا أكبر من الصفر"},
        {NumberFilterKind::Range, {u"ثلاثة"}, u"ما كتبته غير صحيح"},
        {NumberFilterKind::Outside, {u"3", u"x"}, u"ما كتبته غير صحيح"},
        {NumberFilterKind::Divisible, {u""}, {}},
        {NumberFilterKind::Divisible, {u"0"}, u"أدخل عددا طبيعيا أكبر من الصفر"},
        {NumberFilterKind::NotDivisible, {u"00"}, u"ما كتبته غير صحيح"},
        {NumberFilterKind::NotDivisible, {u"2.5"}, u"ما كتبته غير صحيح"},
        {NumberFilterKind::Divisible, {u"-2"}, u"أدخل عددا طبيعيا أكبر من الصفر"},
    };
    for (const Case& c : cases) {
        const std::size_t noticesBefore = prompts_.notices().size();
        EXPECT_FALSE(filter(c.kind, FilterField::Words, c.answers));
        // No answer is left queued, so asking stopped at the cancelled or refused answer.
        EXPECT_EQ(prompts_.unusedAnswers(), 0u);
        if (c.notice.empty()) {
            EXPECT_EQ(prompts_.notices().size(), noticesBefore);
        } else {
            ASSERT_EQ(prompts_.notices().size(), noticesBefore + 1);
            EXPECT_EQ(prompts_.notices().back(), c.notice);
        }
        EXPECT_EQ(keys(), all);
    }
    // The questions of a range: the field's, then the upper bound's.
    prompts_.queueAnswer(u"5");
    prompts_.queueAnswer(u"7");
    // The answers 5 and 7 are given only so that the repetition field's two prompts get recorded;
    // the result is not checked.
    ops().FilterRows(NumberFilterKind::Range, FilterField::Repetition, prompts_);
    const auto& q = prompts_.questions();
    EXPECT_EQ(q[q.size() - 2].prompt, u"عدد التكرار أكبر من أو يساوي");
    EXPECT_EQ(q.back().prompt, u"وأصغر من أو يساوي");
}

TEST_F(RowOperationsTest, ACellThatCannotBeReadChangesNothing) {
    tableOfVerses({1, 2, 3, 4, 5});
    // One cell that is not a number fails the whole filter even with good answers, and the only
    // notice is the writing notice.
    table().setCell(3, col::Words, u"?");
    EXPECT_FALSE(filter(NumberFilterKind::Range, FilterField::Words, {u"1", u"3"}));
    ASSERT_EQ(prompts_.notices().size(), 1u);
    EXPECT_EQ(prompts_.notices().back(), u"ما كتبته غير صحيح");
    EXPECT_EQ(keys(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(RowOperationsTest, PercentagesAreReadAsDecimalNumbers) {
    tableOfVerses({1, 2, 3, 4, 5, 6, 7});
    // The cells as the table wrote them, read by the test.
    std::vector<double> cells;
    for (const ResultRow& r : table().rows())
        cells.push_back(
            std::stod(std::string(r[col::Percentage].begin(), r[col::Percentage].end())));
    // The bounds are inclusive, as the expected rows are built with >= and <=.
    const double low = 20.5, high = 30.25;
    std::vector<int> expected;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] >= low && cells[i] <= high)
            expected.push_back(static_cast<int>(i) + 1);
    // The bounds in the wrong order, the separators of other writings.
    ASSERT_TRUE(filter(NumberFilterKind::Range, FilterField::Percentage, {u"٣٠٫٢٥", u"20,5"}));
    EXPECT_EQ(keys(), expected);
}

TEST_F(RowOperationsTest, AFilterThatKeepsNothingLeavesTheEmptyResult) {
    tableOfVerses({1, 2, 3});
    // None of verses 1 to 3 has between 1000 and 2000 words, so the table becomes the empty result
    // with its info line.
    ASSERT_TRUE(filter(NumberFilterKind::Range, FilterField::Words, {u"1000", u"2000"}));
    EXPECT_TRUE(table().isEmpty());
    EXPECT_EQ(table().rowInfoLine(), u"لا يوجد نتائج");
}

// ---- removing and keeping the selected rows
// ------------------------------------------------------

TEST_F(RowOperationsTest, DeleteAndCtrlDeleteOnRowsFiveToSeven) {
    const std::vector<int> ten = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    tableOfVerses(ten);
    table().setSelection(5, 7);
    // Removing rows 5 to 7 of verses 11..20 drops 15, 16 and 17; the positions renumber 1..7.
    ASSERT_TRUE(ops().RemoveRows(true));
    EXPECT_EQ(keys(), (std::vector<int>{11, 12, 13, 14, 18, 19, 20}));
    EXPECT_EQ(positions(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // The current row becomes 4, the row just above the removed block, and the display box shows
    // its line.
    EXPECT_EQ(table().currentRow(), 4);
    EXPECT_EQ(table().display().text, line(14));

    tableOfVerses(ten);
    table().setSelection(5, 7);
    // With false only the selection stays: 15, 16 and 17, with row 1 current.
    ASSERT_TRUE(ops().RemoveRows(false));
    EXPECT_EQ(keys(), (std::vector<int>{15, 16, 17}));
    EXPECT_EQ(table().currentRow(), 1);

    // A removal from the first row leaves row 1 current; removing every row the empty result.
    tableOfVerses(ten);
    table().setSelection(1, 2);
    ops().RemoveRows(true);
    EXPECT_EQ(table().currentRow(), 1);
    // Rows 1 and 2, verses 11 and 12, are gone, so the first key is 13.
    EXPECT_EQ(keys().front(), 13);
    selectAll();
    ops().RemoveRows(true);
    EXPECT_TRUE(table().isEmpty());
    // On an empty table there is nothing to remove, and the call returns false.
    EXPECT_FALSE(ops().RemoveRows(true));
}

TEST_F(RowOperationsTest, RemovingKeepsTheCountsAndTheOrderOfTheRows) {
    searchAllah();
    const std::vector<int> before = keys();
    std::vector<std::u16string> counts;
    for (const ResultRow& r : table().rows())
        counts.push_back(r[col::Repetition]);
    table().setSelection(2, 3);
    ops().RemoveRows(true);
    EXPECT_TRUE(table().repetitionShown());
    ASSERT_EQ(keys().size(), before.size() - 2);
    for (int r = 2; r <= table().rowCount(); ++r) {
        // After rows 2 and 3 are removed, row r holds what row r + 2 held before, index r + 1
        // counted from 0; its key and its count move together.
        EXPECT_EQ(keys()[static_cast<std::size_t>(r - 1)], before[static_cast<std::size_t>(r + 1)]);
        EXPECT_EQ(table().cell(r, col::Repetition), counts[static_cast<std::size_t>(r + 1)]);
    }
}

// ---- widening the table
// ---------------------------------------------------------------------------

TEST_F(DefaultTextRowOperationsTest, TheAllahResultWidened) {
    const std::vector<int> hits = allahVerses();
    // These counts pin the default text: 1746 verses hold the word, in 85 surahs, with 2557
    // occurrences in all.
    ASSERT_EQ(hits.size(), 1746u);
    const std::set<int> hitSet(hits.begin(), hits.end());
    std::map<int, int> countBySurah; // surah -> occurrences
    std::vector<int> surahOrder;
    for (int v : hits) {
        const int s = surahByWalk(v);
        // surahOrder takes each surah at its first hit, which is ascending because the hits are.
        if (!countBySurah.count(s))
            surahOrder.push_back(s);
        countBySurah[s] += occurrences(line(v), u"الله");
    }

    // The complement.
    searchAllah();
    ASSERT_TRUE(ops().ShowComplement());
    std::vector<int> complement;
    for (int v = 1; v <= kVerseTotal; ++v)
        if (!hitSet.count(v))
            complement.push_back(v);
    // 6236 - 1746 = 4490 verses lie outside the result.
    EXPECT_EQ(complement.size(), 4490u);
    EXPECT_EQ(keys(), complement);
    EXPECT_FALSE(table().repetitionShown());

    // The surahs of the rows, with their counts summed.
    searchAllah();
    ASSERT_TRUE(ops().ShowSurahsOfRows());
    EXPECT_EQ(table().mode(), TableMode::Surahs);
    EXPECT_EQ(surahOrder.size(), 85u);
    EXPECT_EQ(keys(), surahOrder);
    // In surah mode the repetition column holds each surah's summed count, 269 for surah 2.
    EXPECT_TRUE(table().repetitionShown());
    int total = 0;
    for (int r = 1; r <= table().rowCount(); ++r) {
        const int s = keys()[static_cast<std::size_t>(r - 1)];
        EXPECT_EQ(number(table().cell(r, col::Repetition)), countBySurah[s]);
        total += countBySurah[s];
    }
    EXPECT_EQ(countBySurah[2], 269);
    EXPECT_EQ(total, 2557);

    // The verses of the surahs without a hit.
    searchAllah();
    ASSERT_TRUE(ops().ShowAbsentSurahVerses());
    std::vector<int> absent;
    for (int v = 1; v <= kVerseTotal; ++v)
        if (!countBySurah.count(surahByWalk(v)))
            absent.push_back(v);
    // The 29 surahs without a hit hold 652 verses.
    EXPECT_EQ(absent.size(), 652u);
    EXPECT_EQ(keys(), absent);

    // Every verse of the surahs of all rows.
    searchAllah();
    selectAll();
    ASSERT_TRUE(ops().ShowSurahVerses(true));
    std::vector<int> whole;
    for (int v = 1; v <= kVerseTotal; ++v)
        if (countBySurah.count(surahByWalk(v)))
            whole.push_back(v);
    // With every row selected, ShowSurahVerses(true) gives all verses of the 85 surahs: 6236 - 652
    // = 5584.
    EXPECT_EQ(whole.size(), 5584u);
    EXPECT_EQ(keys(), whole);

    // The neighbours, the edge rows dropped.
    for (const bool previous : {true, false}) {
        searchAllah();
        ASSERT_TRUE(ops().ShowNeighbours(previous));
        std::vector<int> expected;
        for (int v : hits)
            if (previous ? v > 1 : v < kVerseTotal)
                expected.push_back(previous ? v - 1 : v + 1);
        EXPECT_EQ(expected.size(), previous ? 1745u : 1746u);
        EXPECT_EQ(keys(), expected);
    }

    // The rows counted 3 to 7 times.
    searchAllah();
    ASSERT_TRUE(filter(NumberFilterKind::Range, FilterField::Repetition, {u"3", u"7"}));
    std::vector<int> counted;
    for (int v : hits) {
        const int n = occurrences(line(v), u"الله");
        if (n >= 3 && n <= 7)
            counted.push_back(v);
    }
    // The repetition filter reads each row's count; 168 verses hold the word 3 to 7 times.
    EXPECT_EQ(counted.size(), 168u);
    EXPECT_EQ(keys(), counted);
}

TEST_F(RowOperationsTest, NeighboursAtTheEdges) {
    tableOfVerses({1, 6236});
    ops().ShowNeighbours(false);
    // Verse 6236 has no following verse, so only 2 remains; in the same way the previous verse of
    // 1 drops out below.
    EXPECT_EQ(keys(), std::vector<int>{2});
    tableOfVerses({6236, 1});
    ops().ShowNeighbours(true);
    EXPECT_EQ(keys(), std::vector<int>{6235});
    // Surahs: the following of 113 and 114 is 114 alone, in mushaf order.
    tableOfSurahs({114, 50, 113});
    ops().ShowNeighbours(false);
    // Surah 114 has no following surah; 50 gives 51 and 113 gives 114, set out in mushaf order,
    // which the sort column records as the position column.
    EXPECT_EQ(keys(), (std::vector<int>{51, 114}));
    EXPECT_EQ(table().sortState().column, positionColumn(TableMode::Surahs));
}

TEST_F(RowOperationsTest, SurahsComeInTheOrderTheRowsNameThem) {
    const auto first = [](int s) { return CorpusTables::FirstVerseOf(s); };
    tableOfVerses({first(3), first(2), first(3) + 1});
    ops().ShowSurahsOfRows();
    // Two rows in surah 3 name it once, at its first mention, ahead of surah 2.
    EXPECT_EQ(keys(), (std::vector<int>{3, 2}));
    // Not in mushaf order: the table follows no sort column.
    EXPECT_EQ(table().sortState().column, kNoSort);

    // A surah table's surahs 3 and 2 become their verses, surah 3 first.
    ops().ShowSurahVerses(false);
    EXPECT_EQ(table().mode(), TableMode::Verses);
    std::vector<int> expected;
    for (int s : {3, 2})
        for (int v = first(s); v < first(s) + CorpusTables::VerseCount(s); ++v)
            expected.push_back(v);
    EXPECT_EQ(keys(), expected);

    // The selected rows only: rows 2 and 3 of verses of surahs 3, 2, 2.
    tableOfVerses({first(3), first(2), first(2) + 5, first(4)});
    table().setSelection(2, 3);
    ops().ShowSurahVerses(true);
    // Rows 2 and 3 both lie in surah 2, so the result is surah 2's verses, once each.
    EXPECT_EQ(keys().size(), static_cast<std::size_t>(CorpusTables::VerseCount(2)));
    EXPECT_EQ(keys().front(), first(2));
}

TEST_F(RowOperationsTest, TheComplementOfSurahTwo) {
    const int first = CorpusTables::FirstVerseOf(2);
    std::vector<int> surah2;
    for (int v = first; v < first + 286; ++v)
        surah2.push_back(v);
    tableOfVerses(surah2);
    ops().ShowComplement();
    // 6236 - 286 = 5950; index 6 is verse 7, the last of surah 1, and index 7 jumps to 7 + 286 + 1
    // = 294.
    EXPECT_EQ(keys().size(), 5950u);
    EXPECT_EQ(keys()[6], 7);
    EXPECT_EQ(keys()[7], 294);

    tableOfSurahs({1, 114});
    ops().ShowComplement();
    // Without surahs 1 and 114, 112 surahs remain, starting at 2.
    EXPECT_EQ(keys().size(), 112u);
    EXPECT_EQ(keys().front(), 2);
}

// ---- the temporary memory ---------------------------------------------------------------------

TEST_F(RowOperationsTest, TheMemoryOutlivesModeSwitches) {
    tableOfVerses({30, 10, 20});
    ops().MemorySave();
    ops().MemorySave();
    // Saving twice adds nothing: each mark is kept once, ascending whatever the row order.
    EXPECT_EQ(memory_.marked(TableMode::Verses), (std::vector<int>{10, 20, 30}));
    table().ShowAllSurahs();
    // The marks are kept per mode, so surah mode has none.
    EXPECT_FALSE(memory_.any(TableMode::Surahs));
    table().ShowAllVerses();
    ops().MemoryShow();
    EXPECT_EQ(keys(), (std::vector<int>{10, 20, 30}));

    // Adding: only what the table lacks, below its rows.
    tableOfVerses({20, 5});
    ops().MemoryAddToTable();
    // The memory holds 10, 20 and 30 and the table 20 and 5, so 10 and 30 are added in ascending
    // order and the sort column is cleared.
    EXPECT_EQ(keys(), (std::vector<int>{20, 5, 10, 30}));
    EXPECT_EQ(table().sortState().column, kNoSort);

    // Clearing the surah marks leaves the verse marks.
    tableOfSurahs({7});
    ops().MemorySave();
    // In a surah table, MemoryClear clears only the surah marks.
    ops().MemoryClear();
    EXPECT_FALSE(memory_.any(TableMode::Surahs));
    EXPECT_TRUE(memory_.any(TableMode::Verses));
}

// ---- the menu ----------------------------------------------------------------------------------

TEST_F(RowOperationsTest, TheMenuFollowsTheTable) {
    using I = TableMenuItem;
    const auto shown = [this](I item) {
        // MenuPrepare builds every entry from the table, the memory and the measure choices; shown
        // looks up one item's visibility.
        return entryOf(MenuPrepare(table(), memory_, {}), item).shown;
    };
    struct Case {
        const char* state;
        std::function<void()> set;
        std::vector<I> shownItems;
        std::vector<I> hiddenItems;
    };
    // Each case sets a table state and lists items that must be shown and items that must be
    // hidden; items not listed go unchecked.
    const std::vector<Case> cases = {
        {"all verses, one row selected",
         [this] { table().ShowAllVerses(); },
         {I::Statistics, I::RemoveSelected, I::FilterPrime, I::Previous, I::ChooseVerses,
          I::KeepSelected},
         {I::VerseComplement, I::SurahComplement, I::AbsentSurahs, I::MemorySave, I::MemoryShow}},
        {"all verses, all selected",
         [this] {
             table().ShowAllVerses();
             selectAll();
         },
         {},
         {I::KeepSelected}},
        {"verse 1 alone",
         [this] { tableOfVerses({1}); },
         {I::Following, I::VerseComplement, I::AbsentSurahs, I::MemorySave, I::SaveToDisk},
         {I::Previous, I::KeepSelected, I::FilterRange, I::MemoryAdd}},
        {"verse 6236 alone", [this] { tableOfVerses({6236}); }, {I::Previous}, {I::Following}},
        {"two verses, one selected",
         [this] {
             tableOfVerses({5, 9});
             table().setSelection(2, 2);
         },
         {I::KeepSelected, I::FilterDivisible},
         {}},
        {"surahs 1 and 114",
         [this] {
             tableOfSurahs({1, 114});
         },
         {I::SurahComplement, I::ChooseSurahs, I::ChooseParts},
         {I::VerseComplement, I::AbsentSurahs, I::ChooseVerses, I::NumericOrder}},
        {"the empty result",
         [this] {
             table().ShowAllVerses();
             table().showNoResult();
         },
         {I::NumericDescending, I::ChooseSurahs, I::ShowComparison, I::Chart},
         {I::Statistics, I::SurahsOfTable, I::SelectedSurahs, I::RemoveSelected, I::ToGroup1,
          I::LastRowOfPreviousRun}},
    };
    for (const Case& c : cases) {
        // Each state builds its table from scratch on the same fixture before its items are
        // checked.
        c.set();
        for (I item : c.shownItems)
            EXPECT_TRUE(shown(item)) << c.state << " item " << static_cast<int>(item);
        for (I item : c.hiddenItems)
            EXPECT_FALSE(shown(item)) << c.state << " item " << static_cast<int>(item);
    }
    // The choosers by part, hizb and page are shown in surah mode but disabled.
    tableOfSurahs({5});
    // In surah mode the part chooser is shown but disabled.
    EXPECT_FALSE(entryOf(MenuPrepare(table(), memory_, {}), I::ChooseParts).enabled);
}

TEST_F(RowOperationsTest, TheMenuCaptionsAndFieldsFollowTheModeAndTheMemory) {
    using I = TableMenuItem;
    tableOfVerses({3, 4});
    // Letters is the only measure choice passed for the letters field.
    auto menu = MenuPrepare(table(), memory_, {ColumnMeasureChoice::Letters});
    EXPECT_EQ(entryOf(menu, I::Previous).caption,
              u"عرض الآيات السابقة لآيات الجدول حسب ترتيب المصحف");
    EXPECT_EQ(entryOf(menu, I::RemoveSelected).caption, u"استثناء الآيات المحددة");
    EXPECT_EQ(entryOf(menu, I::RemoveSelected).key, TableMenuKey::Delete);
    EXPECT_EQ(entryOf(menu, I::KeepSelected).key, TableMenuKey::CtrlDelete);
    EXPECT_EQ(entryOf(menu, I::SelectedSurahs).key, TableMenuKey::ShiftEnter);
    EXPECT_EQ(entryOf(menu, I::MemorySave).caption, u"حفظ آيات الجدول في الذاكرة المؤقتة");
    EXPECT_EQ(entryOf(menu, I::LastRowOfPreviousRun).caption,
              u"عرض آخر آية قُرأت في الجلسة السابقة");
    // The order of the filter items and of their fields.
    std::vector<I> filters;
    for (const TableMenuEntry& e : menu)
        if (!e.fields.empty())
            filters.push_back(e.item);
    EXPECT_EQ(filters, (std::vector<I>{I::FilterRange, I::FilterOutside, I::FilterDivisible,
                                       I::FilterPrime, I::FilterNotDivisible}));
    struct FieldCase {
        I item;
        FilterField field;
        bool present; // in the submenu at all
        bool shown;
    };
    // Percentage is absent from the prime submenu; revelation and repetition are present but
    // hidden in this verse table.
    const FieldCase fields[] = {
        {I::FilterRange, FilterField::Percentage, true, true},
        {I::FilterPrime, FilterField::Percentage, false, false},
        {I::FilterRange, FilterField::Verse, true, true},
        {I::FilterRange, FilterField::Revelation, true, false},
        {I::FilterRange, FilterField::Repetition, true, false},
    };
    for (const FieldCase& f : fields) {
        const auto& items = entryOf(menu, f.item).fields;
        const auto at = std::find_if(items.begin(), items.end(),
                                     [&f](const FilterFieldItem& i) { return i.field == f.field; });
        EXPECT_EQ(at != items.end(), f.present);
        if (at != items.end()) {
            EXPECT_EQ(at->shown, f.shown);
        }
    }
    // The letters item is captioned by the measure.
    menu = MenuPrepare(table(), memory_, {ColumnMeasureChoice::Diacritics});
    // Field 6 is the letters field, whose caption follows the measure choice passed in.
    EXPECT_EQ(entryOf(menu, I::FilterRange).fields[6].caption,
              measureCaptions(ColumnMeasureChoice::Diacritics).longCaption);

    // With marks of the mode: add to them, show, clear.
    ops().MemorySave();
    table().ShowAllSurahs();
    tableOfSurahs({2});
    menu = MenuPrepare(table(), memory_, {});
    EXPECT_EQ(entryOf(menu, I::MemorySave).caption, u"حفظ سُور الجدول في الذاكرة المؤقتة");
    EXPECT_FALSE(entryOf(menu, I::MemoryShow).shown);
    table().ShowAllVerses();
    tableOfVerses({8});
    menu = MenuPrepare(table(), memory_, {});
    // Back in verse mode with marks saved, the save item turns into adding to them, and add, show
    // and clear appear.
    EXPECT_EQ(entryOf(menu, I::MemorySave).caption,
              u"إضافة آيات الجدول إلى الآيات المحفوظة في الذاكرة المؤقتة");
    EXPECT_EQ(entryOf(menu, I::MemoryAdd).caption,
              u"إضافة الآيات المحفوظة في الذاكرة المؤقتة إلى آيات الجدول");
    for (I item : {I::MemoryAdd, I::MemoryShow, I::MemoryClear})
        EXPECT_TRUE(entryOf(menu, item).shown);
}

// ---- the steps of the table's recipe ------------------------------------------------------------

TEST_F(RowOperationsTest, EachCommandAddsItsStepToTheRecipe) {
    TableRecipe recipe;
    // recordStart sets the recipe's start from the current table; each Recorded call then runs its
    // command and appends the command's arguments.
    recordStart(recipe, table());
    table().setSelection(5, 7);
    ASSERT_TRUE(RecordedRowCommand(session_, recipe, memory_, RowCommand::RemoveSelected));
    prompts_.queueAnswer(u" 3 ");
    ASSERT_TRUE(RecordedFilterRows(session_, recipe, memory_, NumberFilterKind::Divisible,
                                   FilterField::Words));
    ASSERT_TRUE(RecordedRowCommand(session_, recipe, memory_, RowCommand::MemorySave));
    ASSERT_TRUE(RecordedRowCommand(session_, recipe, memory_, RowCommand::Complement));
    ASSERT_TRUE(RecordedRowCommand(session_, recipe, memory_, RowCommand::MemoryAdd));
    table().setSelection(2, 2);
    ASSERT_TRUE(RecordedRowCommand(session_, recipe, memory_, RowCommand::WholeSurahsOfSelection));
    // The selection is written as 5-7 and the single row as 2; the answer " 3 " is recorded
    // trimmed, as divisible:words:3.
    EXPECT_EQ(recipe.steps,
              (Arguments{u"--remove", u"5-7", u"--filter", u"divisible:words:3", u"--memory",
                         u"save", u"--complement", u"--memory", u"add", u"--whole-surahs", u"2"}));
    // follows reports that the recipe matches the table, and no step was blocked.
    EXPECT_TRUE(recipe.follows(table()));
    EXPECT_TRUE(recipe.blocked.empty());

    // A new start while the memory holds marks: showing them gives no command.
    recordStart(recipe, table());
    // The memory already held marks when this start was taken, so the steps cannot give them and
    // showing them blocks the recipe.
    ASSERT_TRUE(RecordedRowCommand(session_, recipe, memory_, RowCommand::MemoryShow));
    EXPECT_FALSE(recipe.blocked.empty());
    // Once the memory is empty again, the steps give it anew.
    ASSERT_TRUE(RecordedRowCommand(session_, recipe, memory_, RowCommand::MemoryClear));
    recordStart(recipe, table());
    ASSERT_TRUE(RecordedRowCommand(session_, recipe, memory_, RowCommand::MemorySave));
    ASSERT_TRUE(RecordedRowCommand(session_, recipe, memory_, RowCommand::MemoryShow));
    EXPECT_TRUE(recipe.blocked.empty());
    // Nothing runs on an empty table, and nothing is recorded.
    table().showNoResult();
    const auto steps = recipe.steps.size();
    EXPECT_FALSE(RecordedRowCommand(session_, recipe, memory_, RowCommand::Previous));
    EXPECT_EQ(recipe.steps.size(), steps);
}

} // namespace
} // namespace mizwar
