#pragma once

// The connected segments of a text: the pieces a word is written in, split where a letter that
// does not join the next one ends a piece. Which variant of the rule applies follows the name of
// the active code scheme.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

enum class SegmentationVariant {
    Base,  // "حساب التجزئة", "عدد التجزئات"
    One,   // "… 1": a joining letter before a hamza that precedes a letter takes the hamza along
    Two,   // "… 2": as One
    Three, // "… 3": the hamza joins; a non-joining letter before a hamza takes it along
};

// The variant of a code scheme's name; nothing for a scheme that is not a segmentation scheme.
std::optional<SegmentationVariant> segmentationVariantOf(std::u16string_view schemeName);
// The names of the segmentation schemes, in the order of the scheme list.
std::vector<std::u16string_view> segmentationSchemeNames();

// The segments of `text` in order. The eight vowel marks and the dagger alef are dropped first;
// a space or a line break ends a segment; characters that are neither letters of the two joining
// classes, the hamza nor a space are skipped.
std::vector<std::u16string> Segments(std::u16string_view text, SegmentationVariant variant);

} // namespace mizwar
