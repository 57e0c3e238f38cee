/*
 * Splits text into the pieces its words are written in, and maps code-scheme names to the variant
 * of that rule. A table built once classes each character as non-joining, joining or other.
 * Segments strips the marks, counts the letters so it can tell when the last one arrives, and then
 * walks the characters. A piece is closed by a non-joining letter, a standalone hamza (outside
 * variant Three), whitespace, or the last letter.
 */
#include "sorting/segmentation_rule.h"

#include "counting/letter_classes.h"

#include <array>
#include <cstdint>

namespace mizwar {

namespace {

// Letters that do not join the letter after them, and those that do. The alef wasla is an alef:
// it closes its segment as the alef does, as in the code schemes' pieces.
constexpr std::u16string_view kNonJoining = u"اأإآٱدذرزةوؤ";
constexpr std::u16string_view kJoining = u"ىبتثجحخسشصضطظعغفقكلمنهيئ";

// The two classes looked up by character (every member lies below U+0700): the whole text is
// some 400,000 characters.
enum Piece : std::uint8_t { kOtherPiece = 0, kNonJoiningPiece = 1, kJoiningPiece = 2 };

// Built once, at static initialisation, from the two letter strings; every other entry stays 0,
// which is kOtherPiece.
const std::array<std::uint8_t, 0x700> kPieces = [] {
    std::array<std::uint8_t, 0x700> t{};
    for (const char16_t c : kNonJoining)
        t[c] = kNonJoiningPiece;
    for (const char16_t c : kJoining)
        t[c] = kJoiningPiece;
    return t;
}();

inline std::uint8_t pieceOf(char16_t c) {
    // Characters at U+0700 and above are outside the table and count as other pieces.
    return c < kPieces.size() ? kPieces[c] : std::uint8_t{kOtherPiece};
}

} // namespace

namespace {

struct SchemeEntry {
    std::u16string_view name;
    SegmentationVariant variant;
};
constexpr SchemeEntry kSchemes[] = {
    {u"حساب التجزئة", SegmentationVariant::Base},
    {u"عدد التجزئات", SegmentationVariant::Base},
    {u"حساب التجزئة 1", SegmentationVariant::One},
    {u"عدد التجزئات 1", SegmentationVariant::One},
    {u"حساب التجزئة 2", SegmentationVariant::Two},
    {u"عدد التجزئات 2", SegmentationVariant::Two},
    {u"حساب التجزئة 3", SegmentationVariant::Three},
    {u"عدد التجزئات 3", SegmentationVariant::Three},
};

} // namespace

std::optional<SegmentationVariant> segmentationVariantOf(std::u16string_view name) {
    // The names must match exactly, so a name with extra spaces gets nothing.
    for (const SchemeEntry& e : kSchemes)
        if (e.name == name)
            return e.variant;
    return std::nullopt;
}

std::vector<std::u16string_view> segmentationSchemeNames() {
    std::vector<std::u16string_view> names;
    for (const SchemeEntry& e : kSchemes)
        names.push_back(e.name);
    return names;
}

std::vector<std::u16string> Segments(std::u16string_view text, SegmentationVariant variant) {
    std::u16string s;
    // The small yeh is not counted, so `last` turns true on the final real letter.
    std::size_t letters = 0;
    for (const char16_t c : text) {
        if (InSet(Marks9, c))
            continue;
        s += c;
        if (LetterChar(c) && c != kSmallYeh)
            ++letters;
    }
    const bool three = variant == SegmentationVariant::Three;
    const bool takesHamza =
        variant == SegmentationVariant::One || variant == SegmentationVariant::Two;
    std::vector<std::u16string> out;
    std::u16string current;
    const auto close = [&] {
        if (!current.empty())
            out.push_back(std::move(current));
        current.clear();
    };
    std::size_t consumed = 0;
    const auto at = [&](std::size_t k) -> char16_t { return k < s.size() ? s[k] : u'\0'; };
    for (std::size_t k = 0; k < s.size(); ++k) {
        const char16_t c = s[k];
        if (LetterChar(c) && c != kSmallYeh)
            ++consumed;
        // Once the final counted letter is reached, `last` stays true for the rest of the text.
        const bool last = consumed == letters;
        if (pieceOf(c) == kNonJoiningPiece) {
            current += c;
            // In variant Three, a hamza right after a non-joining letter joins its piece. k and
            // consumed step past the hamza so it is not handled a second time.
            if (three && at(k + 1) == kHamza) {
                current += kHamza;
                ++consumed;
                ++k;
            }
            close();
        } else if (c == kHamza && !three) {
            close();
            current += c;
            close();
        } else if (pieceOf(c) == kJoiningPiece || (three && c == kHamza)) {
            current += c;
            // In Three, joining letters and hamzas chain until a non-joining letter, whitespace or
            // the last letter closes them.
            if (three) {
                if (last)
                    close();
            } else if (at(k + 1) == kHamza) {
                if (takesHamza && LetterChar(at(k + 2)) && at(k + 2) != kSmallYeh) {
                    current += kHamza;
                    ++consumed;
                    ++k;
                } else {
                    close();
                }
            } else if (last) {
                close();
            }
        } else if (c == u' ' || c == u'\n' || c == u'\r' || c == u'\t') {
            close();
        }
    }
    // Closes the piece still open at the end of the text.
    close();
    return out;
}

} // namespace mizwar
