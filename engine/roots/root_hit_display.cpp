/*
 * Turns column 11 of a root-search row into display data. ParseRootHits reads the index-and-letter
 * marks, and TextWordSpans cuts the shown text into words at spaces. Both feed RootColouredWords,
 * which gives the coloured ranges of the display box, and RootSmallDisplay, which builds the lines
 * of the small box, either in blocks of query items or in runs of equal letters.
 */
#include "roots/root_hit_display.h"

#include "counting/number_text.h"
#include "roots/root_modes.h"
#include "roots/root_query.h"

#include <algorithm>

namespace mizwar {

std::vector<RootHitMark> ParseRootHits(std::u16string_view hits) {
    std::vector<RootHitMark> marks;
    std::size_t i = 0;
    while (i < hits.size()) {
        std::size_t end = i;
        long long n = 0;
        while (end < hits.size() && hits[end] >= u'0' && hits[end] <= u'9') {
            // Digits past the cap are still consumed but no longer added, so a very long index
            // stays within int.
            if (n < 100'000'000)
                n = n * 10 + (hits[end] - u'0');
            ++end;
        }
        // Reading ends at a run without digits, at digits that end the text, or at digits followed
        // by anything but a lowercase letter; the marks read so far are kept. Example: "3a5b12"
        // gives 3a and 5b.
        if (end == i || end >= hits.size() || hits[end] < u'a' || hits[end] > u'z')
            break;
        marks.push_back({static_cast<int>(n), hits[end]});
        i = end + 1;
    }
    return marks;
}

std::vector<HitRange> TextWordSpans(std::u16string_view text) {
    std::vector<HitRange> spans;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == u' ')
            ++i;
        std::size_t end = i;
        while (end < text.size() && text[end] != u' ')
            ++end;
        if (end == i)
            break;
        // Example: in "بسم ١ الله" the token "١" is skipped, so "الله" is word 1.
        const bool number = std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i),
                                        text.begin() + static_cast<std::ptrdiff_t>(end),
                                        [](char16_t c) { return c >= 0x0660 && c <= 0x0669; });
        if (!number)
            spans.push_back({static_cast<int>(i), static_cast<int>(end - i)});
        i = end;
    }
    return spans;
}

std::vector<RootColouredRange> RootColouredWords(std::u16string_view displayText,
                                                 std::u16string_view hits) {
    const std::vector<HitRange> words = TextWordSpans(displayText);
    std::vector<RootColouredRange> out;
    std::vector<char> seen(words.size());
    for (const RootHitMark& m : ParseRootHits(hits)) {
        if (m.word < 0 || static_cast<std::size_t>(m.word) >= words.size() ||
            seen[static_cast<std::size_t>(m.word)])
            continue;
        seen[static_cast<std::size_t>(m.word)] = 1;
        out.push_back({words[static_cast<std::size_t>(m.word)], m.letter});
    }
    // Marks may name words in any order; sorting by offset puts the ranges in text order.
    std::sort(out.begin(), out.end(), [](const RootColouredRange& a, const RootColouredRange& b) {
        return a.range.offset < b.range.offset;
    });
    return out;
}

std::vector<ColouredLine> RootSmallDisplay(std::u16string_view displayText,
                                           std::u16string_view hits, int mode,
                                           const RootQuery& query, std::u16string_view letters) {
    const std::vector<HitRange> words = TextWordSpans(displayText);
    const auto wordText = [&](int w) {
        if (w < 0 || static_cast<std::size_t>(w) >= words.size())
            return std::u16string();
        const HitRange& r = words[static_cast<std::size_t>(w)];
        return std::u16string(displayText.substr(static_cast<std::size_t>(r.offset),
                                                 static_cast<std::size_t>(r.length)));
    };
    const std::vector<RootHitMark> marks = ParseRootHits(hits);
    std::vector<ColouredLine> lines;
    if (isRootBlockMode(mode)) {
        // The step is the number of query items, at least 1 so the loop always advances. Example:
        // 2 items and 5 marks give lines for marks 0-1, 2-3 and 4.
        const std::size_t n = std::max<std::size_t>(query.items.size(), 1);
        for (std::size_t b = 0; b < marks.size(); b += n) {
            ColouredLine line{{u"- ", 0}};
            for (std::size_t k = b; k < std::min(b + n, marks.size()); ++k)
                line.push_back({wordText(marks[k].word) + u" ", marks[k].letter});
            lines.push_back(std::move(line));
        }
        return lines;
    }
    std::size_t distinctItems = 0;
    {
        std::vector<std::u16string> seen;
        for (const RootItem& i : query.items)
            if (std::find(seen.begin(), seen.end(), i.spelt) == seen.end())
                seen.push_back(i.spelt);
        distinctItems = seen.size();
    }
    const auto itemOf = [&](char16_t letter) -> std::u16string {
        if (distinctItems > 15)
            return u"عدد الكلمات";
        const std::size_t k = letters.find(letter);
        // The letter's position in letters is the item's index; a letter that is not found gives
        // npos and so an empty item name.
        return k < query.items.size() ? query.items[k].spelt : std::u16string();
    };
    for (std::size_t i = 0; i < marks.size();) {
        std::size_t end = i;
        // Only adjacent marks with the same letter are grouped, so a letter that comes back after
        // another starts a new group with its own count.
        while (end < marks.size() && marks[end].letter == marks[i].letter)
            ++end;
        lines.push_back({{u"-- " + itemOf(marks[i].letter) + u" " +
                              DecimalText(static_cast<std::int64_t>(end - i)),
                          0}});
        for (std::size_t k = i; k < end; ++k)
            lines.push_back({{wordText(marks[k].word), marks[k].letter}});
        i = end;
    }
    return lines;
}

} // namespace mizwar
