#include <gtest/gtest.h>

#include "base/utf.h"

namespace mizwar {
namespace {

TEST(Utf, RoundTripsArabicWithMarks) {
    const std::string text = "بِسْمِ ٱللَّهِ";
    const std::u16string wide = utf8ToUtf16(text);
    EXPECT_EQ(wide.size(), 14u);
    EXPECT_EQ(wide[0], u'\u0628');
    EXPECT_EQ(wide[1], u'\u0650');
    EXPECT_EQ(utf16ToUtf8(wide), text);
}

TEST(Utf, BadBytesBecomeReplacementCharacters) {
    struct Case {
        std::string in;
        std::u16string out;
    };
    const Case cases[] = {
        {"a\xFF" "b", u"a\uFFFDb"},
        {"\xD8", u"\uFFFD"},           // cut short in the middle of a letter
        {"\xC0\xAF", u"\uFFFD\uFFFD"}, // overlong slash: two bad bytes
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8ToUtf16(c.in), c.out) << c.in;
}

} // namespace
} // namespace mizwar
