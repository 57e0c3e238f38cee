/*
 * Tests the counting options record and the menus built on it: the default values, and the item
 * tables that name, caption and hide each choice. It also covers the check items that point at the
 * boolean fields they toggle, and the choose functions that report whether anything changed while
 * keeping the Nabra mode tied to the alphabet mode. The remaining cases check the captions for
 * each column measure and the stored setting for the alphabet mode. The choose functions change
 * the options in place, so the order of calls within a test matters.
 */
#include "counting/counting_options.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace mizwar {
namespace {

TEST(CountingOptions, Defaults) {
    const CountingOptions o;
    EXPECT_EQ(o.alphabetMode, AlphabetMode::Alphabetical);
    EXPECT_EQ(o.nabraMode, NabraMode::AsAlefMaqsura);
    EXPECT_FALSE(o.hamzaAsHamza);
    EXPECT_FALSE(o.daggerAlefIsMark);
    EXPECT_FALSE(o.marksInLetterBox);
    EXPECT_FALSE(o.chosenLettersOnce);
    EXPECT_EQ(o.columnMeasure, ColumnMeasureChoice::Letters);
    EXPECT_EQ(o.rendering, u'3');
    EXPECT_TRUE(o.chosenLetters.empty());
}

TEST(CountingOptions, MenuItemsNameEveryChoiceOnce) {
    std::set<std::string_view> names;
    for (const auto& i : alphabetModeItems())
        names.insert(i.name);
    for (const auto& i : nabraModeItems())
        names.insert(i.name);
    for (const auto& i : columnMeasureItems())
        names.insert(i.name);
    for (const auto& i : countingCheckItems())
        names.insert(i.name);
    // A set keeps each name once, so the size reaches 4 + 3 + 7 + 4 only if that many different
    // names appear across the four menus.
    EXPECT_EQ(names.size(), 4u + 3u + 7u + 4u);
    EXPECT_EQ(alphabetModeItems()[0].name, "alphabeticalItem");
    EXPECT_EQ(alphabetModeItems()[0].caption,
              u"الحروف الهجائية الـ 29 ( مثل الرسم الأول مع زيادة إحصاء الهمزة )");
    EXPECT_FALSE(alphabetModeItems()[3].visible); // «معجزة إحدى الكُبَر» is hidden
    EXPECT_FALSE(nabraModeItems()[2].visible); // «عدم احتساب النبرة حرفا» is hidden
    EXPECT_EQ(countingCheckItems()[3].caption, u"عدم تكرار الحروف  :  لحساب مجموع تكرار الحروف");
}

TEST(CountingOptions, CheckItemsAreBoundToTheirFields) {
    CountingOptions o;
    for (const auto& item : countingCheckItems()) {
        // Each item's field is a pointer to a bool member of CountingOptions, and .* writes
        // through it into this instance.
        o.*item.field = true;
    }
    EXPECT_TRUE(o.hamzaAsHamza && o.daggerAlefIsMark && o.marksInLetterBox && o.chosenLettersOnce);
    EXPECT_EQ(countingCheckItems()[1].name, "daggerAlefIsMarkItem");
    EXPECT_EQ(countingCheckItems()[1].field, &CountingOptions::daggerAlefIsMark);
}

TEST(CountingOptions, OneOfTheGreatestKeepsTheNabraAsAlefMaqsura) {
    CountingOptions o;
    // Each choose function returns whether it changed the options: false both for the value
    // already set and for a refused one.
    EXPECT_TRUE(chooseNabraMode(o, NabraMode::AsYaa));
    // Selecting OneOfTheGreatest pulls the Nabra mode back from AsYaa to AsAlefMaqsura. While that
    // alphabet is chosen, other Nabra modes are refused.
    EXPECT_TRUE(chooseAlphabetMode(o, AlphabetMode::OneOfTheGreatest));
    EXPECT_EQ(o.nabraMode, NabraMode::AsAlefMaqsura);
    EXPECT_FALSE(chooseNabraMode(o, NabraMode::NotALetter));
    EXPECT_EQ(o.nabraMode, NabraMode::AsAlefMaqsura);
    EXPECT_FALSE(chooseAlphabetMode(o, AlphabetMode::OneOfTheGreatest)); // already chosen
    // Leaving OneOfTheGreatest lifts the lock, so NotALetter is accepted again.
    EXPECT_TRUE(chooseAlphabetMode(o, AlphabetMode::Abjad));
    EXPECT_TRUE(chooseNabraMode(o, NabraMode::NotALetter));
    EXPECT_EQ(o.nabraMode, NabraMode::NotALetter);
}

TEST(CountingOptions, ChoosingAMeasureSetsTheLetterBoxMode) {
    CountingOptions o;
    // Letters is already the default, so nothing changes. Diacritics turns marksInLetterBox on and
    // Dots turns it back off, so the chosen measure decides how the letter box tallies.
    EXPECT_FALSE(chooseColumnMeasure(o, ColumnMeasureChoice::Letters));
    EXPECT_TRUE(chooseColumnMeasure(o, ColumnMeasureChoice::Diacritics));
    EXPECT_TRUE(o.marksInLetterBox);
    EXPECT_TRUE(chooseColumnMeasure(o, ColumnMeasureChoice::Dots));
    EXPECT_FALSE(o.marksInLetterBox);
}

// Every label is its short caption padded with four leading spaces and one trailing space. Letters
// and DistinctLetters share all their texts. Only Letters, DistinctLetters and Diacritics give the
// letter box columns: 2, 2 and 1.
TEST(CountingOptions, MeasureCaptions) {
    struct Case {
        ColumnMeasureChoice choice;
        std::u16string_view label, shortCaption, longCaption;
        int columns;
    };
    const Case cases[] = {
        {ColumnMeasureChoice::Letters, u"    الحروف ", u"الحروف", u"عدد الحروف", 2},
        {ColumnMeasureChoice::DistinctLetters, u"    الحروف ", u"الحروف", u"عدد الحروف", 2},
        {ColumnMeasureChoice::Diacritics, u"    الحركات ", u"الحركات", u"عدد الحركات", 1},
        {ColumnMeasureChoice::Dots, u"    النقط ", u"النقط", u"عدد النقط", 0},
        {ColumnMeasureChoice::ChosenLettersSum, u"    جمع التكرار ", u"جمع التكرار", u"جمع التكرار",
         0},
        {ColumnMeasureChoice::Code, u"    الشيفرة ", u"الشيفرة", u"الشيفرة", 0},
        {ColumnMeasureChoice::Luminous, u"    النورانية ", u"النورانية", u"الحروف النورانية", 0},
    };
    for (const Case& c : cases) {
        const MeasureCaptions m = measureCaptions(c.choice);
        EXPECT_EQ(MeasureLabel(c.choice), c.label);
        EXPECT_EQ(m.shortCaption, c.shortCaption);
        EXPECT_EQ(m.longCaption, c.longCaption);
        EXPECT_EQ(m.letterBoxColumns, c.columns);
    }
}

// Each mode's setting value reads back as the same mode. The values are digits, with
// OneOfTheGreatest at 4 and AllSeparated at 3. Any other string falls back to Alphabetical,
// whether empty, zero, five, multi-digit or a word.
TEST(CountingOptions, AlphabetModeSetting) {
    for (const auto& item : alphabetModeItems())
        EXPECT_EQ(alphabetModeFromSetting(alphabetModeSettingValue(item.mode)), item.mode);
    EXPECT_EQ(alphabetModeSettingValue(AlphabetMode::OneOfTheGreatest), u"4");
    EXPECT_EQ(alphabetModeFromSetting(u"3"), AlphabetMode::AllSeparated);
    for (std::u16string_view bad : {u"", u"0", u"5", u"12", u"abjad"})
        EXPECT_EQ(alphabetModeFromSetting(bad), AlphabetMode::Alphabetical);
}

} // namespace
} // namespace mizwar
