#include "grammar/affix_place.h"

#include "grammar/code_vocabulary.h"
#include "grammar/tag_string.h"

#include <cstddef>
#include <optional>

namespace mizwar {

namespace {

// The rows of the code table (1-based, both ends included) that name the prefixes as they are
// written in the head (ال … يا, with ها التنبيه), and the suffixes (ألف الاثنين … ياء المتكلم
// المفتوحة).
constexpr std::size_t kFirstPrefixRow = 501;
constexpr std::size_t kLastPrefixRow = 514;
constexpr std::size_t kFirstSuffixRow = 554;
constexpr std::size_t kLastSuffixRow = 593;

// The N of a code «سقN» or «لقN» among the word's codes (0 … 9), if it has one.
std::optional<std::size_t> countCode(const TagParts& parts, std::u16string_view code) {
    for (std::u16string_view c : parts.codes)
        if (c.size() == code.size() + 1 && c.substr(0, code.size()) == code && c.back() >= u'0' &&
            c.back() <= u'9')
            return static_cast<std::size_t>(c.back() - u'0');
    return std::nullopt;
}

} // namespace

bool isAffixSpelling(std::u16string_view field, AffixPlace place) {
    const auto& v = CodeVocabulary::instance();
    const bool prefix = place == AffixPlace::Prefix;
    const std::size_t first = prefix ? kFirstPrefixRow : kFirstSuffixRow;
    const std::size_t last = prefix ? kLastPrefixRow : kLastSuffixRow;
    for (std::size_t row = first; row <= last && row <= v.size(); ++row)
        if (v.at(row - 1).code == field)
            return true;
    return false;
}

bool holdsAffixAt(std::u16string_view tag, std::u16string_view field, AffixPlace place) {
    const TagParts parts = splitTagString(tag);
    const auto& head = parts.head;
    if (head.empty())
        return false;
    const bool prefix = place == AffixPlace::Prefix;
    // The spellings at the start (or the end), the last (or first) field left for the stem...
    std::size_t count = 0;
    while (count + 1 < head.size() &&
           isAffixSpelling(head[prefix ? count : head.size() - 1 - count], place))
        ++count;
    // ...and no more than the word's count code says: a stem written like a prefix (or a tag whose
    // conjunction waw was split off) is not taken for one.
    if (const auto n = countCode(parts, prefix ? kAnyPrefixCode : kAnySuffixCode); n && *n < count)
        count = *n;
    for (std::size_t k = 0; k < count; ++k)
        if (head[prefix ? k : head.size() - 1 - k] == field)
            return true;
    return false;
}

} // namespace mizwar
