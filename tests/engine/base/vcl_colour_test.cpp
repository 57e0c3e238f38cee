/*
 * Tests VclColour text conversion and colour lookup. Parsing accepts a colour name in any case
 * with surrounding spaces, "$" hex, "0x" hex and signed decimal, each read as a 32-bit signed
 * value. toText writes a name where one exists and otherwise "$" followed by eight hex digits.
 * Every entry of namedColours must parse back to itself. toRgb reorders the bytes and resolves
 * system colours to a painted RGB.
 */
#include "base/utf.h"
#include "base/vcl_colour.h"

#include <gtest/gtest.h>
#include <set>

namespace mizwar {
namespace {

// Hex with the top bit set wraps to a negative int32. $FFFFFFFF gives -1, and "-16777192" equals
// 0xFF000018 read as int32, the same system colour written two ways.
TEST(VclColour, ReadsEveryNotation) {
    struct Case {
        std::u16string text;
        std::int32_t value;
    };
    const Case cases[] = {
        {u"clBlack", 0x000000},
        {u"clblack", 0x000000}, // the defaults of the settings table are lower case
        {u"CLMONEYGREEN", 0xC0DCC0},
        {u"clMoneyGreen", 0xC0DCC0},
        {u"clinfobk", vcl::clInfoBk.value()},
        {u"clSkyBlue", 0xF0CAA6},
        {u"clRed", 0x0000FF},    // red lies in the lowest byte
        {u"clLtGray", 0xC0C0C0}, // an alias, read only
        {u"  clWhite ", 0xFFFFFF},
        {u"$00F6EEE6", 0xF6EEE6},
        {u"$00f6eee6", 0xF6EEE6},
        {u"$FF", 0xFF},
        {u"$FF000018", vcl::clInfoBk.value()}, // a system colour in hexadecimal
        {u"$FFFFFFFF", -1},
        {u"0x0000FF00", 0x00FF00},
        {u"255", 0xFF},
        {u"16777215", 0xFFFFFF},
        {u"-16777192", vcl::clInfoBk.value()}, // a system colour in decimal
        {u"+12", 12},
        {u"2147483647", 2147483647},
        {u"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        const auto colour = VclColour::parse(c.text);
        ASSERT_TRUE(colour.has_value()) << utf16ToUtf8(c.text);
        EXPECT_EQ(colour->value(), c.value) << utf16ToUtf8(c.text);
    }
}

// Refused: "cl" alone, unknown names, a '#' prefix, '$' with no digits or with nine digits,
// non-hex digits, decimals outside the int32 range, inner spaces and trailing punctuation.
TEST(VclColour, RefusesWhatIsNoColour) {
    const std::u16string bad[] = {u"",        u"cl",         u"clRedd",     u"red",
                                  u"#FF0000", u"$",          u"$123456789", u"$GG",
                                  u"12a",     u"2147483648", u"4294967296", u"-2147483649",
                                  u"1 2",     u"\uFFFD",     u"clBlack;"};
    for (const auto& text : bad)
        EXPECT_FALSE(VclColour::parse(text).has_value()) << utf16ToUtf8(text);
}

// Aliases write under one name, so clLtGray becomes clSilver. fromRgb(0x12, 0x34, 0x56) gives
// $00563412 because red goes to the lowest byte.
TEST(VclColour, WritesTheIdentifierOrEightHexDigits) {
    struct Case {
        VclColour colour;
        std::u16string text;
    };
    const Case cases[] = {
        {vcl::clBlack, u"clBlack"},
        {vcl::clMoneyGreen, u"clMoneyGreen"},
        {vcl::clInfoBk, u"clInfoBk"},
        {vcl::clLtGray, u"clSilver"},
        {vcl::clDkGray, u"clGray"},
        {vcl::clNone, u"clNone"},
        {vcl::clDefault, u"clDefault"},
        {VclColour(0xF6EEE6), u"$00F6EEE6"},
        {VclColour(0x123), u"$00000123"},
        {VclColour(-1), u"$FFFFFFFF"},
        {VclColour::fromRgb(0x12, 0x34, 0x56), u"$00563412"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.colour.toText(), c.text) << c.colour.value();
}

// Each name must be unique, must parse to its colour, and that colour's text must parse back, so
// aliases and their canonical names agree.
TEST(VclColour, EveryIdentifierReadsBackAsItsValue) {
    std::set<std::u16string> names;
    for (const auto& named : vcl::namedColours()) {
        EXPECT_TRUE(names.insert(std::u16string(named.name)).second) << utf16ToUtf8(named.name);
        EXPECT_EQ(VclColour::parse(named.name), named.colour) << utf16ToUtf8(named.name);
        EXPECT_EQ(VclColour::parse(named.colour.toText()), named.colour);
    }
    // 20 colours of their own, 30 system colours, clNone, clDefault and two aliases.
    EXPECT_EQ(names.size(), 54u);
    // System colours carry 0xFF in the top byte and their index in the low byte.
    EXPECT_EQ(vcl::cl3DDkShadow.value(), static_cast<std::int32_t>(0xFF000015));
    EXPECT_EQ(vcl::clMenuBar.value(), static_cast<std::int32_t>(0xFF00001E));
    EXPECT_EQ(vcl::clCream.value(), 0xF0FBFF);
    EXPECT_EQ(vcl::clMedGray.value(), 0xA4A0A0);
    EXPECT_EQ(vcl::clNone.value(), 0x1FFFFFFF);
}

// toRgb gives 0xRRGGBB: clRed, stored as 0x0000FF, paints as 0xFF0000. System colours resolve to a
// fixed RGB, and an unknown index gives black.
TEST(VclColour, PaintsWithRedGreenBlue) {
    EXPECT_EQ(vcl::clRed.toRgb(), 0xFF0000u);
    EXPECT_EQ(vcl::clSkyBlue.toRgb(), 0xA6CAF0u);
    EXPECT_EQ(VclColour(0xF6EEE6).toRgb(), 0xE6EEF6u);
    EXPECT_EQ(vcl::clInfoBk.toRgb(), 0xFFFFE1u); // the pale yellow of tooltips
    EXPECT_EQ(vcl::clWindow.toRgb(), 0xFFFFFFu);
    EXPECT_EQ(vcl::systemColour(200).toRgb(), 0x000000u); // no such system colour
}

} // namespace
} // namespace mizwar
