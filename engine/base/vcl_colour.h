#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mizwar {

// A colour as the settings file stores it: the 32-bit colour value of the old Windows toolkit
// (VCL's TColor). The low three bytes are red, green and blue from the lowest up ("$00BBGGRR");
// a value with the high byte $FF (a negative number) names a system colour by its index in the
// low byte; clNone and clDefault are two special values.
class VclColour {
public:
    constexpr VclColour() = default;
    constexpr explicit VclColour(std::int32_t value) : value_(value) {}

    static constexpr VclColour fromRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return VclColour(
            static_cast<std::int32_t>(std::uint32_t(blue) << 16 | std::uint32_t(green) << 8 | red));
    }

    constexpr std::int32_t value() const { return value_; }
    constexpr bool isSystemColour() const { return value_ < 0; }

    // Reads the notation of the settings file: a colour identifier in any letter case
    // ("clBlack", "CLMONEYGREEN"), a dollar sign and hexadecimal digits ("$00F6EEE6"), or a
    // decimal number. Spaces around the text are ignored. Anything else gives nothing.
    static std::optional<VclColour> parse(std::u16string_view text);

    // The identifier when the value has one ("clInfoBk"), otherwise "$" and eight upper-case
    // hexadecimal digits ("$00F6EEE6").
    std::u16string toText() const;

    // The colour to paint with, as 0xRRGGBB. System colours take the colours of the Windows
    // default scheme (clInfoBk is a pale yellow); like the old toolkit, every other value keeps
    // its low three bytes (so clNone paints white and clDefault black).
    std::uint32_t toRgb() const;

    friend constexpr bool operator==(VclColour, VclColour) = default;

private:
    std::int32_t value_ = 0;
};

// Reads a whole number as the old toolkit wrote it: an optional sign and decimal digits, or "$"
// (or "0x") and up to eight hexadecimal digits taken as the 32 bits of the number ("$FFFFFFFF"
// is -1). The number must fit in 32 bits; nothing else may stand in the text.
std::optional<std::int32_t> parseVclInteger(std::u16string_view text);

// The predefined colours, with the values of the old toolkit.
namespace vcl {
inline constexpr VclColour clBlack{0x000000};
inline constexpr VclColour clMaroon{0x000080};
inline constexpr VclColour clGreen{0x008000};
inline constexpr VclColour clOlive{0x008080};
inline constexpr VclColour clNavy{0x800000};
inline constexpr VclColour clPurple{0x800080};
inline constexpr VclColour clTeal{0x808000};
inline constexpr VclColour clGray{0x808080};
inline constexpr VclColour clSilver{0xC0C0C0};
inline constexpr VclColour clRed{0x0000FF};
inline constexpr VclColour clLime{0x00FF00};
inline constexpr VclColour clYellow{0x00FFFF};
inline constexpr VclColour clBlue{0xFF0000};
inline constexpr VclColour clFuchsia{0xFF00FF};
inline constexpr VclColour clAqua{0xFFFF00};
inline constexpr VclColour clWhite{0xFFFFFF};
inline constexpr VclColour clLtGray = clSilver; // read as aliases, written as clSilver / clGray
inline constexpr VclColour clDkGray = clGray;
inline constexpr VclColour clMoneyGreen{0xC0DCC0};
inline constexpr VclColour clSkyBlue{0xF0CAA6};
inline constexpr VclColour clCream{0xF0FBFF};
inline constexpr VclColour clMedGray{0xA4A0A0};
inline constexpr VclColour clNone{0x1FFFFFFF};
inline constexpr VclColour clDefault{0x20000000};

// System colours: $FF000000 plus the Windows colour index.
constexpr VclColour systemColour(int index) {
    return VclColour(static_cast<std::int32_t>(0xFF000000u | static_cast<std::uint32_t>(index)));
}
inline constexpr VclColour clScrollBar = systemColour(0);
inline constexpr VclColour clBackground = systemColour(1);
inline constexpr VclColour clActiveCaption = systemColour(2);
inline constexpr VclColour clInactiveCaption = systemColour(3);
inline constexpr VclColour clMenu = systemColour(4);
inline constexpr VclColour clWindow = systemColour(5);
inline constexpr VclColour clWindowFrame = systemColour(6);
inline constexpr VclColour clMenuText = systemColour(7);
inline constexpr VclColour clWindowText = systemColour(8);
inline constexpr VclColour clCaptionText = systemColour(9);
inline constexpr VclColour clActiveBorder = systemColour(10);
inline constexpr VclColour clInactiveBorder = systemColour(11);
inline constexpr VclColour clAppWorkSpace = systemColour(12);
inline constexpr VclColour clHighlight = systemColour(13);
inline constexpr VclColour clHighlightText = systemColour(14);
inline constexpr VclColour clBtnFace = systemColour(15);
inline constexpr VclColour clBtnShadow = systemColour(16);
inline constexpr VclColour clGrayText = systemColour(17);
inline constexpr VclColour clBtnText = systemColour(18);
inline constexpr VclColour clInactiveCaptionText = systemColour(19);
inline constexpr VclColour clBtnHighlight = systemColour(20);
inline constexpr VclColour cl3DDkShadow = systemColour(21);
inline constexpr VclColour cl3DLight = systemColour(22);
inline constexpr VclColour clInfoText = systemColour(23);
inline constexpr VclColour clInfoBk = systemColour(24);
inline constexpr VclColour clHotLight = systemColour(26);
inline constexpr VclColour clGradientActiveCaption = systemColour(27);
inline constexpr VclColour clGradientInactiveCaption = systemColour(28);
inline constexpr VclColour clMenuHighlight = systemColour(29);
inline constexpr VclColour clMenuBar = systemColour(30);

struct NamedColour {
    std::u16string_view name;
    VclColour colour;
};

// Every identifier the settings file may hold, in the toolkit's own order; the first name of a
// value is the one written. The aliases clLtGray and clDkGray come last and are only read.
std::span<const NamedColour> namedColours();
} // namespace vcl

} // namespace mizwar
