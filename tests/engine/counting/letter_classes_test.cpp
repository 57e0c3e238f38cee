/*
 * Tests the character classes the counts rest on: LetterChar against ICU's letter categories, and
 * the corpus's special characters. It also checks the sizes and nesting of the mark and alphabet
 * sets, the alphabet each rendering code uses, each letter's dot value, and the translation
 * between marks and their Arabic names.
 */
#include "counting/letter_classes.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

namespace mizwar {
namespace {

TEST(LetterClasses, LetterCharAgreesWithUnicodeCategoriesOverTheWholePlane) {
    // Checks every 16-bit code unit, surrogates included, against ICU's five letter categories:
    // uppercase, lowercase, titlecase, modifier and other. ASSERT stops at the first disagreement
    // and prints the code point in hex.
    for (char32_t c = 0; c < 0x10000; ++c) {
        const int type = u_charType(static_cast<UChar32>(c));
        const bool letter = type == U_UPPERCASE_LETTER || type == U_LOWERCASE_LETTER ||
                            type == U_TITLECASE_LETTER || type == U_MODIFIER_LETTER ||
                            type == U_OTHER_LETTER;
        ASSERT_EQ(LetterChar(static_cast<char16_t>(c)), letter) << std::hex << "U+" << +c;
    }
}

TEST(LetterClasses, LettersAndMarksOfTheCorpusText) {
    EXPECT_TRUE(LetterChar(u'ء'));
    EXPECT_TRUE(LetterChar(u'ي'));
    EXPECT_TRUE(LetterChar(kTatweel));
    EXPECT_TRUE(LetterChar(kSmallYeh)); // a letter, which every count then leaves out
    EXPECT_TRUE(LetterChar(kAlefWasla));
    // Dagger alef and fatha are marks, and Arabic-Indic digits are digits, not letters.
    EXPECT_FALSE(LetterChar(kDaggerAlef));
    EXPECT_FALSE(LetterChar(kFatha));
    EXPECT_FALSE(LetterChar(u' '));
    EXPECT_FALSE(LetterChar(u'٣'));
    EXPECT_TRUE(DigitChar(u'٣'));
    EXPECT_TRUE(DigitChar(u'7'));
    EXPECT_FALSE(DigitChar(u'ا'));
}

TEST(LetterClasses, ClassesHaveTheirSizesAndMembers) {
    // The mark sets nest: Marks9 is Marks8 plus dagger alef, Marks10 adds small yeh, and
    // SkeletonStripSet is Marks8 with dagger alef, hamza and small yeh. Marks7 leaves out shadda.
    // Alphabet29 puts ء before the 28 letters, and Alphabet36 adds alef madda to the 35.
    EXPECT_EQ(Marks8.size(), 8u);
    EXPECT_EQ(Marks7.size(), 7u);
    EXPECT_FALSE(InSet(Marks7, kShadda));
    EXPECT_EQ(Marks9, std::u16string(Marks8) + kDaggerAlef);
    EXPECT_EQ(Marks10, std::u16string(Marks9) + kSmallYeh);
    EXPECT_EQ(SkeletonStripSet, std::u16string(Marks8) + kDaggerAlef + kHamza + kSmallYeh);
    EXPECT_EQ(SunLetters.size(), 13u);
    EXPECT_FALSE(InSet(SunLetters, u'ل'));
    EXPECT_EQ(DottedLetters.size(), 16u);
    EXPECT_EQ(LuminousLetters.size(), 20u);
    EXPECT_FALSE(InSet(LuminousLetters, kAlefWasla));
    EXPECT_EQ(Alphabet28.size(), 28u);
    EXPECT_EQ(Alphabet29, u"ء" + std::u16string(Alphabet28));
    EXPECT_EQ(Alphabet35.size(), 35u);
    EXPECT_EQ(Alphabet36, std::u16string(Alphabet35) + kAlefMadda);
    // Every letter of the 28 is dotted or undotted, never both.
    for (char16_t c : Alphabet28)
        EXPECT_NE(InSet(DottedLetters, c), InSet(UndottedLetters, c)) << +c;
}

// Renderings 1 and 2 use the 28-letter alphabet, 3 and 4 the 35-letter one, and 5 and 6 the
// 36-letter one.
TEST(LetterClasses, RenderingAlphabetByCode) {
    EXPECT_EQ(RenderingAlphabet(u'1'), Alphabet28);
    EXPECT_EQ(RenderingAlphabet(u'2'), Alphabet28);
    EXPECT_EQ(RenderingAlphabet(u'3'), Alphabet35);
    EXPECT_EQ(RenderingAlphabet(u'4'), Alphabet35);
    EXPECT_EQ(RenderingAlphabet(u'5'), Alphabet36);
    EXPECT_EQ(RenderingAlphabet(u'6'), Alphabet36);
}

TEST(LetterClasses, DotValues) {
    struct Case {
        std::u16string_view letters;
        int dots;
    };
    // The zero row holds alef forms, hamza carriers, undotted letters, a space and the dagger
    // alef, so non-letters also get 0.
    for (const Case& c : {Case{u"بجخذزضظغفن", 1}, Case{u"تةقي", 2}, Case{u"ثش", 3},
                          Case{u"ىئءاأإآحدرسصطعكلمهوؤ ٰ", 0}})
        for (char16_t ch : c.letters)
            EXPECT_EQ(DotValue(ch), c.dots) << +ch;
}

TEST(LetterClasses, MarkNamesBothWays) {
    struct Case {
        char16_t mark;
        std::u16string_view name;
        char16_t fromName; // what DiacriticFromName gives for the name without spaces
    };
    // Variant marks share a name with a main mark, so the name leads back to the main mark. For
    // example, U+065E is named like U+064B and comes back as U+064B.
    const Case cases[] = {
        {u'\u064E', u"فتحة", u'\u064E'},      {u'\u064B', u"فتحتين", u'\u064B'},
        {u'\u065E', u"فتحتين", u'\u064B'},    {u'\u064F', u"ضمة", u'\u064F'},
        {u'\u064C', u"ضمتين", u'\u064C'},     {u'\u0657', u"ضمتين", u'\u064C'},
        {u'\u0650', u"كسرة", u'\u0650'},      {u'\u064D', u"كسرتين", u'\u064D'},
        {u'\u0656', u"كسرتين", u'\u064D'},    {u'\u0651', u"شدة", u'\u0651'},
        {u'\u0652', u"سكون", u'\u0652'},      {u'\u0670', u"ألف خنجرية", u'\u0670'},
        {u'\u06E6', u"ياء صغيرة", u'\u06E6'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DiacriticName(c.mark), c.name) << +c.mark;
        std::u16string squeezed;
        for (char16_t ch : c.name)
            if (ch != u' ')
                squeezed += ch;
        EXPECT_EQ(DiacriticFromName(squeezed), c.fromName) << +c.mark;
    }
    // A non-mark gets the second argument back as its name. An unknown name, an empty one, or one
    // still holding spaces gives u'0'.
    EXPECT_EQ(DiacriticName(u'ب', u"قبل"), u"قبل");
    EXPECT_EQ(DiacriticFromName(u"ألف خنجرية"), u'0'); // callers squeeze the spaces out first
    EXPECT_EQ(DiacriticFromName(u"حرف"), u'0');
    EXPECT_EQ(DiacriticFromName(u""), u'0');
}

} // namespace
} // namespace mizwar
