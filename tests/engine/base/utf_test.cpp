#include "base/utf.h"

#include <gtest/gtest.h>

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
        {"a\xFF"
         "b",
         u"a\uFFFDb"},
        {"\xD8", u"\uFFFD"},           // cut short in the middle of a letter
        {"\xC0\xAF", u"\uFFFD\uFFFD"}, // overlong slash: two bad bytes
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xD8"
         "A",
         u"\uFFFDA"},                            // a lead byte before a plain letter
        {"\x80", u"\uFFFD"},                     // a continuation byte alone
        {"\xC1\xBF", u"\uFFFD\uFFFD"},           // overlong two-byte form
        {"\xE2\x80\x8F", u"\u200F"},             // three bytes
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // a surrogate written as UTF-8
        {"\xD8\xA8\xD9\x90", u"\u0628\u0650"},   // two-byte letters and marks
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8ToUtf16(c.in), c.out) << c.in;
}

TEST(Utf, TellsWellFormedUtf8FromBadBytes) {
    struct Case {
        std::string in;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"بسم", true},
        {"\xEF\xBF\xBD", true}, // a replacement character written out is itself valid
        {"\xF0\x9F\x98\x80", true},
        {"a\xFF", false},
        {"\xD8", false},             // cut short
        {"\xC0\xAF", false},         // overlong
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // past U+10FFFF
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidUtf8(c.in), c.valid) << c.in;
}

} // namespace
} // namespace mizwar
