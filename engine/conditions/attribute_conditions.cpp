/*
 * Works out the numbers a condition can test for one item and decides whether a list of conditions
 * holds for it. EvaluateConditions makes one ItemQuantities per item, which asks ConditionQuantity
 * for each key once and keeps the answer; it resolves counts taken from the end against the item's
 * totals before comparing. The remaining functions split a text into the words and letters that
 * conditions are applied to.
 */
#include "conditions/attribute_conditions.h"

#include "counting/letter_classes.h"
#include "counting/prime_factorisation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace mizwar {

namespace {
// A number counted from the end becomes a place from the start of the chosen total. With a total
// of 10, fromEnd 1 gives 10 and fromEnd 3 gives 8; a fromEnd past the total gives 0, never a
// negative number.
double resolve(const ConditionNumber& n, RelativeBase base, const RelativeTotals& totals) {
    if (n.fromEnd == 0)
        return n.value;
    const std::int64_t t = base == RelativeBase::Text    ? totals.text
                           : base == RelativeBase::Surah ? totals.surah
                                                         : totals.row;
    return static_cast<double>(std::max<std::int64_t>(0, t - n.fromEnd + 1));
}

double readDecimal(std::u16string_view cell) {
    const auto n = ParseConditionNumber(cell, false);
    return n ? n->value : 0;
}

bool compare(ConditionOp op, double q, double v) {
    switch (op) {
    case ConditionOp::Equal:
        return q == v;
    case ConditionOp::NotEqual:
        return q != v;
    case ConditionOp::Greater:
        return q > v;
    case ConditionOp::GreaterEqual:
        return q >= v;
    case ConditionOp::Less:
        return q < v;
    case ConditionOp::LessEqual:
        return q <= v;
    case ConditionOp::Divisible:
    case ConditionOp::NotDivisible: {
        // Both sides are cut to whole numbers first, so 12.7 against 5 tests 12 % 5. A divisor of
        // zero makes both Divisible and NotDivisible false.
        const auto d = static_cast<std::int64_t>(v);
        if (d == 0)
            return false;
        const bool divides = static_cast<std::int64_t>(q) % d == 0;
        return op == ConditionOp::Divisible ? divides : !divides;
    }
    case ConditionOp::Prime:
        return IsPrime(static_cast<std::int64_t>(q));
    case ConditionOp::NotPrime:
        return !IsPrime(static_cast<std::int64_t>(q));
    }
    return false;
}

} // namespace

std::optional<double> ConditionQuantity(char16_t key, const ConditionContext& x,
                                        const ConditionItem& item) {
    const CountingOptions& o = x.counting;
    const std::u16string_view t = item.text;
    const RunningCountTable& running = x.corpus.RunningCounts();
    const bool letters = x.scope == ConditionScope::Letters;
    const auto d = [](std::int64_t v) { return static_cast<double>(v); };
    switch (key) {
    case u':':
        return d(CountDottedLetters(t, o));
    case u'|':
        return d(CountUndottedLetters(t, o));
    // The place in the whole corpus is the running total at index number − 2 (for number 3, entry
    // 1) plus the position in the item. Number 1, or a number past the table, adds nothing. The
    // scope picks letters or words.
    case u'آ': {
        std::int64_t before = 0;
        if (x.surahMode) {
            if (item.number >= 2 &&
                static_cast<std::size_t>(item.number - 2) < running.surahs.size()) {
                const auto& s = running.surahs[static_cast<std::size_t>(item.number - 2)];
                before = letters ? s.lettersUpTo : s.wordsUpTo;
            }
        } else if (item.number >= 2 &&
                   static_cast<std::size_t>(item.number - 2) < running.verses.size()) {
            const auto& v = running.verses[static_cast<std::size_t>(item.number - 2)];
            before = letters ? v.lettersUpTo : v.wordsUpTo;
        }
        return d(before + item.position);
    }
    // In verse mode this is the count before the verse within its surah, taken from entry number −
    // 1, plus the position.
    case u'ا': {
        if (x.surahMode)
            return d(item.position);
        std::int64_t before = 0;
        if (item.number >= 1 && static_cast<std::size_t>(item.number - 1) < running.verses.size()) {
            const auto& v = running.verses[static_cast<std::size_t>(item.number - 1)];
            before = letters ? v.lettersInSurahBefore : v.wordsInSurahBefore;
        }
        return d(before + item.position);
    }
    // Otherwise words are given as a percentage of the column measure, rounded to five decimals: 3
    // words over 7 gives 42.857142… and so 42.85714. A measure of 0 makes the key unreadable
    // instead of dividing.
    case u'ئ': {
        if (x.tableRows)
            return readDecimal(item.percentageCell);
        if (!x.wordsToMeasureRatio)
            return 0.0;
        const std::int64_t measure = ColumnMeasure(t, o, x.codeValue);
        if (measure == 0)
            return std::nullopt;
        const double ratio = d(CountWords(t)) * 100.0 / d(measure);
        return std::round(ratio * 100000.0) / 100000.0;
    }
    case u'ب':
        return d(CountDistinctLetters(t, o));
    case u'ت':
        if (!x.repetitionShown)
            return std::nullopt;
        return d(item.repetition);
    case u'ج':
        return d(CountChosenLetters(t, o.chosenLetters, o));
    case u'ح':
        return d(CountLetters(t, o));
    case u'ر':
        return d(CountDiacritics(t, o));
    case u'ز':
        if (!x.surahMode)
            return std::nullopt;
        return d(CorpusTables::RevelationOrder(item.number));
    case u'س':
        return d(x.surahMode ? item.number : CorpusTables::SurahOf(item.number));
    case u'ش':
        return d(CountSunLetters(t));
    case u'ص':
        return d(item.number);
    case u'ط':
        return d(CountLuminousLetters(t).count);
    case u'ع':
        return d(item.position);
    case u'ف':
        return d(x.codeValue ? x.codeValue(t) : 0);
    case u'ق':
        return d(CountMoonLetters(t, o));
    case u'ك':
        return d(CountWords(t));
    case u'ل':
        return d(item.row);
    case u'ن':
        return d(CountDots(t, o));
    case u'ي':
        return d(x.surahMode ? CorpusTables::VerseCount(item.number)
                             : CorpusTables::VerseInSurah(item.number));
    // 'م' is 1 when the place character is u'1', and 'د' is 1 when it is u'2'; any other place
    // gives 0.
    case u'م':
    case u'د': {
        const char16_t place = CorpusTables::RevelationPlace(
            item.number, x.surahMode ? RevelationUnit::Surah : RevelationUnit::Verse);
        return place == (key == u'م' ? u'1' : u'2') ? 1.0 : 0.0;
    }
    default:
        return std::nullopt;
    }
}

namespace {

// Every key a quantity is asked for by.
constexpr std::u16string_view kQuantityKeys = u":|آائبتجحرزسشصطعفقكلنيمد";

// The keys' slots among the Arabic letters U+0620..U+065F, by a table, so that a condition finds
// its key's quantity without a search: -1 for a character that is no key.
constexpr char16_t kArabicFirst = u'\u0620';
// The table covers U+0620..U+065F and is filled at compile time. For example, 'آ' (U+0622) stands
// at index 2 of kQuantityKeys, so slots[2] is 2.
constexpr std::size_t kArabicCount = 0x40;
constexpr std::array<std::int8_t, kArabicCount> kArabicSlots = [] {
    std::array<std::int8_t, kArabicCount> slots{};
    slots.fill(-1);
    for (std::size_t k = 0; k < kQuantityKeys.size(); ++k) {
        const char16_t c = kQuantityKeys[k];
        if (c >= kArabicFirst && c < kArabicFirst + kArabicCount)
            slots[c - kArabicFirst] = static_cast<std::int8_t>(k);
    }
    return slots;
}();

// ':' and '|' lie outside the table and take slots 0 and 1, their places in kQuantityKeys; any
// other character without a slot gives -1.
int quantitySlot(char16_t key) {
    if (key == u':')
        return 0;
    if (key == u'|')
        return 1;
    if (key >= kArabicFirst && key < kArabicFirst + kArabicCount)
        return kArabicSlots[key - kArabicFirst];
    return -1;
}

// The quantities of one item, each worked out when a condition first asks for it.
class ItemQuantities {
public:
    ItemQuantities(const ConditionContext& x, const ConditionItem& item) : x_(x), item_(item) {}

    // The quantity of `key` in `value`; false when the key cannot be read for the item.
    bool of(char16_t key, double& value) {
        // A key with no slot is asked for each time and not kept. ConditionQuantity knows only the
        // keys of kQuantityKeys, so such a key comes back unreadable with the value 0.
        const int slot = quantitySlot(key);
        if (slot < 0) {
            const std::optional<double> q = ConditionQuantity(key, x_, item_);
            value = q.value_or(0);
            return q.has_value();
        }
        const std::uint32_t bit = std::uint32_t{1} << slot;
        // The bit is set even when the key is unreadable, so a failing key is worked out once and
        // then reads as 0 and missing.
        if ((known_ & bit) == 0) {
            const std::optional<double> q = ConditionQuantity(key, x_, item_);
            known_ |= bit;
            values_[static_cast<std::size_t>(slot)] = q.value_or(0);
            if (!q)
                missing_ |= bit;
        }
        value = values_[static_cast<std::size_t>(slot)];
        return (missing_ & bit) == 0;
    }

private:
    static_assert(kQuantityKeys.size() <= 32);
    const ConditionContext& x_;
    const ConditionItem& item_;
    std::uint32_t known_ = 0;   // slots worked out
    std::uint32_t missing_ = 0; // slots whose key cannot be read for the item
    std::array<double, kQuantityKeys.size()> values_{};
};

} // namespace

bool EvaluateConditions(const ConditionList& list, const ConditionContext& x,
                        const ConditionItem& item) {
    // Repetition without the repetition shown, or revelation order outside surah mode, fails the
    // whole list at once. This happens whether all or any must hold, and before the quantity is
    // read.
    const auto endsEvaluation = [&](char16_t key) {
        return (key == u'ت' && !x.repetitionShown) || (key == u'ز' && !x.surahMode);
    };
    ItemQuantities quantities(x, item);
    for (const Condition& c : list.conditions) {
        if (endsEvaluation(c.key) || endsEvaluation(c.valueKey))
            return false;
        bool holds = false;
        double q = 0;
        if (quantities.of(c.key, q)) {
            if (c.listForm) {
                bool match = false;
                // Ranges are inclusive and may be written either way round, so 5..2 matches 3;
                // excluded turns a match into a failure.
                for (const auto& [a, b] : c.ranges) {
                    const double lo = resolve(a, c.base, item.totals);
                    const double hi = resolve(b, c.base, item.totals);
                    if (q >= std::min(lo, hi) && q <= std::max(lo, hi)) {
                        match = true;
                        break;
                    }
                }
                holds = c.excluded ? !match : match;
            } else {
                double v = 0;
                // The quantity is compared with another key's quantity when valueKey is set,
                // otherwise with the fixed value resolved against the totals. An unreadable other
                // key makes the condition false.
                const bool readable = c.valueKey != 0
                                          ? quantities.of(c.valueKey, v)
                                          : (v = resolve(c.value, c.base, item.totals), true);
                holds = readable && compare(c.op, q, v);
            }
        }
        // All-must-hold stops at the first failing condition, and any-may-hold stops at the first
        // holding one.
        if (x.allMustHold && !holds)
            return false;
        if (!x.allMustHold && holds)
            return true;
    }
    // The loop ends here when every condition held or none did. An empty list holds only when all
    // must hold.
    return x.allMustHold;
}

// Words are maximal runs of letters, Marks9 marks and '/', returned as offset and length. Runs of
// 3 and 2 such characters split by one space give (0,3) and (4,2).
std::vector<std::pair<std::size_t, std::size_t>> ConditionWords(std::u16string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> words;
    std::size_t i = 0;
    const auto inWord = [](char16_t c) { return LetterChar(c) || InSet(Marks9, c) || c == u'/'; };
    while (i < text.size()) {
        if (!inWord(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && inWord(text[i]))
            ++i;
        words.emplace_back(start, i - start);
    }
    return words;
}

std::vector<ConditionWordItem> ConditionWordItems(const CorpusStore& corpus, bool rootState,
                                                  bool verses, int number,
                                                  std::u16string_view text) {
    std::vector<ConditionWordItem> items;
    if (!rootState) {
        for (const auto& [offset, length] : ConditionWords(text))
            items.push_back({text.substr(offset, length), offset, length});
        return items;
    }
    // In root state the corpus's word entries replace the text, which is then ignored: those of
    // the one verse, or of every verse of the surah in order. A surah number outside
    // 1..kSurahTotal gives no items, and each item's offset is its entry index with length 0.
    std::vector<std::u16string_view> entries;
    if (verses) {
        corpus.appendWordEntriesOfVerse(true, number, entries);
    } else if (number >= 1 && number <= kSurahTotal) {
        for (VerseNo v = CorpusTables::FirstVerseOf(number);
             v < CorpusTables::FirstVerseOf(number) + CorpusTables::VerseCount(number); ++v)
            corpus.appendWordEntriesOfVerse(true, v, entries);
    }
    items.reserve(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k)
        items.push_back({entries[k], k, 0});
    return items;
}

std::vector<std::pair<std::size_t, char16_t>> ConditionLetters(std::u16string_view text,
                                                               const CountingOptions& counting) {
    std::vector<std::pair<std::size_t, char16_t>> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (!LetterChar(c) || c == kSmallYeh)
            continue;
        // The key is asked from the index just after the letter. Characters with no key or with an
        // uncounted nabra are left out.
        const char16_t key = LetterKey(text, i + 1, counting);
        if (key == kNoLetterKey || key == kUncountedNabraKey)
            continue;
        out.emplace_back(i, key);
    }
    return out;
}

} // namespace mizwar
