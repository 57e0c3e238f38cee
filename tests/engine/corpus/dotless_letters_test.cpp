/*
 * Checks that dotlessLetter maps each dotted Arabic letter to its undotted shape and leaves
 * everything else alone, and that dotlessText applies it character by character, so length and
 * positions stay the same.
 */
#include "corpus/dotless_letters.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

TEST(DotlessLetters, EveryDottedLetterHasItsDotlessForm) {
    const struct {
        char16_t letter;
        char16_t dotless;
    } cases[] = {
        {u'ب', u'ٮ'}, {u'ت', u'ٮ'}, {u'ث', u'ٮ'}, {u'ن', u'ں'}, {u'ي', u'ى'}, {u'ج', u'ح'},
        {u'خ', u'ح'}, {u'ذ', u'د'}, {u'ز', u'ر'}, {u'ش', u'س'}, {u'ض', u'ص'}, {u'ظ', u'ط'},
        {u'غ', u'ع'}, {u'ف', u'ڡ'}, {u'ق', u'ٯ'}, {u'ة', u'ه'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dotlessLetter(c.letter), c.dotless) << static_cast<int>(c.letter);
}

TEST(DotlessLetters, UndottedLettersMarksAndSpacesStay) {
    // Includes dotless shapes already produced by the mapping, so applying it twice changes
    // nothing.
    for (const char16_t c : std::u16string_view(u"احدرسصطعكلمهوى \u064E\u0651\u0670ٮں"))
        EXPECT_EQ(dotlessLetter(c), c) << static_cast<int>(c);
}

TEST(DotlessLetters, ATextKeepsItsLengthSoPositionsStay) {
    const std::u16string text = u"بسم الله الرحمن الرحيم";
    const std::u16string shown = dotlessText(text);
    EXPECT_EQ(shown, u"ٮسم الله الرحمں الرحىم");
    EXPECT_EQ(shown.size(), text.size());
    EXPECT_EQ(dotlessText(u""), u"");
}

} // namespace
} // namespace mizwar
