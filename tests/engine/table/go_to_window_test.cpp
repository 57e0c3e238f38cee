/*
 * Tests the go-to window over a session's verse table. The user picks a surah and, optionally, a
 * verse; Ok then moves the table's current row there. If the target is not in the table, Ok
 * refuses it with a notice. The window reads the table's mode for its caption and for whether its
 * verse list is enabled. The indexes given to SelectSurah, SelectVerse and DoubleClickSurah count
 * from 0, as the expected keys show.
 */
#include "corpus/corpus_tables.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/go_to_window.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mizwar {
namespace {

class GoToWindowTest : public ::testing::Test {
protected:
    // prompts_ is declared before session_ and window_, so it is already built when both take it
    // here.
    GoToWindowTest() : session_(Settings{}, prompts_), window_(session_.table(), prompts_) {
        table().ShowAllVerses();
    }
    VerseTable& table() { return session_.table(); }
    std::u16string currentKey() {
        // The key of the current row is its cell in the number column of the current mode.
        return table().cell(table().currentRow(), numberColumn(table().mode()));
    }

    ScriptedPrompts prompts_;
    Session session_;
    GoToWindow window_;
};

TEST_F(GoToWindowTest, ASurahWithoutAVerseGoesToItsFirstVerse) {
    EXPECT_EQ(window_.caption(), u"اختيار آية كريمة");
    window_.SelectSurah(1);
    EXPECT_EQ(window_.verseCount(), 286);
    EXPECT_TRUE(window_.Ok());
    // Index 1 is surah 2 with 286 verses; with no verse chosen, Ok lands on its first verse, key 8
    // after the 7 verses of surah 1.
    EXPECT_EQ(currentKey(), u"8");
    EXPECT_TRUE(prompts_.notices().empty());
}

TEST_F(GoToWindowTest, AVerseOfTheSurahAndANewSurahStartingAgain) {
    window_.SelectSurah(1);
    window_.SelectVerse(254);
    EXPECT_TRUE(window_.Ok());
    // 2:255 is verse 7 + 255.
    EXPECT_EQ(currentKey(), u"262");
    window_.SelectSurah(1);
    window_.SelectVerse(199);
    // Picking another surah drops the verse chosen before, so Ok lands on the first verse of surah
    // 1.
    window_.SelectSurah(0);
    EXPECT_TRUE(window_.Ok());
    EXPECT_EQ(currentKey(), u"1");
}

TEST_F(GoToWindowTest, TypingFindsTheFirstLabelHoldingTheText) {
    struct Case {
        std::u16string typed;
        int surah;
    };
    const Case cases[] = {{u"2", 1},      {u"12", 11},   {u"114", 113},
                          {u"البقرة", 1}, {u"عمران", 2}, {u"١١٤", 113}};
    for (const Case& c : cases) {
        // The first label holding the text wins, and Arabic-Indic digits match like the others: 12
        // stops at index 11 before any later label.
        EXPECT_TRUE(window_.Typed(c.typed));
        EXPECT_EQ(window_.surahIndex(), c.surah);
    }
    EXPECT_FALSE(window_.Typed(u"قرقر"));
    EXPECT_EQ(prompts_.notices(), std::vector<std::u16string>{u"ما كتبته غير صحيح"});
    // A failed search posts one notice and leaves the last selection, index 113, in place.
    EXPECT_EQ(window_.surahIndex(), 113);
}

TEST_F(GoToWindowTest, AVerseOutsideTheTableIsRefused) {
    int n = 0;
    // Only verses 8 to 20 stay, all of them in surah 2, so surahs 1 and 3 have no row.
    for (int v = 8; v <= 20; ++v)
        table().setVerseRow(++n, v, session_.corpus().ActiveLine(v));
    table().keepRows(n, true);
    table().finishFill(n, false);
    window_.SelectSurah(0);
    EXPECT_FALSE(window_.Ok());
    EXPECT_EQ(prompts_.notices().back(), u"لا وجود لهذه الآية في الجدول");
    EXPECT_FALSE(window_.DoubleClickSurah(2));
    EXPECT_EQ(prompts_.notices().back(), u"لا وجود لهذه السورة في نتائج البحث");
    // A double click goes to the first row of the surah.
    EXPECT_TRUE(window_.DoubleClickSurah(1));
    EXPECT_EQ(table().currentRow(), 1);
}

TEST_F(GoToWindowTest, KeepOpenLeavesTheWindowOpen) {
    window_.keepOpen = true;
    window_.SelectSurah(3);
    EXPECT_FALSE(window_.Ok());
    EXPECT_TRUE(prompts_.notices().empty());
    // Ok returns false while keepOpen is set, yet the row still moves: surah 4 begins at 7 + 286 +
    // 200 + 1 = 494.
    EXPECT_EQ(currentKey(), std::u16string(u"494"));
}

TEST_F(GoToWindowTest, InSurahModeTheSurahAndItsVerseNumber) {
    table().ShowAllSurahs();
    EXPECT_EQ(window_.caption(), u"اختيار سورة كريمة");
    table().setSurahDisplay(true, false);
    EXPECT_FALSE(window_.verseListEnabled());
    table().setSurahDisplay(true, true);
    // Whether the verse list is enabled follows the second flag of setSurahDisplay.
    EXPECT_TRUE(window_.verseListEnabled());
    window_.SelectSurah(1);
    window_.SelectVerse(254);
    EXPECT_TRUE(window_.Ok());
    // In surah mode the row is the surah, key 2, and the verse shows up only as a selection inside
    // the display box text.
    EXPECT_EQ(currentKey(), u"2");
    // «٢٥٥» is selected in the display box.
    const DisplayBoxState& d = table().display();
    ASSERT_GT(d.selectionLength, 0u);
    EXPECT_EQ(d.text.substr(d.selectionStart, d.selectionLength), u"٢٥٥");
}

} // namespace
} // namespace mizwar
