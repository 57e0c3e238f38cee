/*
 * Tests the verse table over a generated corpus of 6236 lines whose word and letter counts follow
 * wordsOf and lettersOf, so expected sums and ratios are computed rather than stored. Each test
 * starts from the full verse listing. fillVerses fills rows the way a search does, with optional
 * repetition counts. The tests then drive the listing modes, go-to-line parsing, sorting,
 * percentage kinds, measure changes and the texts handed to other commands, and they check cells,
 * info lines, control states and prompt notices.
 */
#include "corpus/corpus_store.h"
#include "counting/counting_primitives.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>
#include <string>

namespace mizwar {
namespace {

// Widens the decimal digits of n one char at a time; only ASCII digits and a minus sign occur, so
// the copy is exact.
std::u16string dec(long long n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

// Verse v of the stand-in text has 1 + v % 7 words; the words have 4 letters in even verses and
// 3 letters in odd ones. So verse 10 has 4 words and 16 letters.
int wordsOf(int v) {
    return 1 + v % 7;
}
int lettersOf(int v) {
    // Verse 11: 5 words of 3 letters give 15 letters.
    return wordsOf(v) * (v % 2 == 0 ? 4 : 3);
}

const CorpusStore& corpus() {
    // Built once on first call and shared by every test; words are joined by single spaces, so
    // each line has exactly wordsOf(v) words.
    static const CorpusStore store = [] {
        CarriedData data;
        for (int v = 1; v <= 6236; ++v) {
            std::u16string line;
            for (int w = 0; w < wordsOf(v); ++w) {
                if (w > 0)
                    line += u' ';
                line += v % 2 == 0 ? u"قالت" : u"قال";
            }
            data.uthmaniSeparated.push_back(line);
        }
        // Both forms get the same lines, so the counts do not depend on which form the table
        // shows.
        data.standardSeparated = data.uthmaniSeparated;
        return CorpusStore(std::move(data));
    }();
    return store;
}

// Totals over all 6236 verses, expected in the info line of both listing modes.
long long totalWords() {
    long long sum = 0;
    for (int v = 1; v <= 6236; ++v)
        sum += wordsOf(v);
    return sum;
}

long long totalLetters() {
    long long sum = 0;
    for (int v = 1; v <= 6236; ++v)
        sum += lettersOf(v);
    return sum;
}

class VerseTableTest : public ::testing::Test {
protected:
    // Every test starts from the full listing, so row r holds verse r until a test refills the
    // table.
    VerseTableTest() : table(corpus()) { table.ShowAllVerses(); }

    // A verse table of the given verses, filled as a search fills it.
    void fillVerses(std::initializer_list<int> verses, bool withCounts = false) {
        int r = 0;
        for (int v : verses) {
            table.setVerseRow(++r, v, corpus().ActiveLine(v));
            // Row r gets repetition r, so rows 1, 2 and 3 give 6 results in all.
            if (withCounts)
                table.setRepetition(r, r);
        }
        if (withCounts)
            table.showRepetitionColumn();
        else
            table.hideRepetitionColumn();
        table.keepRows(r, true);
        table.finishFill(r, true);
    }

    // Assumes a row is current; an empty table has no row number to dereference.
    int currentVerse() const { return *table.currentRowNumber(); }

    VerseTable table;
    ScriptedPrompts prompts;
};

TEST_F(VerseTableTest, ShowAllVersesListsEveryVerseWithItsSums) {
    ASSERT_EQ(table.rowCount(), 6236);
    EXPECT_EQ(table.mode(), TableMode::Verses);
    EXPECT_EQ(table.cell(1, col::VerseNo), u"1");
    EXPECT_EQ(table.cell(1, 1), u"1");
    EXPECT_EQ(table.cell(1, col::Label), u"001-الفاتحة");
    EXPECT_EQ(table.cell(1, col::VerseInSurah), u"1");
    // Verse 8 is the first of the second surah, after surah 1's 7 verses.
    EXPECT_EQ(table.cell(8, col::Label), u"002-البقرة");
    // Verse 6236 is the 6th verse of surah 114.
    EXPECT_EQ(table.cell(6236, col::VerseInSurah), u"6");
    EXPECT_EQ(table.cell(10, col::Words), u"4");
    EXPECT_EQ(table.cell(10, col::Measure), u"16");
    // 4 words × 100 ÷ 16 letters, written with three integer digits and five decimal digits.
    EXPECT_EQ(table.cell(10, col::Percentage), u"025.00000");
    EXPECT_EQ(table.columnWidth(0), 0); // column 0 is not visible
    EXPECT_EQ(table.visibleColumns(), 8);
    EXPECT_EQ(table.currentRow(), 1);
    const std::u16string line = u"الآيات 6236    السور 114    الكلمات " + dec(totalWords()) +
                                u"    الحروف " + dec(totalLetters());
    EXPECT_EQ(table.rowInfoLine(), line);
    EXPECT_EQ(table.infoLabel(), line);
    EXPECT_EQ(table.display().text, corpus().ActiveLine(1));
    // The listing in force disables its own command and enables the other.
    EXPECT_FALSE(table.controls().showAllVersesEnabled);
    EXPECT_TRUE(table.controls().showAllSurahsEnabled);
}

TEST_F(VerseTableTest, ShowAllVersesKeepsTheSelectedVerse) {
    fillVerses({20, 300, 4000});
    table.setSelection(2, 2);
    table.ShowAllVerses();
    // In the full listing the row number equals the verse number, so selected row 2 (verse 300)
    // becomes row 300.
    EXPECT_EQ(table.currentRow(), 300);
    EXPECT_EQ(table.cell(300, col::VerseNo), u"300");
    EXPECT_EQ(table.rememberedVerse(), 20); // the current row when the command ran
}

TEST_F(VerseTableTest, ShowAllSurahsListsTheSurahs) {
    table.ShowAllSurahs();
    ASSERT_EQ(table.rowCount(), 114);
    EXPECT_EQ(table.mode(), TableMode::Surahs);
    EXPECT_EQ(table.cell(9, 0), u"9");
    EXPECT_EQ(table.cell(9, col::SurahNo), u"9");
    EXPECT_EQ(table.cell(9, col::Label), u"التوبة");
    EXPECT_EQ(table.cell(9, col::VerseInSurah), u"113");
    EXPECT_EQ(table.cell(9, col::Text), u"129");
    EXPECT_EQ(table.header(3), u"ترتيب النزول");
    EXPECT_EQ(table.fixedColumns(), 1);
    EXPECT_EQ(table.rowInfoLine(), u"السور 114    الآيات 6236    الكلمات " + dec(totalWords()) +
                                       u"    الحروف " + dec(totalLetters()));
    // Surah mode displays the whole text of the current surah, here the first.
    EXPECT_EQ(table.display().text, corpus().SurahTexts()[0]);
    EXPECT_TRUE(table.controls().showAllVersesEnabled);
    EXPECT_FALSE(table.controls().showAllSurahsEnabled);
    EXPECT_EQ(table.controls().goToCaption, u"الانتقال لسُورة\nF5");
}

TEST_F(VerseTableTest, GoingBackToVersesRestoresTheTextColumnWidth) {
    table.setColumnWidth(col::Text, 420);
    table.ShowAllSurahs();
    // Surah mode narrows the Text column but keeps the verse-mode width for the return.
    EXPECT_EQ(table.columnWidth(col::Text), 90);
    EXPECT_EQ(table.verseTextColumnWidth(), 420);
    table.ShowAllVerses();
    EXPECT_EQ(table.columnWidth(col::Text), 420);
    EXPECT_EQ(table.header(col::Text), u"نص الآية الكريمة");
}

TEST_F(VerseTableTest, EmptyResultLeavesOneEmptyRow) {
    bool letterBoxCleared = false;
    // The hook only records the call; an empty result must clear the letter box.
    table.hooks().clearLetterBox = [&] { letterBoxCleared = true; };
    table.showNoResult();
    table.finishFill(0, true);
    // The one blank row keeps the grid shaped; isEmpty, not rowCount, tells that there are no
    // results.
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_TRUE(table.isEmpty());
    EXPECT_EQ(table.cell(1, 1), u"1");
    EXPECT_EQ(table.cell(1, col::Text), u"");
    EXPECT_EQ(table.rowInfoLine(), u"لا يوجد نتائج");
    EXPECT_EQ(table.infoLabel(), u"لا يوجد نتائج");
    EXPECT_FALSE(table.controls().goToEnabled);
    EXPECT_TRUE(table.display().text.empty());
    EXPECT_TRUE(letterBoxCleared);
    EXPECT_EQ(table.currentRowNumber(), std::nullopt);

    // Commands that need rows do nothing.
    const ResultRow before = table.row(1);
    table.FillWordDataColumn(true);
    table.SortTable(col::Words);
    EXPECT_EQ(table.row(1).cells, before.cells);
    EXPECT_EQ(table.TableText(false), u"");
}

TEST_F(VerseTableTest, FillWithCountsShowsTheRepetitionColumn) {
    bool archived = false;
    // The hook fires when a search fills the table, unless manualArchive is set.
    table.hooks().offerToArchive = [&] { archived = true; };
    fillVerses({10, 11, 300}, true);
    EXPECT_EQ(table.rowCount(), 3);
    // The repetition column adds one to the eight columns of a plain listing.
    EXPECT_EQ(table.visibleColumns(), 9);
    EXPECT_EQ(table.cell(3, 1), u"3");
    // Results 6 is 1 + 2 + 3 from fillVerses; verses 10 and 11 lie in surah 2 and verse 300 in
    // surah 3, hence 2 surahs.
    EXPECT_EQ(table.rowInfoLine(), u"النتائج 6    الآيات 3    السور 2    الكلمات " +
                                       dec(wordsOf(10) + wordsOf(11) + wordsOf(300)) +
                                       u"    الحروف " +
                                       dec(lettersOf(10) + lettersOf(11) + lettersOf(300)));
    EXPECT_TRUE(archived);
    EXPECT_TRUE(table.controls().goToEnabled);
    EXPECT_TRUE(table.controls().showAllVersesEnabled);

    // The manual archive option keeps the search out of the archive.
    archived = false;
    table.options().manualArchive = true;
    fillVerses({10});
    EXPECT_FALSE(archived);
    // Filled without counts, the repetition column is hidden again.
    EXPECT_EQ(table.visibleColumns(), 8);
}

TEST_F(VerseTableTest, GoToLineAnswersInVerseMode) {
    struct Case {
        std::u16string answer;
        int verse;
    };
    // Surah 42 starts at 4273, so 42.20 is 4292, 42.0 is its last verse 4325 and 42. is its first;
    // 2.1+1 and 2.5-3 both land on 9 (8 + 1, 12 − 3); 2.286+1 steps past surah 2 into 294.
    const std::vector<Case> cases{
        {u"42.20", 4292}, {u"42.0", 4325},  {u"42.", 4273},    {u"2.1+1", 9},    {u"7", 7},
        {u"2.5-3", 9},    {u"114.0", 6236}, {u"2.286+1", 294}, {u"114.6", 6236},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer.begin(), c.answer.end()));
        prompts.queueAnswer(c.answer);
        table.GoToLine(prompts, false);
        EXPECT_EQ(currentVerse(), c.verse);
    }
    // Every answer was accepted, so no notice was raised; the prompt text is read from the first
    // question asked.
    EXPECT_TRUE(prompts.notices().empty());
    EXPECT_EQ(prompts.questions().front().prompt,
              u"مثال: 42 هذا رقم السطر أما 42.20 أي الآية 20 من السورة 42\r"
              u"42.0 أي الآية الأخيرة من السورة 42");
}

TEST_F(VerseTableTest, GoToLineRefusesWhatIsNotThere) {
    table.ShowRow(5);
    // 0 and 6237 fall outside the rows, and 12+3 and a.3 are malformed since a plain line number
    // takes no offset; the rest name no verse of the table, and 2.287-1 is refused even though the
    // offset would land inside surah 2.
    const std::vector<std::pair<std::u16string, std::u16string>> cases{
        {u"0", u"لا يوجد هذا السطر في الجدول"},
        {u"6237", u"لا يوجد هذا السطر في الجدول"},
        {u"12+3", u"كتابة غير صحيحة"},
        {u"a.3", u"كتابة غير صحيحة"},
        {u"0.3", u"لا وجود لهذه الآية في الجدول"},
        {u"114.7", u"لا وجود لهذه الآية في الجدول"},
        // a verse beyond its surah, a surah beyond the last: not read on into the next surahs
        {u"2.999", u"لا وجود لهذه الآية في الجدول"},
        {u"2.287", u"لا وجود لهذه الآية في الجدول"},
        {u"2.287-1", u"لا وجود لهذه الآية في الجدول"},
        {u"115.1", u"لا وجود لهذه الآية في الجدول"},
        {u"115.3", u"لا وجود لهذه الآية في الجدول"},
        {u"115.0", u"لا وجود لهذه الآية في الجدول"},
    };
    for (const auto& [answer, notice] : cases) {
        SCOPED_TRACE(std::string(answer.begin(), answer.end()));
        const size_t before = prompts.notices().size();
        prompts.queueAnswer(answer);
        table.GoToLine(prompts, false);
        ASSERT_EQ(prompts.notices().size(), before + 1);
        EXPECT_EQ(prompts.notices().back(), notice);
        // A refusal leaves the current row at 5, where ShowRow put it before the loop.
        EXPECT_EQ(table.currentRow(), 5); // unchanged
    }
    // Counted from the end the same answers are beyond: surah 2 from the end (113) has 5
    // verses, and there is no surah 115 from the end.
    const std::u16string beyond[] = {u"2.999", u"2.287", u"2.6", u"115.1", u"115.0"};
    for (const auto& answer : beyond) {
        SCOPED_TRACE(std::string(answer.begin(), answer.end()) + " from the end");
        const size_t before = prompts.notices().size();
        prompts.queueAnswer(answer);
        table.GoToLine(prompts, true);
        ASSERT_EQ(prompts.notices().size(), before + 1);
        EXPECT_EQ(prompts.notices().back(), u"لا وجود لهذه الآية في الجدول");
        EXPECT_EQ(table.currentRow(), 5);
    }
    // Cancelling raises no notice, so the total equals the number of refused answers.
    prompts.queueCancel();
    table.GoToLine(prompts, false);
    EXPECT_EQ(prompts.notices().size(), cases.size() + std::size(beyond));
}

TEST_F(VerseTableTest, GoToLineFindsRowsOfAPartialTable) {
    // Verses 4290, 4300 and 4301 lie in surah 42 and verse 9 lies in surah 2.
    fillVerses({4290, 4300, 4301, 9});
    prompts.queueAnswer(u"42.");
    table.GoToLine(prompts, false);
    // 42. matches the first row inside surah 42, here verse 4290, not verse 4273.
    EXPECT_EQ(table.currentRow(), 1);
    prompts.queueAnswer(u"42.");
    table.GoToLine(prompts, true); // counted from the end: surah 73, absent
    EXPECT_EQ(prompts.notices().back(), u"لا وجود لهذه الآية في الجدول");
    prompts.queueAnswer(u"2.2");
    table.GoToLine(prompts, false);
    // 2.2 is global verse 9, which row 4 holds.
    EXPECT_EQ(table.currentRow(), 4);
    prompts.queueAnswer(u"1");
    table.GoToLine(prompts, true); // row 1 from the end
    EXPECT_EQ(table.currentRow(), 4);
    prompts.queueAnswer(u"42.30");
    table.GoToLine(prompts, false);
    // 42.30 is verse 4302, which is not among the rows.
    EXPECT_EQ(prompts.notices().back(), u"لا وجود لهذه الآية في الجدول");
}

TEST_F(VerseTableTest, GoToLineAnswersInSurahMode) {
    table.ShowAllSurahs();
    // A leading 0 picks by revelation order; place 96 is surah 13 in the corpus tables.
    prompts.queueAnswer(u"0.96");
    table.GoToLine(prompts, false);
    EXPECT_EQ(table.cell(table.currentRow(), col::SurahNo), u"13");
    prompts.queueAnswer(u"42");
    table.GoToLine(prompts, false);
    EXPECT_EQ(table.currentRow(), 42);
    prompts.queueAnswer(u"40.");
    table.GoToLine(prompts, false);
    EXPECT_EQ(table.currentRow(), 40);
    // The offset counts rows after the surah: 40 plus 2 is row 42.
    prompts.queueAnswer(u"40.0+2");
    table.GoToLine(prompts, false);
    EXPECT_EQ(table.currentRow(), 42);
    prompts.queueAnswer(u"1.0");
    table.GoToLine(prompts, true); // the first surah counted from the end
    EXPECT_EQ(table.currentRow(), 114);
    prompts.queueAnswer(u"115.0");
    table.GoToLine(prompts, false);
    EXPECT_EQ(prompts.notices().back(), u"لا وجود لهذه السورة في الجدول");
    // A verse beyond its surah is refused; the row stays where it was.
    for (const bool reverse : {false, true}) {
        const size_t before = prompts.notices().size();
        prompts.queueAnswer(u"2.287");
        table.GoToLine(prompts, reverse);
        ASSERT_EQ(prompts.notices().size(), before + 1);
        EXPECT_EQ(prompts.notices().back(), u"لا وجود لهذه الآية في الجدول");
        EXPECT_EQ(table.currentRow(), 114);
    }
    EXPECT_EQ(prompts.questions().front().prompt,
              u"مثال: 42 هذا رقم السطر أما 42.0 أي السورة 42 أما 0.42 أي السورة 42 بترتيب النزول");
}

TEST_F(VerseTableTest, GoToLineSelectsTheVerseNumberOfAShownSurah) {
    table.ShowAllSurahs();
    table.setSurahDisplay(true, true);
    prompts.queueAnswer(u"2.12");
    table.GoToLine(prompts, false);
    EXPECT_EQ(table.currentRow(), 2);
    const DisplayBoxState& d = table.display();
    ASSERT_EQ(d.selectionLength, 2u);
    // The selection covers the two Arabic-Indic digits of verse number 12 inside the shown surah
    // text.
    EXPECT_EQ(d.text.substr(d.selectionStart, 2), u"١٢");
}

TEST_F(VerseTableTest, SortingByWordsPutsTheLongestVersesFirst) {
    // A first click on a numeric column sorts descending.
    table.HeaderClick(col::Words, false, prompts);
    EXPECT_EQ(table.sortState().column, col::Words);
    EXPECT_TRUE(table.sortState().descending);
    EXPECT_EQ(table.sortLabel(), u"الكلمات");
    // Verses with 7 words: v % 7 == 6; the highest such VerseNo comes first.
    EXPECT_EQ(table.cell(1, col::Words), u"7");
    EXPECT_EQ(table.cell(1, col::VerseNo), u"6236");
    EXPECT_EQ(table.cell(2, col::VerseNo), u"6229");
    EXPECT_EQ(table.cell(1, 1), u"1"); // positions stay
    EXPECT_EQ(table.cell(6236, 1), u"6236");
    // The display follows the current row, still row 1, which now holds verse 6236.
    EXPECT_EQ(table.display().text, corpus().ActiveLine(6236));
    EXPECT_EQ(table.currentRow(), 1);

    // The same header again reverses: fewest words, lowest VerseNo last among equals.
    table.HeaderClick(col::Words, false, prompts);
    EXPECT_FALSE(table.sortState().descending);
    EXPECT_EQ(table.cell(1, col::Words), u"1");
    EXPECT_EQ(table.cell(1, col::VerseNo), u"7");
    EXPECT_EQ(table.cell(6236, col::VerseNo), u"6236");
    EXPECT_EQ(table.cell(6236, 1), u"6236");

    // With the numeric-descending item off the numbers sort ascending and ties come in ascending
    // VerseNo order.
    table.options().numericDescending = false;
    // With the option off, a fresh sort by Words is ascending, so the 1-word verses 7 and 14 lead.
    table.SortTable(col::Words);
    EXPECT_EQ(table.cell(1, col::VerseNo), u"7");
    EXPECT_EQ(table.cell(2, col::VerseNo), u"14");
    // Back to the mushaf order.
    table.HeaderClick(2, false, prompts);
    EXPECT_EQ(table.cell(1, col::VerseNo), u"1");
    EXPECT_EQ(table.sortLabel(), u"المصحف");
}

TEST_F(VerseTableTest, SortingKeepsCountsAndHitsWithTheirRows) {
    int r = 0;
    // Repetition is 10 − v, so verse 3 gets 7 and verse 6 gets 4, and a descending sort puts verse
    // 3 first and verse 6 last.
    for (int v : {3, 4, 5, 6}) {
        table.setVerseRow(++r, v, corpus().ActiveLine(v));
        table.setRepetition(r, 10 - v);
        table.setHitList(r, dec(v) + u".0.");
    }
    table.showRepetitionColumn();
    table.keepRows(r, true);
    table.finishFill(r, false);
    table.HeaderClick(col::Repetition, false, prompts);
    EXPECT_EQ(table.cell(1, col::Repetition), u"7");
    EXPECT_EQ(table.cell(1, col::VerseNo), u"3");
    EXPECT_EQ(table.cell(1, col::Hits), u"3.0.");
    EXPECT_EQ(table.cell(4, col::Hits), u"6.0.");
    // The display shows the hits of current row 1.
    EXPECT_EQ(table.display().hits, u"3.0.");
}

TEST_F(VerseTableTest, SmallTablesIgnoreHeaderClicks) {
    fillVerses({30, 20});
    // Two rows are left unsorted, so the click keeps both the order and sort column 1.
    table.HeaderClick(col::Words, false, prompts);
    EXPECT_EQ(table.cell(1, col::VerseNo), u"30");
    EXPECT_EQ(table.sortState().column, 1);
}

TEST_F(VerseTableTest, HeaderClicksWithAKeyHeld) {
    std::vector<int> repetitionColumns;
    table.hooks().columnRepetition = [&](int c, bool, bool) { repetitionColumns.push_back(c); };
    // Holding a key on Percentage is refused with a notice.
    table.HeaderClick(col::Percentage, true, prompts);
    EXPECT_EQ(prompts.notices().back(), u"هذا العمود غير مناسب للإحصاء الرقمي");
    // Label with a key fills the Spare column with surah numbers (verse 8 gives 2) and passes that
    // column to the hook.
    table.HeaderClick(col::Label, true, prompts);
    EXPECT_EQ(table.header(col::Spare), u"رقم السورة");
    EXPECT_EQ(table.cell(8, col::Spare), u"2");
    table.HeaderClick(col::Words, true, prompts);
    EXPECT_EQ(repetitionColumns, (std::vector<int>{col::Spare, col::Words}));

    // Column 4: the first click sorts by verse endings, the next reverses.
    table.HeaderClick(col::Text, true, prompts);
    EXPECT_EQ(table.sortState().column, kVerseEndingsSort);
    EXPECT_EQ(table.sortState().arrowColumn(), col::Text);
    EXPECT_EQ(table.sortLabel(), u"نهاية الآيات");
    const std::u16string first = table.cell(1, col::VerseNo);
    table.HeaderClick(col::Text, true, prompts);
    EXPECT_TRUE(table.sortState().descending);
    // Reversed, the row that came first now comes last.
    EXPECT_EQ(table.cell(6236, col::VerseNo), first);

    table.ShowAllSurahs();
    table.HeaderClick(col::Label, true, prompts);
    // Label with a key in surah mode is refused, the second notice after the Percentage one.
    EXPECT_EQ(prompts.notices().size(), 2u);
}

TEST_F(VerseTableTest, PercentageKinds) {
    // Rows for verses 10 and 11 get repetitions 1 and 2.
    fillVerses({10, 11}, true);
    EXPECT_EQ(table.cell(1, col::Percentage), u"025.00000");
    table.PercentageKindChange(PercentageKind::RepetitionToWords); // 1 × 100 ÷ 4
    EXPECT_EQ(table.cell(1, col::Percentage), u"025.00000");
    EXPECT_EQ(table.cell(2, col::Percentage), u"040.00000"); // 2 × 100 ÷ 5
    table.PercentageKindChange(PercentageKind::RepetitionToLetters);
    EXPECT_EQ(table.cell(1, col::Percentage), u"006.25000"); // 1 × 100 ÷ 16
    // Without the repetition column only the words ratio means something.
    fillVerses({10});
    // Without counts the repetition ratio is 0, and the column stays hidden until
    // setPercentageShown.
    EXPECT_EQ(table.cell(1, col::Percentage), u"000.00000");
    EXPECT_EQ(table.columnWidth(col::Percentage), 0);
    table.setPercentageShown(true);
    EXPECT_EQ(table.columnWidth(col::Percentage), 110);
}

TEST_F(VerseTableTest, LastRowOfThePreviousRun) {
    // The first value is a verse, used in verse mode; the second is a row, used in surah mode.
    table.showLastRowOfPreviousRun(prompts, u"4292", u"1");
    EXPECT_EQ(table.currentRow(), 4292);
    fillVerses({1, 2});
    table.showLastRowOfPreviousRun(prompts, u"4292", u"1");
    // Verse 4292 is not among rows 1 and 2, so a notice is raised instead.
    EXPECT_EQ(prompts.notices().back(), u"لا يوجد هذه الآية في الآيات المعروضة");
    table.ShowAllSurahs();
    table.showLastRowOfPreviousRun(prompts, u"1", u"50");
    EXPECT_EQ(table.currentRow(), 50);
}

TEST_F(VerseTableTest, TextsForOtherCommands) {
    fillVerses({10, 11});
    // The active lines are joined in row order with one space.
    EXPECT_EQ(table.TableText(false), corpus().ActiveLine(10) + u" " + corpus().ActiveLine(11));
    table.options().searchInTable = true;
    // With searchInTable the scope is the table's rows after an empty first entry; without it,
    // every verse of the corpus.
    EXPECT_EQ(table.ScopeText(WordData::None, false),
              (std::vector<std::u16string>{u"", corpus().ActiveLine(10), corpus().ActiveLine(11)}));
    table.options().searchInTable = false;
    EXPECT_EQ(table.ScopeText(WordData::None, false).size(), 6236u);
    // Fills the word-data column with the roots of each row's verse and copies the Text header.
    table.FillWordDataColumn(true);
    EXPECT_EQ(table.header(col::WordData), table.header(col::Text));
    EXPECT_EQ(table.cell(1, col::WordData), corpus().RootsOfVerse(10));

    table.ShowAllSurahs();
    table.options().searchInTable = true;
    // In surah mode the scope is the text of the selected surah only.
    table.setSelection(3, 3);
    EXPECT_EQ(table.ScopeText(WordData::None, false),
              (std::vector<std::u16string>{corpus().SurahTexts()[2]}));
}

TEST_F(VerseTableTest, SearchInTableMenusFollowTheTable) {
    table.setSearchInTable(true);
    // Statistics are enabled while the table has rows, disabled when the searched table is empty,
    // and enabled again once search-in-table is off.
    EXPECT_TRUE(table.controls().verseStatisticsEnabled);
    table.showNoResult();
    table.finishFill(0, false);
    EXPECT_FALSE(table.controls().verseStatisticsEnabled);
    EXPECT_FALSE(table.controls().wordStatisticsEnabled);
    table.setSearchInTable(false);
    EXPECT_TRUE(table.controls().verseStatisticsEnabled);
}

TEST_F(VerseTableTest, RefreshTextsKeepsTheRowsAndForgetsATextOrder) {
    fillVerses({10, 11, 12}, true);
    table.HeaderClick(col::Words, false, prompts);
    // RefreshTexts keeps the verses but drops counts, the repetition column and a sort by a
    // text-derived column.
    table.RefreshTexts();
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.visibleColumns(), 8);
    EXPECT_EQ(table.cell(1, col::Repetition), u"0");
    EXPECT_EQ(table.sortState().column, kNoSort);
    // Verses 10 to 12 all lie in surah 2, and with no repetitions the line has no results count.
    EXPECT_EQ(table.rowInfoLine(),
              u"الآيات 3    السور 1    الكلمات " + dec(wordsOf(10) + wordsOf(11) + wordsOf(12)) +
                  u"    الحروف " + dec(lettersOf(10) + lettersOf(11) + lettersOf(12)));
    table.showNoResult();
    table.RefreshTexts(); // an empty table shows all verses again
    EXPECT_EQ(table.rowCount(), 6236);
}

TEST_F(VerseTableTest, MeasureChangeRecountsTheLettersColumn) {
    // A copy, so changing its counting options does not reach the shared corpus that other tests
    // use.
    CorpusStore store = corpus();
    VerseTable dots(store);
    dots.ShowAllVerses();
    dots.HeaderClick(col::Measure, false, prompts);
    ASSERT_EQ(dots.sortState().column, col::Measure);
    CountingOptions counting = store.countingOptions();
    chooseColumnMeasure(counting, ColumnMeasureChoice::Dots);
    store.SetCountingOptions(counting);
    // The measure change renames the column, recounts it and drops the sort by Measure.
    dots.MeasureChange();
    EXPECT_EQ(dots.header(col::Measure), u"النقط");
    EXPECT_EQ(dots.sortState().column, kNoSort);
    // The rows stay in the old sort order, so the first verse is read from the table rather than
    // assumed.
    const int v = static_cast<int>(DigitsToInt(dots.cell(1, col::VerseNo)));
    // Every word has one qaf (two dots); "قالت" adds the two dots of its ta.
    EXPECT_EQ(dots.cell(1, col::Measure), dec(wordsOf(v) * (v % 2 == 0 ? 4 : 2)));
    EXPECT_NE(dots.rowInfoLine().find(u"    النقط "), std::u16string::npos);
}

TEST_F(VerseTableTest, EdgeMessages) {
    // Only moving forward past the last row or backward past the first row gets a message;
    // interior rows get none.
    EXPECT_EQ(table.edgeMessage(6236, true), u"لا يوجد سطر بعده");
    EXPECT_EQ(table.edgeMessage(1, false), u"لا يوجد سطر قبله");
    EXPECT_EQ(table.edgeMessage(5, true), std::nullopt);
}

} // namespace
} // namespace mizwar
