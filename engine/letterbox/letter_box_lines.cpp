/*
 * Builds the letter box lines from a letter frequency table and reads parts of them back.
 * entryBlock finds the entries by the two separator prefixes. reverseEntries, entryCharacters and
 * the chart all rely on entryBlock, so the two separators must keep their distinct starts.
 */
#include "letterbox/letter_box_lines.h"

#include "counting/counting_primitives.h"
#include "counting/letter_classes.h"
#include "counting/letter_frequency_table.h"
#include "counting/number_text.h"
#include "table/locale_order.h"

#include <algorithm>

namespace mizwar {

namespace {

// The first separator begins with "---" and the entry separator with " ---"; entryBlock tells them
// apart by that leading space.
constexpr std::u16string_view kSeparator = u"----------------";
constexpr std::u16string_view kEntrySeparator = u" ----------------";

struct Entry {
    std::int64_t count;
    std::u16string name; // the letter, or the mark's name
};

// Pads with zeros on the left up to the width and never truncates: 7 at width 3 gives "007", and
// 1234 at width 3 stays "1234".
std::u16string padded(std::int64_t count, int width) {
    std::u16string digits = DecimalText(count);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), u'0');
    return digits;
}

void order(std::vector<Entry>& entries, LetterOrder how) {
    switch (how) {
    case LetterOrder::FirstAppearance:
        return;
    case LetterOrder::Ascending:
    case LetterOrder::Descending:
        // As numbers, so that a count wider than the padding still sorts in its place.
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            // Equal counts fall back to the name in code-point order, so the result does not
            // depend on the table's order.
            return a.count != b.count ? a.count < b.count : a.name < b.name;
        });
        // Descending is ascending reversed as a whole, so ties come out in reverse code-point
        // order too.
        if (how == LetterOrder::Descending)
            std::reverse(entries.begin(), entries.end());
        return;
    case LetterOrder::Alphabetical:
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            const int c = localeCompare(a.name, b.name);
            return c != 0 ? c < 0 : a.name < b.name;
        });
        return;
    }
}

bool startsWith(std::u16string_view s, std::u16string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

} // namespace

std::u16string LetterBoxAlphabet(const CountingOptions& options) {
    if (options.marksInLetterBox) {
        std::u16string marks(Marks8);
        if (options.daggerAlefIsMark)
            marks += kDaggerAlef;
        return marks;
    }
    if (options.alphabetMode == AlphabetMode::AllSeparated)
        return std::u16string(RenderingAlphabet(options.rendering));
    return LetterListAlphabet(options, {});
}

LetterBoxLines BuildLetterBoxLines(std::u16string_view text, const CountingOptions& options,
                                   LetterOrder how, int width) {
    if (text.empty())
        return {};
    return FilledLetterBoxLines(text, options, how, width);
}

LetterBoxLines FilledLetterBoxLines(std::u16string_view text, const CountingOptions& options,
                                    LetterOrder how, int width) {
    const bool marks = options.marksInLetterBox;
    const std::u16string alphabet = LetterBoxAlphabet(options);
    const LetterFrequencyTable table = LetterFrequencyTable::build(text, options);

    std::vector<Entry> entries;
    std::int64_t total = 0;
    for (const LetterFrequencyTable::Entry& e : table.entries()) {
        // Keys outside the box's alphabet are dropped and are not added to the total, which is
        // printed only in marks mode.
        if (!InSet(alphabet, e.key))
            continue;
        entries.push_back(
            {e.count, marks ? std::u16string(DiacriticName(e.key)) : std::u16string(1, e.key)});
        total += e.count;
    }
    order(entries, how);

    LetterBoxLines lines;
    lines.reserve(entries.size() + alphabet.size() + 6);
    const auto q = static_cast<std::int64_t>(entries.size());
    lines.push_back((marks ? u"الحركات " : u"الحروف ") + DecimalText(q));
    if (marks)
        lines.push_back(u"المجموع " + DecimalText(total));
    lines.emplace_back(kSeparator);
    for (const Entry& e : entries)
        lines.push_back(u" " + padded(e.count, width) + u" = " + e.name);
    lines.emplace_back(kEntrySeparator);
    // The absent count is known only after the loop below, so a placeholder line is kept here and
    // filled in at the end.
    const std::size_t absentLine = lines.size();
    lines.emplace_back();
    lines.emplace_back(kEntrySeparator);
    std::int64_t absent = 0;
    for (char16_t member : alphabet) {
        // Absent members follow alphabet order, whatever order was chosen for the entries.
        if (table.countOf(member) > 0)
            continue;
        ++absent;
        lines.push_back(
            u"0 = " + (marks ? std::u16string(DiacriticName(member)) : std::u16string(1, member)));
    }
    lines[absentLine] = (marks ? u"حركات لم تذكر " : u"حروف لم تذكر ") + DecimalText(absent);
    return lines;
}

// Scans once: first is the first line starting with "---" and last is the first starting with "
// ---". The leading space keeps the entry separator from being taken as first.
std::pair<std::size_t, std::size_t> entryBlock(const LetterBoxLines& lines) {
    std::size_t first = lines.size(), last = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (first == lines.size() && startsWith(lines[i], u"---"))
            first = i;
        else if (last == lines.size() && startsWith(lines[i], u" ---"))
            last = i;
    }
    // Without a " ---" line, or with it before the first separator, there is no block. For a
    // letters box with 3 entries, first is 1 and last is 5, giving the block [2, 5).
    if (first >= last || last == lines.size())
        return {0, 0};
    return {first + 1, last};
}

std::u16string_view entryName(std::u16string_view line) {
    const auto at = line.find(u" = ");
    // at + 3 skips the three characters of " = "; a line without it gives an empty name.
    return at == std::u16string_view::npos ? std::u16string_view{} : line.substr(at + 3);
}

void reverseEntries(LetterBoxLines& lines) {
    const auto [first, last] = entryBlock(lines);
    std::reverse(lines.begin() + static_cast<std::ptrdiff_t>(first),
                 lines.begin() + static_cast<std::ptrdiff_t>(last));
}

std::u16string entryCharacters(const LetterBoxLines& lines, bool marksMode) {
    const auto [first, last] = entryBlock(lines);
    return entryCharactersOf(std::span<const std::u16string>(lines).subspan(first, last - first),
                             marksMode);
}

std::u16string entryCharactersOf(std::span<const std::u16string> entries, bool marksMode) {
    std::u16string out;
    for (const std::u16string& line : entries) {
        if (marksMode) {
            // Mark names are compared with their spaces removed. A name DiacriticFromName does not
            // know comes back as '0' and adds nothing.
            std::u16string name(entryName(line));
            std::erase(name, u' ');
            const char16_t mark = DiacriticFromName(name);
            if (mark != u'0')
                out += mark;
            continue;
        }
        // Letters mode takes every character of the whole line that LetterChar accepts, not just
        // the part after " = ".
        for (char16_t c : line)
            if (LetterChar(c))
                out += c;
    }
    return out;
}

} // namespace mizwar
