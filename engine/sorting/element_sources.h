#pragma once

// The elements the sorting window lists, read from a text: its words, its connected segments
// under a code scheme, the root entries of root lines, and the items of tag strings chosen by the
// statistics kind of the root state. Each source gives the occurrences in text order; the fillers
// of element_fill.h count or list them.

#include "sorting/element_tokens.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// The statistics kinds of the root state: the Tag of the checked button of the statistics-kind
// group in the panel «خيارات الإحصاء».
enum class StatisticsKind : int {
    Roots = 1,     // "جذور": the root entries
    Prefixes = 2,  // "سوابق"
    Suffixes = 3,  // "لواحق"
    Affixes = 4,   // "سوابق ولواحق"
    Morphemes = 5, // "جذور وسوابق ولواحق": every morpheme of a tag string
    Codes = 6,     // "متعلقات": the codes after the "." of a tag string
    All = 7,       // "الكل": morphemes and codes
    Special = 8,   // "إحصاء خاص": the items of the user's special list
};

// The kind of a Tag 1..8; nothing for any other number.
std::optional<StatisticsKind> statisticsKindOf(int tag);
// The caption of the kind's button ("جذور", "سوابق" …), the kind word of the information bar.
std::u16string_view statisticsKindCaption(StatisticsKind kind);

// The word lists of the tag-string kinds: the 11 attribute codes no kind lists, the 14 prefixes
// and the 34 suffixes.
std::span<const std::u16string_view> ExcludedTagCodes();
std::span<const std::u16string_view> TagPrefixes();
std::span<const std::u16string_view> TagSuffixes();

// The root entries of `text` from `start` (0-based): the runs between spaces, tabs and line
// breaks. An entry of two bases such as "إنّ/ما" or "يوم/إذ" is one element. The views point
// into `text`.
std::vector<std::u16string_view> RootEntries(std::u16string_view text, std::size_t start = 0);

// The items of the tag strings of `tags` (one per word, separated by spaces or line breaks, each
// "/" morphemes "/./" codes "/") that the kind lists, in order; `kind` is one of Prefixes..Special.
// Morphemes are runs of letters and the eight vowel marks; codes also hold digits.
//   Prefixes:  the 13 prefixes other than "هَا"; "هَا" when it is not the last morpheme
//   Suffixes:  the 34 suffixes; "هَا" when it is the last morpheme
//   Affixes:   the 14 prefixes and the 34 suffixes
//   Morphemes: every morpheme
//   Codes:     the codes after the "." except the excluded ones
//   All:       morphemes and codes except the excluded codes
//   Special:   only items equal to an entry of `specialList` (nothing when it is empty)
// Roots gives no item here (see RootEntries). The views point into `tags`.
std::vector<std::u16string_view> TagItems(std::u16string_view tags, StatisticsKind kind,
                                          std::span<const std::u16string> specialList = {},
                                          std::size_t start = 0);

// The connected segments of `text` from `start` under the code scheme named `schemeName`;
// nothing when that scheme is not one of the segmentation schemes.
std::optional<std::vector<std::u16string>> SegmentsUnderScheme(std::u16string_view text,
                                                               std::u16string_view schemeName,
                                                               std::size_t start = 0);

// The occurrences a filling counts, in text order. The views point into the source text or into
// `owned` (the segments, which lose their marks); moving the sequence keeps them valid, copying
// is not allowed.
struct ElementSequence {
    std::vector<std::u16string_view> items;
    std::vector<std::u16string> owned;

    ElementSequence() = default;
    ElementSequence(ElementSequence&&) = default;
    ElementSequence& operator=(ElementSequence&&) = default;
    ElementSequence(const ElementSequence&) = delete;
    ElementSequence& operator=(const ElementSequence&) = delete;

    bool empty() const { return items.empty(); }
};

// Which elements a command of the main window reads from its text, and how the window names them.
struct ElementSource {
    enum class Kind {
        Words,    // the word tokens (word mode)
        Segments, // the connected segments under `schemeName` (word mode)
        Roots,    // the root entries (root mode, statistics kind "جذور")
        TagItems, // the items of tag strings (root mode, the other statistics kinds)
    };
    Kind kind = Kind::Words;
    StatisticsKind statistics = StatisticsKind::Roots; // TagItems: which items
    std::u16string schemeName;                         // Segments: the active code scheme
    std::vector<std::u16string> specialList;           // TagItems with Special

    static ElementSource words();
    static ElementSource segments(std::u16string_view schemeName);
    // Root mode: the root entries for "جذور", the tag items for every other kind.
    static ElementSource rootStatistics(StatisticsKind kind,
                                        std::vector<std::u16string> specialList = {});

    // The word before the totals of the information bar: "الكلمات" in word mode, the caption of
    // the statistics kind in root mode.
    std::u16string_view kindWord() const;
    bool rootMode() const { return kind == Kind::Roots || kind == Kind::TagItems; }
    // Root mode with a kind other than "جذور": the elements are morphemes or codes.
    bool tagKind() const { return kind == Kind::TagItems; }
};

// The occurrences of `source`'s elements in `text` from `start`. Empty when there are none, also
// for segments under a scheme that is not a segmentation scheme.
ElementSequence ElementsOf(std::u16string_view text, std::size_t start,
                           const ElementSource& source);

// The distinct elements of `source` in `text` from `start` with their counts, in order of first
// appearance, and the number of occurrences: what a summary lists, counted without keeping every
// occurrence. The views point into `text` or into `owned`; moving keeps them valid.
struct DistinctSequence {
    std::vector<DistinctElement> distinct;
    std::int64_t total = 0;
    std::vector<std::u16string> owned;

    DistinctSequence() = default;
    DistinctSequence(DistinctSequence&&) = default;
    DistinctSequence& operator=(DistinctSequence&&) = default;
    DistinctSequence(const DistinctSequence&) = delete;
    DistinctSequence& operator=(const DistinctSequence&) = delete;
};
DistinctSequence DistinctElementsOf(std::u16string_view text, std::size_t start,
                                    const ElementSource& source);

} // namespace mizwar
