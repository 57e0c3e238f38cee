/*
 * Maps the four text-unit kinds (surahs, parts, hizbs, pages) to their totals, to the unit a verse
 * lies in and to their verse ranges, all through the CorpusTables bounds tables. Pages take a
 * numbering, so the same page number can cover different verses under the modern and older
 * numberings.
 */
#include "table/text_units.h"

#include "corpus/corpus_tables.h"

#include <string>

namespace mizwar {

std::optional<TextUnit> textUnitOfTag(int tag) {
    // Tags outside 0..3 give no unit, so only the four enumerators can come out of the cast.
    if (tag < 0 || tag > 3)
        return std::nullopt;
    return static_cast<TextUnit>(tag);
}

int textUnitTotal(TextUnit unit) {
    switch (unit) {
    case TextUnit::Parts:
        // Surahs, and any value the switch does not name, reach the shared return after the
        // switch.
        return kPartTotal;
    case TextUnit::Hizbs:
        return kHizbTotal;
    case TextUnit::Pages:
        return kPageTotal;
    case TextUnit::Surahs:
        break;
    }
    return kSurahTotal;
}

int textUnitOf(TextUnit unit, VerseNo v, PageNumbering numbering) {
    switch (unit) {
    case TextUnit::Parts:
        return CorpusTables::PartOf(v);
    case TextUnit::Hizbs:
        return CorpusTables::HizbOf(v);
    case TextUnit::Pages:
        return CorpusTables::PageOf(v, numbering);
    case TextUnit::Surahs:
        break;
    }
    return CorpusTables::SurahOf(v);
}

std::span<const std::uint16_t> textUnitBounds(TextUnit unit, PageNumbering numbering) {
    switch (unit) {
    case TextUnit::Parts:
        return CorpusTables::PartBounds();
    case TextUnit::Hizbs:
        return CorpusTables::HizbBounds();
    case TextUnit::Pages:
        return CorpusTables::PageBounds(numbering);
    case TextUnit::Surahs:
        break;
    }
    return CorpusTables::SurahBounds();
}

// Reads two neighbouring bounds entries, so the valid numbers are 1..bounds.size()-1. With bounds
// {0, 7, 293, …}, number 2 gives {8, 293}. Number 0, or one past the table, gives the default {0,
// -1}, on which a first..last loop runs no times.
VerseSpan textUnitVerses(TextUnit unit, int number, PageNumbering numbering) {
    const auto bounds = textUnitBounds(unit, numbering);
    if (number < 1 || static_cast<std::size_t>(number) >= bounds.size())
        return {};
    return {bounds[static_cast<std::size_t>(number - 1)] + 1,
            bounds[static_cast<std::size_t>(number)]};
}

// The ASCII digits of std::to_string are copied one by one into UTF-16. Padding happens only when
// shorter than width: 7 at width 2 gives "07", while 123 at width 2 stays "123".
std::u16string zeroPadded(int n, std::size_t width) {
    const std::string d = std::to_string(n);
    std::u16string text(d.begin(), d.end());
    if (text.size() < width)
        text.insert(0, width - text.size(), u'0');
    return text;
}

std::vector<int> pagesDifferingBetweenNumberings() {
    std::vector<int> pages;
    // Every page is resolved under both numberings, and a page is listed when either end of its
    // span differs.
    for (int p = 1; p <= kPageTotal; ++p) {
        const VerseSpan modern = textUnitVerses(TextUnit::Pages, p, PageNumbering::Modern);
        const VerseSpan older = textUnitVerses(TextUnit::Pages, p, PageNumbering::Older);
        if (modern.first != older.first || modern.last != older.last)
            pages.push_back(p);
    }
    return pages;
}

} // namespace mizwar
