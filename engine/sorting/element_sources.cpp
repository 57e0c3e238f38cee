#include "sorting/element_sources.h"

#include "counting/letter_classes.h"
#include "search/root_search_state.h"
#include "sorting/element_tokens.h"
#include "sorting/segmentation_rule.h"

#include <algorithm>
#include <array>

namespace mizwar {

namespace {

constexpr std::array<std::u16string_view, 11> kExcluded{u"صف",  u"ذك",  u"عد", u"لز", u"نث", u"ضب",
                                                        u"صد1", u"صد2", u"ذث", u"فض", u"ظف1"};

constexpr std::u16string_view kHaTanbih = u"هَا";

constexpr std::array<std::u16string_view, 14> kPrefixes{
    u"ال", u"أ", u"ب", u"ت", u"س", u"ف", u"ك", u"ل", u"لَ", u"لِ", u"و", u"وَ", u"يا", kHaTanbih};

constexpr std::array<std::u16string_view, 34> kSuffixes{
    u"ا", u"وْ",  u"يْ", u"نَ", u"ي", u"نا",  u"نِ",  u"نّ",  u"نْ",  u"يّ",  u"تْ",   u"هْ",
    u"تَ", u"هُم", u"كْ", u"لْ", u"ه", u"كَ",   u"كم", u"تم", u"ها", u"هُن", u"تما", u"هُما",
    u"تُ", u"يَ",  u"هُ", u"م", u"كِ", u"كما", u"نَا", u"كن", u"تِ",  u"تن"};

template <std::size_t N>
bool listed(const std::array<std::u16string_view, N>& list, std::u16string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool separatorOfEntries(char16_t c) {
    return c == u' ' || c == u'\n' || c == u'\r' || c == u'\t';
}

// What a morpheme is made of, and a code.
bool morphemeChar(char16_t c) {
    return LetterChar(c) || InSet(Marks8, c);
}
bool codeChar(char16_t c) {
    return morphemeChar(c) || DigitChar(c);
}

// Whether the kind lists a morpheme; `last` says it is the last morpheme of its tag.
bool morphemeCounts(StatisticsKind kind, std::u16string_view item, bool last) {
    switch (kind) {
    case StatisticsKind::Prefixes:
        return item == kHaTanbih ? !last : listed(kPrefixes, item);
    case StatisticsKind::Suffixes:
        return item == kHaTanbih ? last : listed(kSuffixes, item);
    case StatisticsKind::Affixes:
        return listed(kPrefixes, item) || listed(kSuffixes, item);
    case StatisticsKind::Morphemes:
        return true;
    default:
        return false;
    }
}

// The morphemes of each tag (kinds 2 to 5): the items up to the one followed by "/.", then the
// rest of the tag is skipped.
void morphemeItems(std::u16string_view tags, std::size_t start, StatisticsKind kind,
                   std::vector<std::u16string_view>& out) {
    std::size_t i = start;
    while (i < tags.size()) {
        if (!morphemeChar(tags[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < tags.size() && morphemeChar(tags[i]))
            ++i;
        const std::u16string_view item = tags.substr(begin, i - begin);
        const bool last = i + 1 < tags.size() && tags[i + 1] == u'.';
        if (morphemeCounts(kind, item, last))
            out.push_back(item);
        if (last)
            while (i < tags.size() && !separatorOfEntries(tags[i]))
                ++i;
    }
}

// Every item of each tag, morphemes and codes (kinds 6 to 8); a code is an item after the ".".
void allItems(std::u16string_view tags, std::size_t start, StatisticsKind kind,
              std::span<const std::u16string> special, std::vector<std::u16string_view>& out) {
    bool afterMarker = false;
    std::size_t i = start;
    while (i < tags.size()) {
        const char16_t c = tags[i];
        if (!codeChar(c)) {
            if (c == u'.')
                afterMarker = true;
            else if (separatorOfEntries(c))
                afterMarker = false;
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < tags.size() && codeChar(tags[i]))
            ++i;
        const std::u16string_view item = tags.substr(begin, i - begin);
        bool counts = false;
        switch (kind) {
        case StatisticsKind::Codes:
            counts = afterMarker && !listed(kExcluded, item);
            break;
        case StatisticsKind::All:
            counts = !listed(kExcluded, item);
            break;
        case StatisticsKind::Special:
            counts = std::find(special.begin(), special.end(), item) != special.end();
            break;
        default:
            break;
        }
        if (counts)
            out.push_back(item);
    }
}

} // namespace

std::optional<StatisticsKind> statisticsKindOf(int tag) {
    if (tag < 1 || tag > 8)
        return std::nullopt;
    return static_cast<StatisticsKind>(tag);
}

std::u16string_view statisticsKindCaption(StatisticsKind kind) {
    for (const RootButtonText& b : RootStatisticsKinds())
        if (b.tag == static_cast<int>(kind))
            return b.caption;
    return {};
}

std::span<const std::u16string_view> ExcludedTagCodes() {
    return kExcluded;
}
std::span<const std::u16string_view> TagPrefixes() {
    return kPrefixes;
}
std::span<const std::u16string_view> TagSuffixes() {
    return kSuffixes;
}

std::vector<std::u16string_view> RootEntries(std::u16string_view text, std::size_t start) {
    std::vector<std::u16string_view> entries;
    std::size_t i = start;
    while (i < text.size()) {
        if (separatorOfEntries(text[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < text.size() && !separatorOfEntries(text[i]))
            ++i;
        entries.push_back(text.substr(begin, i - begin));
    }
    return entries;
}

std::vector<std::u16string_view> TagItems(std::u16string_view tags, StatisticsKind kind,
                                          std::span<const std::u16string> specialList,
                                          std::size_t start) {
    std::vector<std::u16string_view> items;
    switch (kind) {
    case StatisticsKind::Roots:
        break;
    case StatisticsKind::Prefixes:
    case StatisticsKind::Suffixes:
    case StatisticsKind::Affixes:
    case StatisticsKind::Morphemes:
        morphemeItems(tags, start, kind, items);
        break;
    case StatisticsKind::Codes:
    case StatisticsKind::All:
    case StatisticsKind::Special:
        allItems(tags, start, kind, specialList, items);
        break;
    }
    return items;
}

std::optional<std::vector<std::u16string>>
SegmentsUnderScheme(std::u16string_view text, std::u16string_view schemeName, std::size_t start) {
    const auto variant = segmentationVariantOf(schemeName);
    if (!variant)
        return std::nullopt;
    return Segments(text.substr(std::min(start, text.size())), *variant);
}

ElementSource ElementSource::words() {
    return {};
}

ElementSource ElementSource::segments(std::u16string_view schemeName) {
    ElementSource s;
    s.kind = Kind::Segments;
    s.schemeName = std::u16string(schemeName);
    return s;
}

ElementSource ElementSource::rootStatistics(StatisticsKind kind,
                                            std::vector<std::u16string> specialList) {
    ElementSource s;
    s.kind = kind == StatisticsKind::Roots ? Kind::Roots : Kind::TagItems;
    s.statistics = kind;
    s.specialList = std::move(specialList);
    return s;
}

std::u16string_view ElementSource::kindWord() const {
    return rootMode() ? statisticsKindCaption(statistics) : std::u16string_view(u"الكلمات");
}

ElementSequence ElementsOf(std::u16string_view text, std::size_t start,
                           const ElementSource& source) {
    ElementSequence seq;
    switch (source.kind) {
    case ElementSource::Kind::Words:
        seq.items = WordTokens(text, start);
        break;
    case ElementSource::Kind::Roots:
        seq.items = RootEntries(text, start);
        break;
    case ElementSource::Kind::TagItems:
        seq.items = TagItems(text, source.statistics, source.specialList, start);
        break;
    case ElementSource::Kind::Segments:
        if (auto segments = SegmentsUnderScheme(text, source.schemeName, start)) {
            seq.owned = std::move(*segments);
            seq.items.assign(seq.owned.begin(), seq.owned.end());
        }
        break;
    }
    return seq;
}

} // namespace mizwar
