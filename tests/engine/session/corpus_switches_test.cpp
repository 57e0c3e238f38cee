/*
 * Tests the switches that change the text rendering, the waw and interrogative ma modes, the
 * basmala and the counting options. Each test builds a Session over the corpus fixture with all
 * verses shown and drives it through CorpusSwitches. It then checks that the table's text and
 * measure cells are rebuilt, that the stored setting codes follow, and that captions and menu
 * enable flags match the new modes. Choosing the option already in force reports no change.
 */
#include "base/build_info.h"
#include "corpus/corpus_types.h"
#include "corpus/rendering_info.h"
#include "counting/number_text.h"
#include "engine/corpus/corpus_fixture.h"
#include "session/corpus_switches.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

class Switches : public ::testing::Test {
protected:
    // prompts and session are declared before switches, so member initialization, which follows
    // declaration order, builds prompts before session takes it and session before switches binds
    // to it.
    Switches()
        : session(Settings{}, prompts, CorpusStore(test::corpusFixture())), switches(session) {
        session.table().ShowAllVerses();
    }

    // Every row of the table shows the active line of its verse.
    void expectTableFollowsTheText() {
        const VerseTable& table = session.table();
        ASSERT_EQ(table.rowCount(), kVerseTotal);
        for (int r = 1; r <= table.rowCount(); r += 97)
            EXPECT_EQ(table.cell(r, col::Text), session.corpus().ActiveLine(r)) << r;
        EXPECT_EQ(table.cell(kVerseTotal, col::Text), session.corpus().ActiveLine(kVerseTotal));
    }

    ScriptedPrompts prompts;
    Session session;
    CorpusSwitches switches;
};

TEST_F(Switches, EachTextOptionBothWaysRefreshesTheTableAndTheSettings) {
    // A reference into the session's settings, so it shows each stored change as soon as it is
    // made.
    const Settings::Main& stored = session.settings().main;

    ASSERT_TRUE(switches.chooseRendering(TextRendering::Standard).changed);
    expectTableFollowsTheText();
    // The Standard rendering is stored as code "5"; Uthmani, below, as "3".
    EXPECT_EQ(stored.renderingCode, u"5");
    EXPECT_EQ(switches.windowCaption(),
              u"Mizwar - إصدار الإعراب " + std::u16string(programVersion()) + u" - الرسم الإملائي");
    EXPECT_FALSE(switches.rootsStatisticsEnabled());
    EXPECT_FALSE(switches.interrogativeMaEnabled());
    // Choosing the chosen item does nothing.
    EXPECT_FALSE(switches.chooseRendering(TextRendering::Standard).changed);
    ASSERT_TRUE(switches.chooseRendering(TextRendering::Uthmani).changed);
    expectTableFollowsTheText();
    EXPECT_EQ(stored.renderingCode, u"3");
    EXPECT_TRUE(switches.rootsStatisticsEnabled());

    // Taken while the waw is still merged, so after two switches the caption must come back to
    // this value.
    const std::u16string mergedCaption = switches.wawButtonCaption();
    ASSERT_TRUE(switches.switchWaw().refreshBetweenVerses);
    EXPECT_EQ(session.corpus().options().waw, WawMode::Separated);
    EXPECT_FALSE(stored.wawMerged);
    EXPECT_EQ(switches.wawButtonCaption(), u"دمج الواو\nF2");
    expectTableFollowsTheText();
    ASSERT_TRUE(switches.switchWaw().changed);
    EXPECT_TRUE(stored.wawMerged);
    EXPECT_EQ(switches.wawButtonCaption(), mergedCaption);
    EXPECT_EQ(mergedCaption, u"فصل الواو\nF2");

    // Joined ma is stored as "1" and turns root statistics off. AsStored, stored as "3", turns
    // them back on and changes the caption.
    const CorpusChange joined = switches.chooseInterrogativeMa(InterrogativeMaMode::Joined);
    ASSERT_TRUE(joined.changed);
    EXPECT_FALSE(joined.rootsStatisticsEnabled);
    EXPECT_EQ(stored.interrogativeMaCode, u"1");
    expectTableFollowsTheText();
    const CorpusChange asStored = switches.chooseInterrogativeMa(InterrogativeMaMode::AsStored);
    ASSERT_TRUE(asStored.changed);
    EXPECT_TRUE(asStored.rootsStatisticsEnabled);
    EXPECT_TRUE(asStored.captionChanged);
    EXPECT_EQ(stored.interrogativeMaCode, u"3");
}

TEST_F(Switches, BasmalaOnAndOffIsExactInTheUthmaniRendering) {
    ASSERT_EQ(session.corpus().options().rendering, TextRendering::Uthmani);
    std::vector<std::u16string> before;
    for (int r = 1; r <= kVerseTotal; ++r)
        before.push_back(session.table().cell(r, col::Text));
    const std::u16string label = session.table().infoLabel();
    // The basmala added is verse 1's text followed by one space.
    const std::u16string basmala = before[0] + u" ";

    ASSERT_TRUE(switches.setBasmala(true).changed);
    EXPECT_TRUE(session.settings().main.basmala);
    const VerseTable& table = session.table();
    // Surah 2's first verse gains the basmala. Surah 9's first verse and verse 1 itself are left
    // as they were.
    EXPECT_EQ(table.cell(CorpusTables::FirstVerseOf(2), col::Text),
              basmala + before[CorpusTables::FirstVerseOf(2) - 1]);
    EXPECT_EQ(table.cell(CorpusTables::FirstVerseOf(9), col::Text),
              before[CorpusTables::FirstVerseOf(9) - 1]);
    EXPECT_EQ(table.cell(1, col::Text), before[0]);
    // Surahs 95 and 97: one more shadda after the first letter of the basmala.
    const std::u16string& s95 = table.cell(CorpusTables::FirstVerseOf(95), col::Text);
    // Index 1 of surah 95's first verse holds the extra shadda U+0651. Removing it leaves the
    // plain basmala before the verse.
    EXPECT_EQ(s95[1], u'\u0651');
    EXPECT_EQ(s95.substr(0, 1) + s95.substr(2),
              basmala + before[CorpusTables::FirstVerseOf(95) - 1]);
    EXPECT_NE(table.infoLabel(), label);
    EXPECT_FALSE(switches.setBasmala(true).changed);

    // Turning the basmala off restores every cell and the info label exactly.
    ASSERT_TRUE(switches.setBasmala(false).changed);
    EXPECT_FALSE(session.settings().main.basmala);
    for (int r = 1; r <= kVerseTotal; ++r)
        ASSERT_EQ(table.cell(r, col::Text), before[static_cast<std::size_t>(r - 1)]) << r;
    EXPECT_EQ(table.infoLabel(), label);
}

TEST_F(Switches, TheTableKeepsItsRowsAndModeWhenTheTextChanges) {
    session.table().ShowAllSurahs();
    const std::u16string words = session.table().cell(2, col::Words);
    ASSERT_TRUE(switches.switchWaw().changed);
    // The text change keeps surah mode and all kSurahTotal rows.
    EXPECT_EQ(session.table().mode(), TableMode::Surahs);
    EXPECT_EQ(session.table().rowCount(), kSurahTotal);
    // Separated, the waw is a word of its own: surah 2 holds more words.
    EXPECT_GT(DigitsToInt(session.table().cell(2, col::Words)), DigitsToInt(words));
}

TEST_F(Switches, CountingOptionsRecountTheLettersColumn) {
    VerseTable& table = session.table();
    const int nabraRow = test::kNabraVerse;
    const std::u16string letters = table.cell(nabraRow, col::Measure);

    // Dots: the Nabra has none as alef maqsura and two as ya.
    ASSERT_TRUE(switches.chooseColumnMeasure(ColumnMeasureChoice::Dots));
    EXPECT_EQ(table.header(col::Measure), u"النقط");
    const std::u16string dotsAsAlef = table.cell(nabraRow, col::Measure);
    ASSERT_TRUE(switches.chooseNabraMode(NabraMode::AsYaa));
    EXPECT_EQ(DigitsToInt(table.cell(nabraRow, col::Measure)), DigitsToInt(dotsAsAlef) + 2);
    // Choosing the Nabra mode already in force reports no change.
    EXPECT_FALSE(switches.chooseNabraMode(NabraMode::AsYaa));
    ASSERT_TRUE(switches.chooseNabraMode(NabraMode::AsAlefMaqsura));
    EXPECT_EQ(table.cell(nabraRow, col::Measure), dotsAsAlef);

    // The dagger alef counts among the marks only with `daggerAlefIsMark`.
    ASSERT_TRUE(switches.chooseColumnMeasure(ColumnMeasureChoice::Diacritics));
    // The diacritics measure turns marksInLetterBox on; the letters measure, below, turns it off.
    EXPECT_TRUE(switches.counting().marksInLetterBox);
    const std::u16string marks = table.cell(nabraRow, col::Measure);
    ASSERT_TRUE(switches.setCountingOption(&CountingOptions::daggerAlefIsMark, true));
    // The dagger alef adds one mark to the row's count.
    EXPECT_EQ(DigitsToInt(table.cell(nabraRow, col::Measure)), DigitsToInt(marks) + 1);
    ASSERT_TRUE(switches.setCountingOption(&CountingOptions::daggerAlefIsMark, false));
    EXPECT_EQ(table.cell(nabraRow, col::Measure), marks);

    ASSERT_TRUE(switches.chooseColumnMeasure(ColumnMeasureChoice::Letters));
    EXPECT_EQ(table.cell(nabraRow, col::Measure), letters);
    EXPECT_FALSE(switches.counting().marksInLetterBox);
}

TEST_F(Switches, OneOfTheGreatestKeepsTheNabraAsAlefMaqsuraAndIsStored) {
    ASSERT_TRUE(switches.chooseNabraMode(NabraMode::AsYaa));
    // OneOfTheGreatest forces the Nabra back to alef maqsura and is stored as "4". Later Nabra
    // choices do not take effect while it holds.
    ASSERT_TRUE(switches.chooseAlphabetMode(AlphabetMode::OneOfTheGreatest));
    EXPECT_EQ(switches.counting().nabraMode, NabraMode::AsAlefMaqsura);
    EXPECT_EQ(session.settings().main.alphabetMode, u"4");
    switches.chooseNabraMode(NabraMode::AsYaa);
    EXPECT_EQ(switches.counting().nabraMode, NabraMode::AsAlefMaqsura);
    ASSERT_TRUE(switches.chooseAlphabetMode(AlphabetMode::Abjad));
    EXPECT_EQ(session.settings().main.alphabetMode, u"2");
    EXPECT_FALSE(switches.chooseAlphabetMode(AlphabetMode::Abjad));
}

TEST_F(Switches, LetterBoxMenuItemsFollowTheModes) {
    // The defaults enable the Nabra and hamza items. OneOfTheGreatest disables both, and
    // marksInLetterBox disables the alphabet and Nabra items.
    EXPECT_TRUE(switches.countingMenuState().nabraItemsEnabled);
    EXPECT_TRUE(switches.countingMenuState().hamzaItemEnabled);
    switches.chooseAlphabetMode(AlphabetMode::OneOfTheGreatest);
    EXPECT_FALSE(switches.countingMenuState().nabraItemsEnabled);
    EXPECT_FALSE(switches.countingMenuState().hamzaItemEnabled);
    EXPECT_TRUE(switches.countingMenuState().alphabetItemsEnabled);
    switches.chooseAlphabetMode(AlphabetMode::Alphabetical);
    switches.setCountingOption(&CountingOptions::marksInLetterBox, true);
    EXPECT_FALSE(switches.countingMenuState().alphabetItemsEnabled);
    EXPECT_FALSE(switches.countingMenuState().nabraItemsEnabled);
}

TEST_F(Switches, OnlyTheDotlessFirstScriptIsDrawnWithoutDots) {
    // Walks every rendering the menu offers, checking that the dotless display is on for
    // FirstScriptDotless alone.
    for (const RenderingInfo& info : renderingItems()) {
        switches.chooseRendering(info.rendering);
        EXPECT_EQ(switches.dotlessDisplay(), info.rendering == TextRendering::FirstScriptDotless);
    }
}

} // namespace
} // namespace mizwar
