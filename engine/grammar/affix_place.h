#pragma once

#include <string_view>

namespace mizwar {

// Where a head field of a word's tag string stands: among the prefixes (before the stem) or among
// the suffixes (after it). «هَا» is written the same in both places: ها التنبيه before the stem
// (هٰذا، ها أنتم) and the هَا after أيّ (يا أيها) after it.
enum class AffixPlace { Prefix, Suffix };

// The code that asks for a field in that place when it joins it in a compound item: «سق» (كل
// السوابق) for the prefixes, «لق» (كل اللواحق) for the suffixes.
inline constexpr std::u16string_view kAnyPrefixCode = u"سق";
inline constexpr std::u16string_view kAnySuffixCode = u"لق";

// Whether `field` is written as a prefix (the 14 of the code table) or as a suffix.
bool isAffixSpelling(std::u16string_view field, AffixPlace place);

// Whether the tag string holds `field` in that place. The prefixes are the prefix spellings at
// the start of the head, the suffixes the suffix spellings at its end, the stem (at least one
// field) between them; never more than the word's codes «سقN» and «لقN» say it has.
bool holdsAffixAt(std::u16string_view tag, std::u16string_view field, AffixPlace place);

} // namespace mizwar
