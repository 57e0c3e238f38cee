/*
 * Rewrites lines of the text: drops the space after a lone conjunction waw, folds the Uthmani text
 * to its skeleton, drops the marks of Marks9, and counts words. Each transform has a one-line form
 * and a list form that applies it to each line in order, keeping the line count. The waw test
 * reads letters and Marks9 from the letter classes.
 */
#include "corpus/line_transforms.h"

#include "counting/letter_classes.h"

namespace mizwar {

namespace {

// True when the character at `i` (0-based; before the start counts as a line break) ends no
// word: it is neither a letter nor one of Marks9.
bool wordBoundaryAt(std::u16string_view line, std::ptrdiff_t i) {
    if (i < 0)
        return true;
    const char16_t c = line[static_cast<std::size_t>(i)];
    return !LetterChar(c) && !InSet(Marks9, c);
}

// Negative indexes answer false, so the rules can look three or four places back near the line
// start without reading before it.
bool at(std::u16string_view line, std::ptrdiff_t i, char16_t c) {
    return i >= 0 && line[static_cast<std::size_t>(i)] == c;
}

} // namespace

std::u16string mergeWawLine(std::u16string_view line, WawScript script) {
    std::u16string out;
    out.reserve(line.size());
    for (std::size_t k = 0; k < line.size(); ++k) {
        const char16_t c = line[k];
        // The rules read the input line, not out, so a space already dropped still counts as a
        // boundary: in "وَ وَ قَالَ" both spaces go, giving "وَوَقَالَ".
        if (c == u' ') {
            const auto i = static_cast<std::ptrdiff_t>(k);
            // Rule 1: "وَ" alone before the space.
            const bool plainWaw =
                at(line, i - 1, kFatha) && at(line, i - 2, kWaw) && wordBoundaryAt(line, i - 3);
            // Rule 2 (Uthmani only): "وَّ" alone before the space.
            const bool shaddaWaw = script == WawScript::Uthmani && at(line, i - 1, kFatha) &&
                                   at(line, i - 2, kShadda) && at(line, i - 3, kWaw) &&
                                   wordBoundaryAt(line, i - 4);
            // Worked: in "وَ كَانَ" the space at index 2 has fatha at 1, waw at 0 and the line
            // start before, so it is dropped; in "هُوَ كَانَ" the waw follows damma, so the space
            // stays.
            if (plainWaw || shaddaWaw)
                continue;
        }
        out.push_back(c);
    }
    return out;
}

std::vector<std::u16string> MergeWaw(const std::vector<std::u16string>& lines, WawScript script) {
    std::vector<std::u16string> out;
    out.reserve(lines.size());
    for (const auto& line : lines)
        out.push_back(mergeWawLine(line, script));
    return out;
}

std::u16string skeletonFold(std::u16string_view line) {
    std::u16string out;
    out.reserve(line.size());
    for (const char16_t c : line) {
        // Stripping is tested first, so a character of SkeletonStripSet is dropped even where the
        // switch would map it.
        if (InSet(SkeletonStripSet, c))
            continue;
        switch (c) {
        case kAlefHamzaAbove:
        case kAlefHamzaBelow:
        case kAlefWasla:
            out.push_back(kAlef);
            break;
        case kWawHamza:
            out.push_back(kWaw);
            break;
        case kYaaHamza:
        case kAlefMaqsura:
            out.push_back(kYaa);
            break;
        case kTaaMarbuta:
            out.push_back(kHaa);
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

std::vector<std::u16string> skeletonFold(const std::vector<std::u16string>& lines) {
    std::vector<std::u16string> out;
    out.reserve(lines.size());
    for (const auto& line : lines)
        out.push_back(skeletonFold(line));
    return out;
}

std::u16string StripMarks(std::u16string_view line) {
    std::u16string out;
    out.reserve(line.size());
    for (const char16_t c : line)
        if (!InSet(Marks9, c))
            out.push_back(c);
    return out;
}

std::vector<std::u16string> StripMarks(const std::vector<std::u16string>& lines) {
    std::vector<std::u16string> out;
    out.reserve(lines.size());
    for (const auto& line : lines)
        out.push_back(StripMarks(line));
    return out;
}

int wordsOfLine(std::u16string_view line) {
    int words = 0;
    bool inWord = false;
    for (const char16_t c : line) {
        const bool space = c == u' ';
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
    return words;
}

} // namespace mizwar
