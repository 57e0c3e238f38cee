/*
 * Tests the verse chooser against a session's verse table. Verses are picked within a surah by
 * zero-based index and collected into an ordered list with no duplicates. The list is then applied
 * to the table as Show, Add, Isolate or Exclude. The fixture builds prompts, session and chooser
 * in that order and starts every test from the full verse listing. apply() opens the chooser
 * before setting the action, and keys() reads back the table's verse numbers for comparison.
 */
#include "corpus/corpus_tables.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/verse_chooser.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// Narrows each UTF-16 unit to a char, so only cells of ASCII digits parse; an empty cell reads as
// 0.
int number(const std::u16string& cell) {
    return cell.empty() ? 0 : std::stoi(std::string(cell.begin(), cell.end()));
}

// The verse counts of the surahs as the surah table gives them, summed to each last verse.
std::vector<int> lastVerses() {
    std::vector<int> out;
    // Running sum: surah 1's 7 verses give 7, then surah 2's 286 give 293, the global numbers of
    // their last verses.
    int v = 0;
    for (int s = 1; s <= kSurahTotal; ++s) {
        v += CorpusTables::VerseCount(s);
        out.push_back(v);
    }
    return out;
}

class VerseChooserTest : public ::testing::Test {
protected:
    VerseChooserTest()
        : session_(Settings{}, prompts_), chooser_(session_.corpus(), session_.table(), prompts_) {
        table().ShowAllVerses();
    }
    VerseTable& table() { return session_.table(); }
    std::vector<int> keys() {
        std::vector<int> out;
        // An empty table still holds one blank row, whose verse cell would read as 0, so that row
        // is skipped.
        if (!table().isEmpty())
            for (const ResultRow& r : table().rows())
                out.push_back(number(r[col::VerseNo]));
        return out;
    }
    void tableOf(const std::vector<int>& verses) {
        int n = 0;
        for (int v : verses)
            table().setVerseRow(++n, v, session_.corpus().ActiveLine(v));
        table().keepRows(n, true);
        table().finishFill(n, false);
    }
    bool apply(ChooserAction a) {
        chooser_.Shown();
        chooser_.setAction(a);
        return chooser_.Apply();
    }

    // Declared before session_ and chooser_ because members are built in declaration order and
    // both take this object; moving it down would hand them an unbuilt reference.
    ScriptedPrompts prompts_;
    Session session_;
    VerseChooser chooser_;
};

TEST_F(VerseChooserTest, TheLastVerseOfEverySurah) {
    chooser_.ChooseLastVerses();
    ASSERT_EQ(chooser_.chosen().size(), 114u);
    EXPECT_EQ(chooser_.chooseCaption(), u"اختيار\n>>>\n114");
    EXPECT_EQ(VerseChooser::chosenEntry(chooser_.chosen()[1]), u"002-البقرة 286");
    ASSERT_TRUE(apply(ChooserAction::Show));
    EXPECT_EQ(keys(), lastVerses());
    EXPECT_EQ(keys().front(), 7);
    EXPECT_EQ(keys()[1], 293);
}

TEST_F(VerseChooserTest, ChosenOnceInTheOrderOfChoosing) {
    chooser_.SelectSurah(1);
    EXPECT_EQ(chooser_.verseCount(), 286);
    // Indices are zero-based within surah 2: 254 is verse 255, global 7 + 255 = 262, and 0 is
    // global 8.
    chooser_.Choose({254, 0});
    chooser_.SelectSurah(0);
    chooser_.Choose({6, 0});
    chooser_.SelectSurah(1);
    // Choosing 262 again leaves the list unchanged, so each verse appears once, in first-chosen
    // order.
    chooser_.Choose({254});
    EXPECT_EQ(chooser_.chosen(), (std::vector<VerseNo>{262, 8, 7, 1}));
    // These are positions in the chosen list, so verses 8 and 1 are removed.
    chooser_.RemoveChosen({1, 3});
    EXPECT_EQ(chooser_.chosen(), (std::vector<VerseNo>{262, 7}));
    ASSERT_TRUE(apply(ChooserAction::Show));
    EXPECT_EQ(keys(), (std::vector<int>{262, 7}));
    chooser_.Closed();
    EXPECT_TRUE(chooser_.chosen().empty());
    EXPECT_EQ(chooser_.chooseCaption(), u"اختيار\n>>>");
}

TEST_F(VerseChooserTest, AddIsolateAndExclude) {
    tableOf({5, 6, 7, 8});
    chooser_.SelectSurah(0);
    chooser_.Choose({0, 4});
    ASSERT_TRUE(apply(ChooserAction::Add));
    // Verse 5 is already a row, so Add appends only verse 1.
    EXPECT_EQ(keys(), (std::vector<int>{5, 6, 7, 8, 1}));
    EXPECT_EQ(table().sortState().column, kNoSort);
    ASSERT_TRUE(apply(ChooserAction::Isolate));
    // Isolate keeps the chosen rows in their table order, not in the order they were chosen.
    EXPECT_EQ(keys(), (std::vector<int>{5, 1}));
    chooser_.ClearChosen();
    chooser_.Choose({4});
    ASSERT_TRUE(apply(ChooserAction::Exclude));
    EXPECT_EQ(keys(), (std::vector<int>{1}));
}

TEST_F(VerseChooserTest, RefusalsLeaveTheTable) {
    EXPECT_FALSE(apply(ChooserAction::Show));
    EXPECT_EQ(prompts_.notices().back(), u"لم يتم اختيار أي آية");
    tableOf({5, 6});
    chooser_.SelectSurah(0);
    chooser_.Choose({0});
    EXPECT_FALSE(apply(ChooserAction::Isolate));
    EXPECT_EQ(prompts_.notices().back(), u"الآيات التي اخترتها لا وجود لها في جدول الآيات");
    // Excluding verses the table does not hold would keep every row: refused as well.
    EXPECT_FALSE(apply(ChooserAction::Exclude));
    // Each refusal raises one notice: Show with nothing chosen, then Isolate, then Exclude.
    EXPECT_EQ(prompts_.notices().size(), 3u);
    EXPECT_EQ(keys(), (std::vector<int>{5, 6}));
}

TEST_F(VerseChooserTest, AnEmptyTableOffersShowOnly) {
    table().showNoResult();
    chooser_.Shown();
    EXPECT_EQ(chooser_.actions().checked, ChooserAction::Show);
    EXPECT_FALSE(chooser_.actions().enabled(ChooserAction::Add));
}

} // namespace
} // namespace mizwar
