#include "base/vcl_colour.h"

#include "base/ascii_text.h"

#include <array>

namespace mizwar {

namespace vcl {
namespace {

const std::array<NamedColour, 54> kNamedColours = {{
    {u"clBlack", clBlack},
    {u"clMaroon", clMaroon},
    {u"clGreen", clGreen},
    {u"clOlive", clOlive},
    {u"clNavy", clNavy},
    {u"clPurple", clPurple},
    {u"clTeal", clTeal},
    {u"clGray", clGray},
    {u"clSilver", clSilver},
    {u"clRed", clRed},
    {u"clLime", clLime},
    {u"clYellow", clYellow},
    {u"clBlue", clBlue},
    {u"clFuchsia", clFuchsia},
    {u"clAqua", clAqua},
    {u"clWhite", clWhite},
    {u"clMoneyGreen", clMoneyGreen},
    {u"clSkyBlue", clSkyBlue},
    {u"clCream", clCream},
    {u"clMedGray", clMedGray},
    {u"clActiveBorder", clActiveBorder},
    {u"clActiveCaption", clActiveCaption},
    {u"clAppWorkSpace", clAppWorkSpace},
    {u"clBackground", clBackground},
    {u"clBtnFace", clBtnFace},
    {u"clBtnHighlight", clBtnHighlight},
    {u"clBtnShadow", clBtnShadow},
    {u"clBtnText", clBtnText},
    {u"clCaptionText", clCaptionText},
    {u"clDefault", clDefault},
    {u"clGradientActiveCaption", clGradientActiveCaption},
    {u"clGradientInactiveCaption", clGradientInactiveCaption},
    {u"clGrayText", clGrayText},
    {u"clHighlight", clHighlight},
    {u"clHighlightText", clHighlightText},
    {u"clHotLight", clHotLight},
    {u"clInactiveBorder", clInactiveBorder},
    {u"clInactiveCaption", clInactiveCaption},
    {u"clInactiveCaptionText", clInactiveCaptionText},
    {u"clInfoBk", clInfoBk},
    {u"clInfoText", clInfoText},
    {u"clMenu", clMenu},
    {u"clMenuBar", clMenuBar},
    {u"clMenuHighlight", clMenuHighlight},
    {u"clMenuText", clMenuText},
    {u"clNone", clNone},
    {u"clScrollBar", clScrollBar},
    {u"cl3DDkShadow", cl3DDkShadow},
    {u"cl3DLight", cl3DLight},
    {u"clWindow", clWindow},
    {u"clWindowFrame", clWindowFrame},
    {u"clWindowText", clWindowText},
    {u"clLtGray", clLtGray},
    {u"clDkGray", clDkGray},
}};

} // namespace

std::span<const NamedColour> namedColours() {
    return kNamedColours;
}

} // namespace vcl

namespace {

int hexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    c = asciiLower(c);
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

// "$" or "0x" followed by one to eight hexadecimal digits, read as the 32 bits of the value.
std::optional<std::int32_t> parseHex(std::u16string_view digits) {
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t v = 0;
    for (char16_t c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        v = v << 4 | static_cast<std::uint32_t>(d);
    }
    return static_cast<std::int32_t>(v);
}

// An optional sign and decimal digits that fit in 32 bits.
std::optional<std::int32_t> parseDecimal(std::u16string_view s) {
    bool negative = false;
    if (!s.empty() && (s.front() == u'-' || s.front() == u'+')) {
        negative = s.front() == u'-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.size() > 10)
        return std::nullopt;
    std::int64_t v = 0;
    for (char16_t c : s) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    if (negative)
        v = -v;
    if (v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// The colours of the Windows default scheme, as 0xRRGGBB, by system colour index.
constexpr std::array<std::uint32_t, 31> kSystemRgb = {
    0xC8C8C8, // scroll bar
    0x000000, // desktop background
    0x99B4D1, // active caption
    0xBFCDDB, // inactive caption
    0xF0F0F0, // menu
    0xFFFFFF, // window
    0x646464, // window frame
    0x000000, // menu text
    0x000000, // window text
    0x000000, // caption text
    0xB4B4B4, // active border
    0xF4F7FC, // inactive border
    0xABABAB, // application work space
    0x0078D7, // highlight
    0xFFFFFF, // highlighted text
    0xF0F0F0, // button face
    0xA0A0A0, // button shadow
    0x6D6D6D, // grey text
    0x000000, // button text
    0x000000, // inactive caption text
    0xFFFFFF, // button highlight
    0x696969, // 3D dark shadow
    0xE3E3E3, // 3D light
    0x000000, // tooltip text
    0xFFFFE1, // tooltip background
    0x000000, // (unused index)
    0x0066CC, // hot-tracked item
    0xB9D1EA, // gradient of the active caption
    0xD7E4F2, // gradient of the inactive caption
    0x3399FF, // highlighted menu item
    0xF0F0F0, // menu bar
};

} // namespace

std::optional<std::int32_t> parseVclInteger(std::u16string_view text) {
    if (!text.empty() && text.front() == u'$')
        return parseHex(text.substr(1));
    if (text.size() > 2 && text[0] == u'0' && asciiLower(text[1]) == u'x')
        return parseHex(text.substr(2));
    return parseDecimal(text);
}

std::optional<VclColour> VclColour::parse(std::u16string_view text) {
    text = trimSpacesAndTabs(text);
    for (const auto& named : vcl::namedColours())
        if (sameIgnoringAsciiCase(text, named.name))
            return named.colour;
    const std::optional<std::int32_t> v = parseVclInteger(text);
    if (!v)
        return std::nullopt;
    return VclColour(*v);
}

std::u16string VclColour::toText() const {
    for (const auto& named : vcl::namedColours())
        if (named.colour == *this)
            return std::u16string(named.name);
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string out = u"$";
    const auto v = static_cast<std::uint32_t>(value_);
    for (int shift = 28; shift >= 0; shift -= 4)
        out.push_back(kDigits[(v >> shift) & 0xF]);
    return out;
}

std::uint32_t VclColour::toRgb() const {
    const auto v = static_cast<std::uint32_t>(value_);
    if (isSystemColour()) {
        const std::uint32_t index = v & 0xFF;
        return index < kSystemRgb.size() ? kSystemRgb[index] : 0x000000;
    }
    const std::uint32_t red = v & 0xFF, green = (v >> 8) & 0xFF, blue = (v >> 16) & 0xFF;
    return red << 16 | green << 8 | blue;
}

} // namespace mizwar
