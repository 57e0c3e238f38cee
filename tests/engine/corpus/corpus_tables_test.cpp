/*
 * Checks the static CorpusTables lookups that map a 1-based verse number (1 to 6236) to its surah,
 * position in the surah, page under two numberings, part, hizb and revelation place, and the
 * cumulative bound arrays behind them. Numbers out of range give 0 or an empty string rather than
 * failing. It also checks InterrogativeMaTable's verse lists and the flat layout entryIndex uses
 * to address fixture lines.
 */
#include "corpus/corpus_tables.h"
#include "corpus/interrogative_ma.h"

#include <gtest/gtest.h>
#include <set>

namespace mizwar {
namespace {

TEST(CorpusTables, SurahNumbering) {
    EXPECT_EQ(CorpusTables::SurahLabel(8), u"002-البقرة");
    EXPECT_EQ(CorpusTables::SurahLabel(1), u"001-الفاتحة");
    EXPECT_EQ(CorpusTables::SurahLabel(6236), u"114-الناس");
    EXPECT_EQ(CorpusTables::surahLabelOfSurah(3), u"003-آل عمران");
    EXPECT_EQ(CorpusTables::VerseInSurah(8), 1);
    EXPECT_EQ(CorpusTables::VerseInSurah(7), 7);
    EXPECT_EQ(CorpusTables::VerseInSurah(6236), 6);
    EXPECT_EQ(CorpusTables::SurahOf(7), 1);
    EXPECT_EQ(CorpusTables::SurahOf(8), 2);
    EXPECT_EQ(CorpusTables::SurahOf(6236), 114);
    EXPECT_EQ(CorpusTables::FirstVerseOf(2), 8);
    EXPECT_EQ(CorpusTables::FirstVerseOf(114), 6231);
    EXPECT_EQ(CorpusTables::VerseCount(2), 286);
    // Surah 0 stands for the whole corpus, so its text is the total; 115 is past the end and gives
    // an empty string.
    EXPECT_EQ(CorpusTables::VerseCountText(0), u"6236");
    EXPECT_EQ(CorpusTables::VerseCountText(2), u"286");
    EXPECT_EQ(CorpusTables::VerseCountText(115), u"");

    // Entry s holds the last verse of surah s, so bounds[s - 1] + 1 is its first verse; bounds[1]
    // = 7 puts surah 2's start at 8.
    const auto bounds = CorpusTables::SurahBounds();
    ASSERT_EQ(bounds.size(), 115u);
    EXPECT_EQ(bounds[0], 0);
    EXPECT_EQ(bounds[114], 6236);
    for (int s = 1; s <= 114; ++s) {
        EXPECT_EQ(bounds[s] - bounds[s - 1], CorpusTables::VerseCount(s));
        EXPECT_EQ(CorpusTables::SurahOf(CorpusTables::FirstVerseOf(s)), s);
        // Every label is a three-digit number followed by '-'.
        EXPECT_EQ(CorpusTables::surahLabelOfSurah(s).substr(3, 1), u"-");
    }
}

TEST(CorpusTables, NumbersOutsideTheirRangeGiveNothing) {
    for (const int v : {0, -1, 6237}) {
        EXPECT_EQ(CorpusTables::SurahOf(v), 0);
        EXPECT_EQ(CorpusTables::VerseInSurah(v), 0);
        EXPECT_EQ(CorpusTables::PageOf(v, PageNumbering::Modern), 0);
        EXPECT_EQ(CorpusTables::PartOf(v), 0);
        EXPECT_EQ(CorpusTables::HizbOf(v), 0);
        EXPECT_EQ(CorpusTables::SurahLabel(v), u"");
        EXPECT_EQ(CorpusTables::RevelationPlace(v, RevelationUnit::Verse), 0);
    }
    EXPECT_EQ(CorpusTables::FirstVerseOf(0), 0);
    EXPECT_EQ(CorpusTables::FirstVerseOf(115), 0);
    // Under the Surah unit the number is a surah, so 115 is out of range.
    EXPECT_EQ(CorpusTables::RevelationPlace(115, RevelationUnit::Surah), 0);
}

TEST(CorpusTables, UnitsOfAVerse) {
    // The numberings part at verse 746: it lies on page 120 in the modern one and starts page 121
    // in the older one.
    EXPECT_EQ(CorpusTables::PageOf(746, PageNumbering::Modern), 120);
    EXPECT_EQ(CorpusTables::PageOf(746, PageNumbering::Older), 121);
    for (const auto numbering : {PageNumbering::Modern, PageNumbering::Older}) {
        EXPECT_EQ(CorpusTables::PageOf(6236, numbering), 604);
        EXPECT_EQ(CorpusTables::PageOf(1, numbering), 1);
    }
    // Verse 148 ends part 1 and hizb 2; verse 149 starts part 2 and hizb 3.
    EXPECT_EQ(CorpusTables::PartOf(148), 1);
    EXPECT_EQ(CorpusTables::PartOf(149), 2);
    EXPECT_EQ(CorpusTables::PartOf(6236), 30);
    EXPECT_EQ(CorpusTables::HizbOf(148), 2);
    EXPECT_EQ(CorpusTables::HizbOf(149), 3);
    EXPECT_EQ(CorpusTables::HizbOf(6236), 60);
}

TEST(CorpusTables, PageNumberingsDifferOnlyOnTheirTwentyFivePages) {
    const auto modern = CorpusTables::PageBounds(PageNumbering::Modern);
    const auto older = CorpusTables::PageBounds(PageNumbering::Older);
    ASSERT_EQ(modern.size(), 605u);
    ASSERT_EQ(older.size(), 605u);
    // The 25 pages whose first verse differs between the two numberings.
    const std::set<int> differing{121, 122, 123, 145, 532, 533, 534, 565, 568, 570, 576, 584, 586,
                                  588, 589, 590, 592, 593, 594, 595, 596, 597, 598, 599, 600};
    for (int p = 1; p <= 604; ++p) {
        // Strictly increasing bounds mean no page is empty.
        EXPECT_LT(modern[p - 1], modern[p]) << p;
        EXPECT_LT(older[p - 1], older[p]) << p;
        // Page p starts at bounds[p-1] + 1; it differs exactly when the page is listed.
        EXPECT_EQ(modern[p - 1] != older[p - 1], differing.count(p) == 1) << p;
    }
    EXPECT_EQ(modern[604], 6236);
    EXPECT_EQ(older[604], 6236);
    EXPECT_EQ(older[120] + 1, 746); // page 121 of the older numbering starts at 746
}

TEST(CorpusTables, UnitLabels) {
    struct Case {
        UnitKind kind;
        int number;
        UnitLabelForm form;
        std::u16string text;
    };
    // Bare pages are unpadded while bare parts and hizbs pad to two digits; the labelled form pads
    // every number to three digits and puts the unit name after " - ".
    const Case cases[] = {
        {UnitKind::Page, 7, UnitLabelForm::Bare, u"7"},
        {UnitKind::Page, 604, UnitLabelForm::Bare, u"604"},
        {UnitKind::Page, 7, UnitLabelForm::Labelled, u"007 - الصفحة"},
        {UnitKind::Part, 2, UnitLabelForm::Bare, u"02"},
        {UnitKind::Part, 30, UnitLabelForm::Labelled, u"030 - الجزء"},
        {UnitKind::Hizb, 9, UnitLabelForm::Bare, u"09"},
        {UnitKind::Hizb, 60, UnitLabelForm::Labelled, u"060 - الحزب"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CorpusTables::UnitLabel(c.kind, c.number, c.form), c.text) << c.number;
}

TEST(CorpusTables, RevelationPlaceOfVersesAndSurahs) {
    // Places are characters, '1' Meccan and '2' Medinan; surah 5 is Medinan yet its verse 3 is
    // marked Meccan, while 5:2 follows the surah.
    EXPECT_EQ(CorpusTables::RevelationPlace(672, RevelationUnit::Verse), u'1'); // 5:3
    EXPECT_EQ(CorpusTables::RevelationPlace(5, RevelationUnit::Surah), u'2');
    EXPECT_EQ(CorpusTables::RevelationPlace(671, RevelationUnit::Verse), u'2'); // 5:2
    EXPECT_EQ(CorpusTables::RevelationPlace(1, RevelationUnit::Verse), u'1');
    EXPECT_EQ(CorpusTables::RevelationPlace(1, RevelationUnit::Surah), u'1');

    int medinanVerses = 0;
    for (int v = 1; v <= 6236; ++v)
        medinanVerses += CorpusTables::RevelationPlace(v, RevelationUnit::Verse) == u'2';
    EXPECT_EQ(medinanVerses, 1761);

    int medinanSurahs = 0;
    std::set<int> order;
    for (int s = 1; s <= 114; ++s) {
        medinanSurahs += CorpusTables::RevelationPlace(s, RevelationUnit::Surah) == u'2';
        // The surah's place comes back as a one-character string.
        EXPECT_EQ(CorpusTables::SurahRevelationPlace(s).size(), 1u);
        order.insert(CorpusTables::RevelationOrder(s));
    }
    EXPECT_EQ(medinanSurahs, 28);
    EXPECT_EQ(order.size(), 114u); // the revelation order is a permutation of 1..114
    EXPECT_EQ(*order.begin(), 1);
    EXPECT_EQ(*order.rbegin(), 114);
    EXPECT_EQ(CorpusTables::RevelationOrder(96), 1);

    // Meccan verses inside Medinan surahs, and a Medinan verse inside a Meccan surah.
    const auto verse = [](int s, int v) { return CorpusTables::FirstVerseOf(s) + v - 1; };
    const std::pair<int, int> meccanInMedinan[] = {{8, 30},  {8, 36},  {9, 128},
                                                   {9, 129}, {22, 52}, {47, 13}};
    for (const auto& [s, v] : meccanInMedinan)
        EXPECT_EQ(CorpusTables::RevelationPlace(verse(s, v), RevelationUnit::Verse), u'1');
    EXPECT_EQ(CorpusTables::RevelationPlace(verse(6, 20), RevelationUnit::Verse), u'2');
    EXPECT_EQ(CorpusTables::RevelationPlace(verse(110, 3), RevelationUnit::Verse), u'2');
}

TEST(InterrogativeMaTable, VersesAndEntries) {
    const auto joined = InterrogativeMaTable::verses(InterrogativeMaMode::Joined);
    const auto separated = InterrogativeMaTable::verses(InterrogativeMaMode::Separated);
    ASSERT_EQ(joined.size(), 25u);
    ASSERT_EQ(separated.size(), 4u);
    EXPECT_TRUE(InterrogativeMaTable::verses(InterrogativeMaMode::AsStored).empty());
    // The verse numbers agree with their surah:verse names (2:246 first, 99:3 last, 70:36).
    EXPECT_EQ(joined.front(), CorpusTables::FirstVerseOf(2) + 245);
    EXPECT_EQ(joined.back(), CorpusTables::FirstVerseOf(99) + 2);
    EXPECT_EQ(separated.back(), CorpusTables::FirstVerseOf(70) + 35);
    for (const VerseNo v : joined) // never the first verse of a surah: the basmala stays apart
        EXPECT_GT(CorpusTables::VerseInSurah(v), 1);
    for (const VerseNo v : separated)
        EXPECT_GT(CorpusTables::VerseInSurah(v), 1);

    using M = InterrogativeMaMode;
    // Entries are laid out in blocks sized by the mode's verse list: Joined uses 25-entry blocks
    // for Uthmani merged (0), Uthmani separated (25), first-script merged (50) and first-script
    // separated (75); Separated follows with 4-entry blocks at 100, 104, 108 and 112, so k = 3
    // first-script separated is 112 + 3 = 115.
    EXPECT_EQ(InterrogativeMaTable::entryIndex(M::Joined, 0, false, WawMode::Merged), 0);
    EXPECT_EQ(InterrogativeMaTable::entryIndex(M::Joined, 24, false, WawMode::Separated), 49);
    EXPECT_EQ(InterrogativeMaTable::entryIndex(M::Joined, 3, true, WawMode::Merged), 53);
    EXPECT_EQ(InterrogativeMaTable::entryIndex(M::Joined, 24, true, WawMode::Separated), 99);
    EXPECT_EQ(InterrogativeMaTable::entryIndex(M::Separated, 0, false, WawMode::Merged), 100);
    EXPECT_EQ(InterrogativeMaTable::entryIndex(M::Separated, 1, false, WawMode::Separated), 105);
    EXPECT_EQ(InterrogativeMaTable::entryIndex(M::Separated, 2, true, WawMode::Merged), 110);
    EXPECT_EQ(InterrogativeMaTable::entryIndex(M::Separated, 3, true, WawMode::Separated), 115);
    // k = 4 is past the four Separated verses, and AsStored has no entries, so both give -1.
    EXPECT_EQ(InterrogativeMaTable::entryIndex(M::Separated, 4, true, WawMode::Separated), -1);
    EXPECT_EQ(InterrogativeMaTable::entryIndex(M::AsStored, 0, false, WawMode::Merged), -1);
}

} // namespace
} // namespace mizwar
