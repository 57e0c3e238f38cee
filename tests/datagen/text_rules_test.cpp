#include "alignment.h"
#include "sha256.h"
#include "text_rules.h"

#include <gtest/gtest.h>

namespace mizwar::datagen {
namespace {

TEST(Sha256, KnownDigests) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: the length no longer fits in the first padding block.
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(UthmaniMapping, EachSignIsDroppedOrMappedAsThePronunciationNeeds) {
    struct Case {
        std::u16string in, out;
    };
    const Case cases[] = {
        {u"ٱللَّهِ", u"اللَّهِ"},       // alef wasla -> alef
        {u"بِهِۦ", u"بِهِ"},          // small yeh of the pronoun: not a letter
        {u"لَهُۥ", u"لَهُ"},          // small waw of the pronoun: not a letter
        {u"إِبْرَٰهِۦمَ", u"إِبْرَٰهِيمَ"},   // inside the name: a pronounced yeh
        {u"دَاوُۥدَ", u"دَاوُودَ"},     // a pronounced waw written small
        {u"ٱلنَّبِيِّۦنَ", u"النَّبِيِّينَ"}, // a pronounced yeh written small
        {u"شَىْـًٔا", u"شَىْءًا"},       // hamza on a tatweel: the hamza, then its mark
        {u"أُو۟لَٰٓئِكَ", u"أُولَٰئِكَ"},     // silent-letter sign and maddah dropped
        {u"مِنۢ بَعْدِ", u"مِن بَعْدِ"},   // small meem (iqlab) dropped
        {u"نُۨجِى", u"نُنجِى"},        // small high noon: a pronounced noon
    };
    for (const auto& c : cases) {
        UthmaniCharacterMapper mapper;
        EXPECT_EQ(mapper.map(c.in), c.out);
    }
}

TEST(UthmaniMapping, CountsEveryDroppedAndMappedCodePoint) {
    UthmaniCharacterMapper mapper;
    mapper.map(u"ٱللَّهِ بِهِۦ دَاوُۥدَ شَىْـًٔا");
    const auto& t = mapper.tallies();
    EXPECT_EQ(t.at({0x0671, 0x0627}).count, 1);
    EXPECT_EQ(t.at({0x06E6, 0}).count, 1);
    EXPECT_EQ(t.at({0x06E5, 0x0648}).count, 1);
    EXPECT_EQ(t.at({0x0640, 0}).count, 1);
    EXPECT_EQ(t.at({0x0654, 0x0621}).count, 1);
}

TEST(StandardMapping, DropsPauseTokensAndTheDaggerAlef) {
    StandardCharacterMapper mapper;
    EXPECT_EQ(mapper.map(u"ذَٰلِكَ الْكِتَابُ لَا رَيْبَ ۛ فِيهِ ۛ هُدًى"), u"ذَلِكَ الْكِتَابُ لَا رَيْبَ فِيهِ هُدًى");
    EXPECT_EQ(mapper.droppedTokens(), 2);
    EXPECT_EQ(mapper.tallies().at({0x0670, 0}).count, 1);
    EXPECT_EQ(mapper.tallies().at({0x06DB, 0}).count, 2);
}

TEST(MergeWaw, JoinsOnlyAStandaloneWaw) {
    struct Case {
        std::u16string in, out;
        bool uthmani;
    };
    const Case cases[] = {
        {u"وَ قَالَ", u"وَقَالَ", false},
        {u"مِنَ الْجِنَّةِ وَ النَّاسِ", u"مِنَ الْجِنَّةِ وَالنَّاسِ", false},
        {u"هُوَ الرَّحْمَٰنُ", u"هُوَ الرَّحْمَٰنُ", false}, // the waw ends a longer word
        {u"غَفُورٌ \u0648\u0651\u064E رَحِيمٌ", u"غَفُورٌ \u0648\u0651\u064Eرَحِيمٌ", true},
        {u"غَفُورٌ \u0648\u0651\u064E رَحِيمٌ", u"غَفُورٌ \u0648\u0651\u064E رَحِيمٌ",
         false},                    // rule 2 is Uthmani only
        {u"قَالَ وَ", u"قَالَ وَ", true}, // nothing follows
    };
    for (const auto& c : cases)
        EXPECT_EQ(mergeWaw(c.in, c.uthmani), c.out);
}

TEST(SkeletonFold, DropsMarksAndFoldsLetterForms) {
    EXPECT_EQ(skeletonFold(u"أَفَلَا يَرَوْنَ أَلَّا يَرْجِعُ إِلَيْهِمْ"), u"افلا يرون الا يرجع اليهم");
    EXPECT_EQ(skeletonFold(u"رَحْمَةٌ مُؤْمِنٌ شَىْءٍ"), u"رحمه مومن شي");
}

TEST(Alignment, PairsWordsAcrossDifferentWordDivisions) {
    // Uthmani writes the vocative and "أيها" as one word; the standard text as two.
    const std::vector<std::u16string> uthmani = {u"يَٰٓأَيُّهَا", u"ٱلنَّاسُ", u"ٱعْبُدُوا۟"};
    const std::vector<std::u16string> standard = {u"يَا", u"أَيُّهَا", u"النَّاسُ", u"اعْبُدُوا"};
    EXPECT_EQ(alignWords(uthmani, standard), (std::vector<int>{0, 2, 3}));
    // A word with no counterpart gets -1.
    EXPECT_EQ(alignWords({u"قَالَ", u"رَبِّ"}, {u"رَبِّ"}), (std::vector<int>{-1, 0}));
}

} // namespace
} // namespace mizwar::datagen
