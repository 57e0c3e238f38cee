#pragma once

#include "corpus/corpus_types.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace mizwar {

// The fixed numbering of the text: surah names and verse counts, the Meccan/Medinan lists, the
// revelation order, the bounds of parts, hizbs and pages in both page numberings, and the
// classification of single verses. All of it is program data, the same for every rendering.
//
// A bounds table has entry 0 = 0 and entry k = the `VerseNo` of the last verse of unit k; the
// unit of verse v is the k with Bounds[k-1] < v <= Bounds[k]. Lookups answer 0 for a verse or
// surah number outside its range rather than reading past a table.
class CorpusTables {
public:
    // SurahBounds: 115 entries, SurahBounds[s] = last `VerseNo` of surah s.
    static std::span<const std::uint16_t> SurahBounds();
    static std::span<const std::uint16_t> PartBounds(); // 31 entries
    static std::span<const std::uint16_t> HizbBounds(); // 61 entries
    // `PageBounds`: 605 entries in the chosen numbering.
    static std::span<const std::uint16_t> PageBounds(PageNumbering numbering);

    static SurahNo SurahOf(VerseNo v);
    static int VerseInSurah(VerseNo v);
    static VerseNo FirstVerseOf(SurahNo s);
    static int VerseCount(SurahNo s);
    // The text form used by the selection dialogs: the count in decimal, "6236" for surah 0
    // (all surahs), empty for a number outside 0..114.
    static std::u16string VerseCountText(SurahNo s);

    static std::u16string_view surahName(SurahNo s);
    // "002-البقرة": the number in three digits, a hyphen and the name, without spaces.
    static std::u16string surahLabelOfSurah(SurahNo s);
    // `SurahLabel`: the label of the surah of verse v.
    static std::u16string SurahLabel(VerseNo v);

    static int PageOf(VerseNo v, PageNumbering numbering);
    static int PartOf(VerseNo v);
    static int HizbOf(VerseNo v);
    // page: bare = decimal, labelled = three digits + " - الصفحة"; part and hizb: bare = two
    // digits, labelled = three digits + " - الجزء" / " - الحزب".
    static std::u16string UnitLabel(UnitKind kind, int number, UnitLabelForm form);

    // `SurahRevelationPlace`: "1" (Meccan) or "2" (Medinan) per surah; `RevelationOrder`: the
    // revelation order.
    static std::u16string_view SurahRevelationPlace(SurahNo s);
    static int RevelationOrder(SurahNo s);

    // `RevelationPlace`: '1' (Meccan) or '2' (Medinan) of verse n or of surah n; 0 outside range.
    static char16_t RevelationPlace(int n, RevelationUnit unit);
};

} // namespace mizwar
