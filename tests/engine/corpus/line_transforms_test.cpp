#include "corpus/line_transforms.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

// waw + shadda + fatha, the order the Uthmani text writes them in.
const std::u16string kShaddaWaw = u"\u0648\u0651\u064E";

TEST(MergeWaw, DropsTheSpaceAfterALoneConjunctionWaw) {
    struct Case {
        std::u16string separated;
        std::u16string uthmani;  // merged under the Uthmani rules
        std::u16string standard; // merged under the standard-orthography rule
    };
    const Case cases[] = {
        // The last verse: the space after its "وَ" goes.
        {u"مِنَ ٱلْجِنَّةِ وَ ٱلنَّاسِ", u"مِنَ ٱلْجِنَّةِ وَٱلنَّاسِ", u"مِنَ ٱلْجِنَّةِ وَٱلنَّاسِ"},
        // A line that begins with "وَ ": the character before the waw is the line start.
        {u"وَ قَالَ", u"وَقَالَ", u"وَقَالَ"},
        // "هُوَ" ends with "وَ" but the character before its waw is a mark.
        {u"قُلْ هُوَ ٱللَّهُ", u"قُلْ هُوَ ٱللَّهُ", u"قُلْ هُوَ ٱللَّهُ"},
        // A waw ending a longer word after a letter.
        {u"سَوَ قَالَ", u"سَوَ قَالَ", u"سَوَ قَالَ"},
        // Two waws in a row both join.
        {u"وَ وَ قَالَ", u"وَوَقَالَ", u"وَوَقَالَ"},
        // A waw without its fatha, or one ending the line, stays.
        {u"و قَالَ", u"و قَالَ", u"و قَالَ"},
        {u"قَالَ وَ", u"قَالَ وَ", u"قَالَ وَ"},
        // The waw with shadda and fatha joins in the Uthmani text only.
        {u"ثُمَّ " + kShaddaWaw + u" قَالَ", u"ثُمَّ " + kShaddaWaw + u"قَالَ",
         u"ثُمَّ " + kShaddaWaw + u" قَالَ"},
        {kShaddaWaw + u" قَالَ", kShaddaWaw + u"قَالَ", kShaddaWaw + u" قَالَ"},
        {u"", u"", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mergeWawLine(c.separated, WawScript::Uthmani), c.uthmani);
        EXPECT_EQ(mergeWawLine(c.separated, WawScript::Standard), c.standard);
    }
}

TEST(MergeWaw, KeepsOneLinePerLine) {
    const std::vector<std::u16string> lines{u"وَ قَالَ", u"", u"مِنَ وَ ٱلنَّاسِ"};
    const auto merged = MergeWaw(lines, WawScript::Uthmani);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0], u"وَقَالَ");
    EXPECT_EQ(merged[1], u"");
    EXPECT_EQ(merged[2], u"مِنَ وَٱلنَّاسِ");
}

TEST(SkeletonFold, DropsMarksAndHamzaAndFoldsTheLetterForms) {
    struct Case {
        std::u16string in, out;
    };
    const Case cases[] = {
        {u"ٱلْجِنَّةِ", u"الجنه"},
        {u"ءَامَنُوا", u"امنوا"},
        {u"أَإِا", u"ااا"},
        {u"مُؤْمِنٌ سُئِلَ", u"مومن سيل"},
        {u"هَدَىٰكُمْ", u"هديكم"},
        // The dagger alef and the small yeh are dropped, the tatweel kept.
        {u"إِبْرَٰهِـۦمَ", u"ابرهـم"},
        // Spaces are untouched: the word division stays.
        {u"وَ قَالَ", u"و قال"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(skeletonFold(c.in), c.out);
}

TEST(StripMarks, DropsTheEightMarksAndTheDaggerAlefOnly) {
    EXPECT_EQ(StripMarks(u"بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ"), u"بسم ٱلله ٱلرحمن");
    EXPECT_EQ(StripMarks(u"شَىْءٍ"), u"شىء");
    EXPECT_EQ(StripMarks(u"إِبْرَٰهِـۦمَ"), u"إبرهـۦم"); // small yeh is not a mark here
    EXPECT_EQ(StripMarks(u"ًٌٍَُِّْٰ"), u"");
}

TEST(WordsOfLine, CountsRunsOfNonSpaces) {
    EXPECT_EQ(wordsOfLine(u""), 0);
    EXPECT_EQ(wordsOfLine(u"الم"), 1);
    EXPECT_EQ(wordsOfLine(u"قُلْ هُوَ ٱللَّهُ"), 3);
    EXPECT_EQ(wordsOfLine(u" a  b "), 2);
}

} // namespace
} // namespace mizwar
