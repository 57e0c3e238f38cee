/*
 * Builds the sorting window's two letter boxes and answers clicks, typed letters and highlights on
 * them. SortingBoxLines tallies the letter keys (or marks) of weighted texts into one entry per
 * key and may order them by count. It then writes the three head lines and one "count = letter"
 * line per entry. fillAll and fillSelected feed it the table's rows and keep the results in all_
 * and selected_. The readers below (entryKey, sortingBoxCount, lineOfTypedCharacter, letterHits)
 * parse those lines back, so they depend on the head-line count and the " = " layout written here.
 * click reads an entry's count and, with summing on, adds it to sum_ and sumLetters_ until
 * setSumming or resetSum starts over.
 */
#include "sorting/sorting_letter_boxes.h"

#include "counting/counting_primitives.h"
#include "counting/letter_classes.h"
#include "counting/number_text.h"

#include <algorithm>

namespace mizwar {

namespace {

constexpr std::u16string_view kHeadSeparator = u"-----------------";
// Between the sum and the letters summed on the bar.
constexpr std::u16string_view kSumGap = u"             ";

struct Tally {
    char16_t key;
    std::int64_t count;
};

// Zero-pads only when `pad` is set and the count has fewer than five digits, e.g. 42 becomes
// "00042"; longer counts are left as they are.
std::u16string padded(std::int64_t count, bool pad) {
    std::u16string digits = DecimalText(count);
    if (pad && digits.size() < 5)
        digits.insert(0, 5 - digits.size(), u'0');
    return digits;
}

// The key of line `index`: its letter, or in marks mode its mark; 0 for a line without one.
char16_t entryKey(const LetterBoxLines& lines, std::size_t index, bool marksMode) {
    // Head lines and indexes past the end carry no key.
    if (index < kSortingBoxHeadLines || index >= lines.size())
        return 0;
    const std::u16string_view name = entryName(lines[index]);
    // In marks mode an entry line shows the mark's name; its spaces are dropped before
    // DiacriticFromName, and a result of u'0' is taken as no mark.
    if (marksMode) {
        std::u16string compact(name);
        std::erase(compact, u' ');
        const char16_t mark = DiacriticFromName(compact);
        return mark == u'0' ? 0 : mark;
    }
    // In letters mode only a one-character name is a key.
    return name.size() == 1 ? name[0] : 0;
}

} // namespace

LetterBoxLines SortingBoxLines(std::span<const WeightedText> texts, const CountingOptions& options,
                               LetterOrder order, bool pad) {
    const bool marks = options.marksInLetterBox;
    const std::u16string alphabet = LetterBoxAlphabet(options);
    std::vector<Tally> tallies;
    // Where each key of the Arabic block stands in `tallies`; other keys are searched (the
    // alphabets hold only a few of them).
    std::vector<std::int32_t> arabic(256, -1);
    // Characters outside the alphabet are dropped. A new key is appended at the end, so `tallies`
    // keeps the order of first appearance until the count sort below.
    const auto add = [&](char16_t key, std::int64_t weight) {
        if (!InSet(alphabet, key))
            return;
        // Keys in U+0600..U+06FF are found through `arabic` in one step, e.g. U+0628 uses slot
        // 0x28; any other key is searched linearly.
        if (key >= 0x0600 && key < 0x0700) {
            std::int32_t& at = arabic[key - 0x0600u];
            if (at < 0) {
                at = static_cast<std::int32_t>(tallies.size());
                tallies.push_back({key, 0});
            }
            tallies[static_cast<std::size_t>(at)].count += weight;
            return;
        }
        auto it = std::find_if(tallies.begin(), tallies.end(),
                               [&](const Tally& t) { return t.key == key; });
        if (it == tallies.end())
            it = tallies.insert(tallies.end(), {key, 0});
        it->count += weight;
    };
    const LetterKeyTable keys(options);
    for (const WeightedText& t : texts) {
        // A text with weight 0 or less adds nothing.
        if (t.weight <= 0)
            continue;
        for (std::size_t i = 0; i < t.text.size(); ++i)
            add(marks ? t.text[i] : keys.at(t.text, i), t.weight);
    }

    std::int64_t total = 0;
    bool repeats = false;
    // The total sums the weighted counts; `repeats` is set if any count exceeds 1.
    for (const Tally& t : tallies) {
        total += t.count;
        repeats = repeats || t.count > 1;
    }
    // When every count is 1, no sort is done, so the entries keep their order of first appearance
    // rather than falling into letter order.
    if (repeats && (order == LetterOrder::Ascending || order == LetterOrder::Descending)) {
        // As numbers, so that plain counts of different widths stand in their order too.
        std::stable_sort(tallies.begin(), tallies.end(), [](const Tally& a, const Tally& b) {
            // Ties go by key ascending. Descending reverses the whole list, so ties come out
            // largest key first, e.g. {ب:3, ا:3, ت:5} gives ا ب ت ascending and ت ب ا descending.
            return a.count != b.count ? a.count < b.count : a.key < b.key;
        });
        if (order == LetterOrder::Descending)
            std::reverse(tallies.begin(), tallies.end());
    }

    LetterBoxLines lines;
    lines.reserve(tallies.size() + kSortingBoxHeadLines);
    // Empty tallies still give the three head lines, with 0 as both the distinct count and the
    // total.
    lines.push_back((marks ? u"الحركات " : u"الحروف ") +
                    DecimalText(static_cast<std::int64_t>(tallies.size())));
    lines.push_back(u"المجموع " + DecimalText(total));
    lines.emplace_back(kHeadSeparator);
    for (const Tally& t : tallies)
        lines.push_back(padded(t.count, pad) + u" = " +
                        (marks ? std::u16string(DiacriticName(t.key)) : std::u16string(1, t.key)));
    return lines;
}

std::vector<std::u16string> SortingBoxElements(const LetterBoxLines& lines, bool marksMode) {
    std::vector<std::u16string> out;
    // A box with no entry lines yields no elements.
    if (lines.size() <= kSortingBoxHeadLines)
        return out;
    for (char16_t c : entryCharactersOf(
             std::span<const std::u16string>(lines).subspan(kSortingBoxHeadLines), marksMode))
        out.emplace_back(1, c);
    return out;
}

std::optional<std::int64_t> sortingBoxCount(const LetterBoxLines& lines, std::size_t index) {
    if (index < kSortingBoxHeadLines || index >= lines.size())
        return std::nullopt;
    const std::u16string& line = lines[index];
    const auto at = line.find(u" = ");
    if (at == std::u16string::npos)
        return std::nullopt;
    // The count is the text before the first " = " of the line.
    return DigitsToInt(std::u16string_view(line).substr(0, at));
}

bool SortingLetterBoxes::repetitionsCounted(const ElementTable& table) const {
    // A table whose shown columns stop at or before the repetition column always counts
    // repetitions.
    return countRepetitions_ || table.columnsShown <= element_col::Repetition;
}

void SortingLetterBoxes::fillAll(const ElementTable& table, const CountingOptions& options,
                                 LetterOrder order) {
    const bool withRepetitions = repetitionsCounted(table);
    std::vector<WeightedText> texts;
    texts.reserve(table.rows.size());
    for (const ElementRow& row : table.rows)
        texts.push_back({row.element, withRepetitions ? row.repetition : 1});
    all_ = table.empty() ? LetterBoxLines{}
                         : SortingBoxLines(texts, options, order, table.rows.size() > 1);
}

void SortingLetterBoxes::fillSelected(const ElementTable& table, int first, int last,
                                      const CountingOptions& options, LetterOrder order) {
    // A negative, reversed or out-of-range choice clears the selection box instead of filling it.
    if (first < 0 || last < first || last >= table.rowCount()) {
        selected_.clear();
        return;
    }
    std::vector<WeightedText> texts;
    for (int r = first; r <= last; ++r)
        texts.push_back({table.rows[static_cast<std::size_t>(r)].element, 1});
    selected_ = SortingBoxLines(texts, options, order, last > first);
}

void SortingLetterBoxes::clear() {
    all_.clear();
    selected_.clear();
}

SortingLetterBoxMenu SortingLetterBoxes::menuState(const ElementTable& table,
                                                   const CountingOptions& options) const {
    SortingLetterBoxMenu m;
    m.repetitionsCaption = std::u16string(u"إحصاء ") +
                           (options.marksInLetterBox ? u"حركات" : u"حروف") + u" العناصر بتكراراتها";
    const bool repetitionShown = table.columnsShown > element_col::Repetition;
    // Enabled only when the box of all elements has been filled (more than two lines) and the
    // repetition column is shown.
    m.repetitionsEnabled = all_.size() > 2 && repetitionShown;
    m.repetitionsChecked = repetitionsCounted(table);
    m.sumChecked = summing_;
    return m;
}

std::optional<std::u16string> SortingLetterBoxes::click(Box box, std::size_t index) {
    const LetterBoxLines& l = lines(box);
    const auto count = sortingBoxCount(l, index);
    if (!count)
        return std::nullopt;
    // Only clicks on the box of all elements join the sum. E.g. clicks on entries 12 and 5 give
    // sum 17, and sumLetters_ grows by a space and the entry name each time.
    if (summing_ && box == Box::All) {
        sum_ += *count;
        sumLetters_ += u" ";
        sumLetters_ += entryName(l[index]);
        return PrimeFactorString(sum_) + u"  =  " + DecimalText(sum_) + std::u16string(kSumGap) +
               sumLetters_;
    }
    // Without summing, or in the selection box, the bar shows just this entry's count and its
    // prime factors.
    return PrimeFactorString(*count) + u"  =  " + DecimalText(*count);
}

void SortingLetterBoxes::setSumming(bool on) {
    // Switching either way zeroes the sum and its letters.
    summing_ = on;
    sum_ = 0;
    sumLetters_.clear();
}

std::u16string SortingLetterBoxes::resetSum(std::u16string_view savedBar) {
    sum_ = 0;
    sumLetters_.clear();
    // The caller puts the returned saved text back on the bar.
    return std::u16string(savedBar);
}

std::optional<std::size_t> SortingLetterBoxes::lineOfTypedCharacter(Box box, char16_t c) const {
    const LetterBoxLines& l = lines(box);
    // The scan starts at the separator line and returns the first line holding both "=" and the
    // character.
    for (std::size_t i = 2; i < l.size(); ++i)
        if (l[i].find(u'=') != std::u16string::npos && l[i].find(c) != std::u16string::npos)
            return i;
    return std::nullopt;
}

std::vector<HitRange> SortingLetterBoxes::letterHits(Box box, std::size_t index,
                                                     std::u16string_view text,
                                                     const CountingOptions& options) const {
    const bool marks = options.marksInLetterBox;
    const char16_t key = entryKey(lines(box), index, marks);
    if (key == 0)
        return {};
    std::vector<HitRange> hits;
    const LetterKeyTable keys(options);
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((marks ? text[i] : keys.at(text, i)) == key)
            hits.push_back({static_cast<int>(i), 1});
    return hits;
}

} // namespace mizwar
