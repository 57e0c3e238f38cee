/*
 * Reads the elements the sorting window lists from a text. Word tokens and root entries come from
 * whitespace runs. Segments come from a named segmentation scheme. Tag items come from one scan
 * over tag strings that is chosen by the statistics kind. ElementsOf returns every occurrence in
 * text order. DistinctElementsOf counts tag items with DistinctCounter as they are found, passing
 * each item's packed key, and for the other kinds gathers the sequence first and then counts it.
 * Views point into the caller's text or into the owned segment strings, which are moved rather
 * than copied so the views stay valid.
 */
#include "sorting/element_sources.h"

#include "counting/letter_classes.h"
#include "roots/root_search_state.h"
#include "sorting/element_tokens.h"
#include "sorting/segmentation_rule.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace mizwar {

namespace {

// Codes and All skip these codes. They are matched through kExcludedKeys, which must keep the same
// count and order.
constexpr std::array<std::u16string_view, 11> kExcluded{u"صف",  u"ذك",  u"عد", u"لز", u"نث", u"ضب",
                                                        u"صد1", u"صد2", u"ذث", u"فض", u"ظف1"};

// This morpheme is a prefix or a suffix by its position in the tag, not by list membership alone.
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

// The excluded codes as numbers: an item is looked for among them without reading its text
// again (every code of a tag string is checked, some two million on the whole text).
const std::array<std::uint64_t, 11> kExcludedKeys = [] {
    // Built once at static initialisation from kExcluded, index for index.
    std::array<std::uint64_t, 11> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = PackedShortText(kExcluded[i]);
    return keys;
}();

// `key`: the item's PackedShortText.
inline bool excluded(std::uint64_t key) {
    // allItems gives key 0 to an item longer than four units, so such an item is never excluded.
    return key != 0 &&
           std::find(kExcludedKeys.begin(), kExcludedKeys.end(), key) != kExcludedKeys.end();
}

// Only these four characters end a tag entry; "/" and "." do not.
bool separatorOfEntries(char16_t c) {
    return c == u' ' || c == u'\n' || c == u'\r' || c == u'\t';
}

// What a morpheme is made of (letters and the eight vowel marks), and a code (also digits), read
// from a table for the characters below U+0700, which is all a tag string holds.
enum CharClass : std::uint8_t { kOther = 0, kMorpheme = 1, kCode = 2 };

std::array<std::uint8_t, 0x700> buildCharClasses() {
    // The classes are bit flags: every morpheme character is also a code character, and a digit is
    // only a code character.
    std::array<std::uint8_t, 0x700> t{};
    for (std::size_t c = 0; c < t.size(); ++c) {
        const auto ch = static_cast<char16_t>(c);
        if (LetterChar(ch) || InSet(Marks8, ch))
            t[c] = kMorpheme | kCode;
        else if (DigitChar(ch))
            t[c] = kCode;
    }
    return t;
}

const std::array<std::uint8_t, 0x700> kCharClasses = buildCharClasses();

// Characters from U+0700 up skip the table and are tested directly, with the same result as the
// table.
inline bool morphemeChar(char16_t c) {
    if (c < 0x700)
        return (kCharClasses[c] & kMorpheme) != 0;
    return LetterChar(c) || InSet(Marks8, c);
}
inline bool codeChar(char16_t c) {
    if (c < 0x700)
        return (kCharClasses[c] & kCode) != 0;
    return LetterChar(c) || InSet(Marks8, c) || DigitChar(c);
}

// Whether the kind lists a morpheme; `last` says it is the last morpheme of its tag.
bool morphemeCounts(StatisticsKind kind, std::u16string_view item, bool last) {
    // For Prefixes the marked morpheme counts only when it is not last, and for Suffixes only when
    // it is last. Affixes accepts it from either list wherever it stands.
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
template <class Visit>
void morphemeItems(std::u16string_view tags, std::size_t start, StatisticsKind kind,
                   Visit&& visit) {
    std::size_t i = start;
    while (i < tags.size()) {
        // Slashes and other non-morpheme characters are stepped over one at a time.
        if (!morphemeChar(tags[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < tags.size() && morphemeChar(tags[i]))
            ++i;
        const std::u16string_view item = tags.substr(begin, i - begin);
        // A run is last when the character after its closing "/" is ".". In "…/X/./…", i stops at
        // the "/" and i + 1 holds ".".
        const bool last = i + 1 < tags.size() && tags[i + 1] == u'.';
        if (morphemeCounts(kind, item, last))
            visit(item, PackedShortText(item));
        // The codes after the marker also contain letters; skipping to the entry separator keeps
        // them from being read as morphemes.
        if (last)
            while (i < tags.size() && !separatorOfEntries(tags[i]))
                ++i;
    }
}

// Every item of each tag, morphemes and codes (kinds 6 to 8); a code is an item after the ".".
template <class Visit>
void allItems(std::u16string_view tags, std::size_t start, StatisticsKind kind,
              std::span<const std::u16string> special, Visit&& visit) {
    // The special entries of up to four units as numbers, compared without reading the text.
    std::vector<std::uint64_t> specialKeys;
    // The special entries are packed once per call. An entry of more than four units keeps no key
    // and is matched by its text.
    for (const std::u16string& entry : special)
        if (const std::uint64_t key = PackedShortText(entry); key != 0)
            specialKeys.push_back(key);
    const auto isSpecial = [&](std::u16string_view item, std::uint64_t key) {
        if (key != 0)
            return std::find(specialKeys.begin(), specialKeys.end(), key) != specialKeys.end();
        return std::find(special.begin(), special.end(), item) != special.end();
    };
    // The flag is set by "." and cleared by an entry separator, so Codes counts only the items
    // after the marker within the same tag.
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
        std::uint64_t key = 0;
        while (i < tags.size() && codeChar(tags[i]))
            key = (key << 16) | tags[i++];
        const std::u16string_view item = tags.substr(begin, i - begin);
        if (item.size() > 4)
            key = 0;
        bool counts = false;
        switch (kind) {
        case StatisticsKind::Codes:
            counts = afterMarker && !excluded(key);
            break;
        case StatisticsKind::All:
            counts = !excluded(key);
            break;
        case StatisticsKind::Special:
            // An item with a key is compared by number only; an item without one is compared by
            // text against the whole list.
            counts = isSpecial(item, key);
            break;
        default:
            break;
        }
        if (counts)
            visit(item, key);
    }
}

// Each item of `tags` that the kind lists, in order.
template <class Visit>
void visitTagItems(std::u16string_view tags, StatisticsKind kind,
                   std::span<const std::u16string> special, std::size_t start, Visit&& visit) {
    switch (kind) {
    // Roots gives no tag item; its elements come from RootEntries.
    case StatisticsKind::Roots:
        break;
    case StatisticsKind::Prefixes:
    case StatisticsKind::Suffixes:
    case StatisticsKind::Affixes:
    case StatisticsKind::Morphemes:
        morphemeItems(tags, start, kind, visit);
        break;
    case StatisticsKind::Codes:
    case StatisticsKind::All:
    case StatisticsKind::Special:
        allItems(tags, start, kind, special, visit);
        break;
    }
}

} // namespace

std::optional<StatisticsKind> statisticsKindOf(int tag) {
    if (tag < 1 || tag > 8)
        return std::nullopt;
    // The Tag numbers 1..8 are the enumerator values themselves.
    return static_cast<StatisticsKind>(tag);
}

std::u16string_view statisticsKindCaption(StatisticsKind kind) {
    // The caption is found by matching the kind's number against each button's tag; an empty view
    // comes back when no button matches.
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
    // A "/" is not a separator, so an entry of two bases stays one element; a start at or past the
    // end gives no entry.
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
    visitTagItems(tags, kind, specialList, start,
                  [&](std::u16string_view item, std::uint64_t) { items.push_back(item); });
    return items;
}

std::optional<std::vector<std::u16string>>
SegmentsUnderScheme(std::u16string_view text, std::u16string_view schemeName, std::size_t start) {
    const auto variant = segmentationVariantOf(schemeName);
    if (!variant)
        return std::nullopt;
    // The start is clamped to the text size, so a start past the end segments an empty text
    // instead of throwing.
    return Segments(text.substr(std::min(start, text.size())), *variant);
}

ElementSource ElementSource::words() {
    // A default ElementSource already has Kind::Words.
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
    // The statistics kind is stored for Roots too, because kindWord reads its caption in root
    // mode.
    s.kind = kind == StatisticsKind::Roots ? Kind::Roots : Kind::TagItems;
    s.statistics = kind;
    s.specialList = std::move(specialList);
    return s;
}

std::u16string_view ElementSource::kindWord() const {
    return rootMode() ? statisticsKindCaption(statistics) : std::u16string_view(u"الكلمات");
}

DistinctSequence DistinctElementsOf(std::u16string_view text, std::size_t start,
                                    const ElementSource& source) {
    DistinctSequence out;
    if (source.kind == ElementSource::Kind::TagItems) {
        // The codes of every word are some two million items: they are counted as they are found.
        DistinctCounter counter;
        visitTagItems(text, source.statistics, source.specialList, start,
                      [&](std::u16string_view item, std::uint64_t key) { counter.add(item, key); });
        out.total = counter.total();
        out.distinct = counter.take();
        return out;
    }
    ElementSequence seq = ElementsOf(text, start, source);
    out.total = static_cast<std::int64_t>(seq.items.size());
    out.distinct = CountDistinct(seq.items);
    // Moving the vector transfers its buffer without moving the strings, so the segment views in
    // `distinct` stay valid.
    out.owned = std::move(seq.owned);
    return out;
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
        // An unknown scheme leaves the sequence empty. The views are taken after the strings are
        // in seq.owned, so they point at the strings the sequence keeps.
        if (auto segments = SegmentsUnderScheme(text, source.schemeName, start)) {
            seq.owned = std::move(*segments);
            seq.items.assign(seq.owned.begin(), seq.owned.end());
        }
        break;
    }
    return seq;
}

} // namespace mizwar
