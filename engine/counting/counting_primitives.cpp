/*
 * Implements the counts behind the text views: letters, distinct letters, marks, dots, dotted,
 * sun, moon and luminous letters, words, and the weighted sum of chosen letters. Most counts walk
 * the text once and test each character through small helpers: mark ranges, 64-bit masks and a dot
 * table over U+0620..U+065F, and a seen-set for distinct walks. LetterKey folds a character to the
 * key it counts under, looking at neighbours through IsNabra and FloatingHamzaCounts.
 * LetterKeyTable precomputes the context-free keys per mode and hamza option, and
 * ChosenLetterWeights turns chosen letters into per-key weights that sumIn adds along a text.
 */
#include "counting/counting_primitives.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace mizwar {

namespace {

// The character at the 1-based position q, or 0 outside the text (q may be before its start).
char16_t at(std::u16string_view text, std::ptrdiff_t q) {
    // Callers look back from a position (p - 4 and so on), so q may be zero or negative. Both read
    // as 0, which matches no character of the patterns.
    if (q < 1 || q > static_cast<std::ptrdiff_t>(text.size()))
        return 0;
    return text[static_cast<std::size_t>(q - 1)]; // 1-based position -> 0-based index
}

// Whether the characters from the 1-based position q equal `s` (characters outside the text
// compare as 0, so they never match).
bool matchesAt(std::u16string_view text, std::ptrdiff_t q, std::u16string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i)
        if (at(text, q + static_cast<std::ptrdiff_t>(i)) != s[i])
            return false;
    return true;
}

bool isMarks8(char16_t c) {
    // U+064B..U+0652 are the eight harakat from fathatan to sukun; isMarks9 adds the dagger alef
    // and isMarks10 the small yeh.
    return c >= 0x064B && c <= 0x0652;
}
bool isMarks9(char16_t c) {
    return isMarks8(c) || c == kDaggerAlef;
}
bool isMarks10(char16_t c) {
    return isMarks9(c) || c == kSmallYeh;
}

bool countsAsLetter(char16_t c) {
    // The small yeh is excluded here even where LetterChar accepts it, so every count built on
    // this test ignores it.
    return c != kSmallYeh && LetterChar(c);
}

// A class of Arabic letters as one bit per character of U+0620..U+065F, so that the counts test
// membership without scanning the class.
constexpr bool allInArabicBlock(std::u16string_view set) {
    // The static_assert below uses this so that each shift in arabicMask stays under 64: U+0660 -
    // U+0620 is 64.
    for (char16_t c : set)
        if (c < 0x0620 || c >= 0x0660)
            return false;
    return true;
}
constexpr std::uint64_t arabicMask(std::u16string_view set) {
    std::uint64_t m = 0;
    for (char16_t c : set)
        m |= std::uint64_t{1} << (c - 0x0620);
    return m;
}
constexpr bool inMask(std::uint64_t mask, char16_t c) {
    // Unsigned subtraction makes a character below U+0620 wrap to a huge k, so the single test k <
    // 64 rejects both sides of the block; a space, for example, gives false.
    const unsigned k = static_cast<unsigned>(c) - 0x0620u;
    return k < 64 && ((mask >> k) & 1u) != 0;
}
static_assert(allInArabicBlock(SunLetters) && allInArabicBlock(DottedLetters) &&
              allInArabicBlock(LuminousLetters));
constexpr std::uint64_t kSunMask = arabicMask(SunLetters);
constexpr std::uint64_t kDottedMask = arabicMask(DottedLetters);
constexpr std::uint64_t kLuminousMask = arabicMask(LuminousLetters);

// DotValue of U+0620..U+065F, by the character's offset, for the one-pass dot count.
constexpr std::array<std::uint8_t, 64> kDots = [] {
    std::array<std::uint8_t, 64> dots{};
    for (char16_t c = 0x0620; c < 0x0660; ++c) {
        const std::u16string_view one = u"بجخذزضظغفن", two = u"تةقي", three = u"ثش";
        // Example: ت (U+062A) sits at offset 10 and gets 2. ي gets 2 while alef maqsura gets 0
        // here, because its dots are decided in CountDots.
        dots[c - 0x0620] = InSet(one, c) ? 1 : InSet(two, c) ? 2 : InSet(three, c) ? 3 : 0;
    }
    return dots;
}();

int dotsOf(char16_t c) {
    const unsigned k = static_cast<unsigned>(c) - 0x0620u;
    // Uses the same wrap test as inMask; characters outside the block have no dots.
    return k < 64 ? kDots[k] : 0;
}

std::int64_t countLuminous(std::u16string_view text) {
    std::int64_t n = 0;
    // Counts every occurrence, with no folding and no options.
    for (char16_t c : text)
        n += inMask(kLuminousMask, c) ? 1 : 0;
    return n;
}

// Characters seen so far, for the distinct-key walks.
class SeenSet {
public:
    // True the first time `c` is inserted.
    bool insert(char16_t c) {
        if (bits_.test(c))
            return false;
        bits_.set(c);
        return true;
    }

private:
    // One bit for each of the 65536 char16_t values, so any code unit is tracked without hashing.
    // Each walk starts from a fresh, all-clear set.
    std::bitset<0x10000> bits_;
};

// Whether distinct letters are compared after LetterKey folds them.
bool distinctFolding(const CountingOptions& o) {
    // Renderings '3' and '4' fold under Alphabetical and Abjad, and only '3' folds under
    // OneOfTheGreatest. AllSeparated never folds, so there every written form is its own distinct
    // letter.
    const bool uthmani = o.rendering == u'3' || o.rendering == u'4';
    switch (o.alphabetMode) {
    case AlphabetMode::Alphabetical:
    case AlphabetMode::Abjad:
        return uthmani;
    case AlphabetMode::OneOfTheGreatest:
        return o.rendering == u'3';
    case AlphabetMode::AllSeparated:
        return false;
    }
    return false;
}

// The walk shared by CountDistinctLetters and DistinctLetterString: calls `keep` with each
// distinct key in order of first appearance.
template <typename Keep>
void distinctKeys(std::u16string_view text, const CountingOptions& o, Keep keep) {
    const bool folding = distinctFolding(o);
    SeenSet seen;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // LetterKey takes a 1-based position, hence i + 1. Folded forms share a key; with folding
        // under Alphabetical, أ and ا both become the alef key, so only the first one is kept.
        const char16_t key = folding ? LetterKey(text, i + 1, o) : text[i];
        if (seen.insert(key))
            keep(key);
    }
}

bool nabraAsYaa(std::u16string_view text, std::size_t p, const CountingOptions& o) {
    // Only NabraMode::AsYaa gives a Nabra the dots of ya; the other modes leave it dotless.
    return o.nabraMode == NabraMode::AsYaa && IsNabra(text, p, o.rendering);
}

std::int64_t columnMeasure(std::u16string_view text, const CountingOptions& o,
                           const CodeValueFunction& codeValue, bool distinctAllowed) {
    switch (o.columnMeasure) {
    case ColumnMeasureChoice::Letters:
        return CountLetters(text, o);
    case ColumnMeasureChoice::Dots:
        return CountDots(text, o);
    case ColumnMeasureChoice::Diacritics:
        return CountDiacritics(text, o);
    case ColumnMeasureChoice::Luminous:
        return countLuminous(text);
    case ColumnMeasureChoice::Code:
        // An empty code function counts 0.
        return codeValue ? codeValue(text) : 0;
    case ColumnMeasureChoice::ChosenLettersSum:
        return CountChosenLetters(text, o.chosenLetters, o);
    case ColumnMeasureChoice::DistinctLetters:
        // ColumnMeasureB passes false, so its DistinctLetters column always reads 0.
        return distinctAllowed ? CountDistinctLetters(text, o) : 0;
    }
    return 0;
}

} // namespace

bool IsNabra(std::u16string_view text, std::size_t p, char16_t rendering) {
    if (at(text, static_cast<std::ptrdiff_t>(p)) != kAlefMaqsura)
        return false;
    std::ptrdiff_t next = static_cast<std::ptrdiff_t>(p) + 1;
    // In rendering '3' the seat must be followed by the dagger alef and then one of كلمنهة; in '4'
    // it must be followed by one of them directly. Other renderings have no Nabra. Example in '3':
    // ى, dagger alef, ك at positions 1..3 with p = 1 gives true.
    if (rendering == u'3') {
        if (at(text, next) != kDaggerAlef)
            return false;
        ++next;
    } else if (rendering != u'4') {
        return false;
    }
    return InSet(u"كلمنهة", at(text, next));
}

bool FloatingHamzaCounts(std::u16string_view text, std::size_t pos) {
    const auto p = static_cast<std::ptrdiff_t>(pos);
    auto letterOrMark = [&](std::ptrdiff_t q) {
        const char16_t c = at(text, q);
        return c != 0 && (LetterChar(c) || isMarks9(c));
    };
    auto nonJoining = [&](std::ptrdiff_t q) {
        const char16_t c = at(text, q);
        return c != 0 && InSet(NonJoiningLetters, c);
    };
    auto mark9 = [&](std::ptrdiff_t q) { return isMarks9(at(text, q)); };

    // The tests run in order and the first that decides wins. These four spellings starting at the
    // hamza always count, ahead of the exclusions below.
    for (std::u16string_view s : {u"ءَالل", u"ءَالْ", u"ءَالذ", u"ءَاعْ"})
        if (matchesAt(text, p, s))
            return true;
    if (matchesAt(text, p - 4, u"أَوَ"))
        return false;
    // letterOrMark fails at the text start or after a non-letter, so these two exclusions apply
    // only when the waw begins a word.
    if (matchesAt(text, p - 3, u"وَّ") && !letterOrMark(p - 4))
        return false;
    if (matchesAt(text, p - 2, u"وَ") && !letterOrMark(p - 3))
        return false;
    if (matchesAt(text, p - 2, u"رْءَا"))
        return false;
    // A hamza followed by an alef with hamza above, directly or after a fatha, counts.
    if (at(text, p + 1) == kAlefHamzaAbove ||
        (at(text, p + 1) == kFatha && at(text, p + 2) == kAlefHamzaAbove))
        return true;
    // Otherwise it counts only when the character before it, skipping at most two marks, is a
    // non-joining letter. For example, a non-joining letter, then a mark, then the hamza gives
    // true.
    if (nonJoining(p - 1))
        return true;
    if (mark9(p - 1) && nonJoining(p - 2))
        return true;
    if (mark9(p - 1) && mark9(p - 2) && nonJoining(p - 3))
        return true;
    return false;
}

char16_t LetterKey(std::u16string_view text, std::size_t p, const CountingOptions& o,
                   PreUnification preUnify) {
    char16_t c = at(text, static_cast<std::ptrdiff_t>(p));
    // Pre-unification runs before any mode folding, so a unified alef or waw is then folded as the
    // plain letter.
    if (preUnify.unifyAlefs && InSet(AlefSet, c))
        c = kAlef;
    if (preUnify.unifyWaws && InSet(WawSet, c))
        c = kWaw;

    // The key of a Nabra under the Nabra mode; `otherwise` under NabraMode::AsAlefMaqsura.
    auto nabraKey = [&](char16_t otherwise) {
        // Under AsAlefMaqsura the caller's fallback is used, and it differs per branch: ya without
        // the hamza option, alef with it, and the letter itself under AllSeparated.
        switch (o.nabraMode) {
        case NabraMode::AsYaa:
            return kYaa;
        case NabraMode::NotALetter:
            return kUncountedNabraKey;
        case NabraMode::AsAlefMaqsura:
            break;
        }
        return otherwise;
    };
    const bool abjad = o.alphabetMode == AlphabetMode::Abjad;

    switch (o.alphabetMode) {
    case AlphabetMode::AllSeparated:
        if (c == kAlefMaqsura && IsNabra(text, p, o.rendering))
            return nabraKey(c);
        return c;

    case AlphabetMode::OneOfTheGreatest:
        switch (c) {
        // OneOfTheGreatest folds the hamza-seated and wasla alefs, the hamza-seated ya and waw,
        // and taa marbuta, whatever the hamza option says. Its alef maqsura is ya when it is a
        // Nabra and alef otherwise, ignoring the Nabra mode.
        case kAlef:
        case kAlefHamzaAbove:
        case kAlefHamzaBelow:
        case kAlefWasla:
            return kAlef;
        case kYaaHamza:
            return kYaa;
        case kWawHamza:
            return kWaw;
        case kTaaMarbuta:
            return kHaa;
        case kAlefMaqsura:
            return IsNabra(text, p, o.rendering) ? kYaa : kAlef;
        case kHamza:
            // A hamza counts as alef only where FloatingHamzaCounts allows it; otherwise it has no
            // key and adds nothing.
            return FloatingHamzaCounts(text, p) ? kAlef : kNoLetterKey;
        default:
            return c;
        }

    case AlphabetMode::Alphabetical:
    case AlphabetMode::Abjad:
        break;
    }

    // Without the hamza option every hamza-seated form folds to its seat letter and alef maqsura
    // folds to ya. A lone hamza is its own letter in Alphabetical and joins the alef in Abjad.
    if (!o.hamzaAsHamza) {
        switch (c) {
        case kAlef:
        case kAlefHamzaAbove:
        case kAlefHamzaBelow:
        case kAlefMadda:
        case kAlefWasla:
            return kAlef;
        case kAlefMaqsura:
            return IsNabra(text, p, o.rendering) ? nabraKey(kYaa) : kYaa;
        case kYaaHamza:
            return kYaa;
        case kWawHamza:
            return kWaw;
        case kTaaMarbuta:
            return kHaa;
        case kHamza:
            return abjad ? kAlef : kHamza;
        default:
            return c;
        }
    }

    // Hamza forms counted as hamza, alef maqsura counted as alef.
    if (c == kAlefMaqsura)
        return IsNabra(text, p, o.rendering) ? nabraKey(kAlef) : kAlef;
    // With the hamza option the seated forms and the madda become hamza, or alef in Abjad: أ gives
    // the hamza key under Alphabetical and the alef key under Abjad. Alef maqsura was already
    // turned to alef above.
    switch (c) {
    case kAlefMadda:
    case kYaaHamza:
    case kAlefHamzaAbove:
    case kAlefHamzaBelow:
    case kWawHamza:
        return abjad ? kAlef : kHamza;
    case kAlefWasla:
        return kAlef;
    case kTaaMarbuta:
        return kHaa;
    case kHamza:
        return abjad ? kAlef : kHamza;
    default:
        return c;
    }
}

LetterKeyTable::LetterKeyTable(const CountingOptions& options) : options_(&options) {
    // One table per alphabet mode and hamza option. The Nabra mode and the rendering reach only
    // the alef maqsura, which is always worked out in place.
    using Table = std::array<char16_t, 256>;
    // Built once, on first use; each table covers the code units U+0600..U+06FF.
    static const std::array<Table, 8> tables = [] {
        std::array<Table, 8> made{};
        for (int mode = 0; mode < 4; ++mode)
            for (int hamza = 0; hamza < 2; ++hamza) {
                CountingOptions o;
                o.alphabetMode = static_cast<AlphabetMode>(mode);
                o.hamzaAsHamza = hamza == 1;
                Table& t = made[static_cast<std::size_t>(mode * 2 + hamza)];
                for (unsigned k = 0; k < 256; ++k) {
                    const char16_t c = static_cast<char16_t>(0x0600 + k);
                    const char16_t alone[1] = {c};
                    // Alef maqsura and hamza depend on their neighbours (IsNabra,
                    // FloatingHamzaCounts), so they are marked kInContext instead of being keyed
                    // from a one-character text.
                    t[k] = (c == kAlefMaqsura || c == kHamza)
                               ? kInContext
                               : LetterKey(std::u16string_view(alone, 1), 1, o);
                }
            }
        return made;
    }();
    // Matches the mode * 2 + hamza layout used when the tables were built, with the AlphabetMode
    // enumerators taken as 0..3. Example: Abjad with the hamza option picks table 3.
    const auto index = static_cast<std::size_t>(static_cast<int>(options.alphabetMode) * 2 +
                                                (options.hamzaAsHamza ? 1 : 0));
    // keys_ points into the static tables, and options_ keeps the address of `options`, which must
    // outlive this object.
    keys_ = tables[index].data();
}

namespace {

// The letter test of CountLetters at the 0-based index i, with the mode read by the caller once.
bool letterAt(std::u16string_view text, std::size_t i, const CountingOptions& o, bool greatest,
              bool dropNabra) {
    const char16_t c = text[i];
    // In OneOfTheGreatest a hamza counts only where FloatingHamzaCounts allows, and alef maqsura
    // falls through to the plain test. In the other modes only a Nabra under NotALetter is
    // dropped.
    if (greatest && c == kHamza)
        return FloatingHamzaCounts(text, i + 1);
    if (!greatest && c == kAlefMaqsura)
        return !(dropNabra && IsNabra(text, i + 1, o.rendering));
    return countsAsLetter(c);
}

} // namespace

bool CountsAsLetterAt(std::u16string_view text, std::size_t i, const CountingOptions& o) {
    // An index past the end gives false.
    return i < text.size() && letterAt(text, i, o, o.alphabetMode == AlphabetMode::OneOfTheGreatest,
                                       o.nabraMode == NabraMode::NotALetter);
}

std::int64_t CountLetters(std::u16string_view text, const CountingOptions& o) {
    // The mode tests are read once here instead of once per character.
    const bool greatest = o.alphabetMode == AlphabetMode::OneOfTheGreatest;
    const bool dropNabra = o.nabraMode == NabraMode::NotALetter;
    std::int64_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        n += letterAt(text, i, o, greatest, dropNabra) ? 1 : 0;
    return n;
}

std::int64_t CountLettersPlain(std::u16string_view text) {
    std::int64_t n = 0;
    // No options apply here: hamza and alef maqsura count as LetterChar says, with no Nabra or
    // hamza rule.
    for (char16_t c : text)
        n += countsAsLetter(c) ? 1 : 0;
    return n;
}

std::int64_t CountDistinctLetters(std::u16string_view text, const CountingOptions& o) {
    std::int64_t n = 0;
    // Only keys that countsAsLetter accepts add to the count; marks and spaces do not.
    distinctKeys(text, o, [&](char16_t key) { n += countsAsLetter(key) ? 1 : 0; });
    return n;
}

std::u16string DistinctLetterString(std::u16string_view text, const CountingOptions& o) {
    std::u16string out;
    distinctKeys(text, o, [&](char16_t key) {
        // Unlike the count, this keeps the ten marks too, in order of first appearance.
        if (LetterChar(key) || isMarks10(key))
            out.push_back(key);
    });
    return out;
}

std::int64_t CountDiacritics(std::u16string_view text, const CountingOptions& o) {
    std::int64_t n = 0;
    // The dagger alef is a mark only with daggerAlefIsMark; the small yeh never counts here.
    if (o.daggerAlefIsMark) {
        for (char16_t c : text)
            n += isMarks9(c) ? 1 : 0;
    } else {
        for (char16_t c : text)
            n += isMarks8(c) ? 1 : 0;
    }
    return n;
}

std::int64_t CountDots(std::u16string_view text, const CountingOptions& o) {
    std::int64_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // Alef maqsura has two dots only as a Nabra counted as ya. Example: بيت gives 1 + 2 + 2 =
        // 5.
        if (c == kAlefMaqsura)
            n += nabraAsYaa(text, i + 1, o) ? 2 : 0;
        else
            n += dotsOf(c);
    }
    return n;
}

std::int64_t CountDottedLetters(std::u16string_view text, const CountingOptions& o) {
    std::int64_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // Alef maqsura counts as dotted only as a Nabra counted as ya.
        if (c == kAlefMaqsura)
            n += nabraAsYaa(text, i + 1, o) ? 1 : 0;
        else
            n += inMask(kDottedMask, c) ? 1 : 0;
    }
    return n;
}

std::int64_t CountUndottedLetters(std::u16string_view text, const CountingOptions& o) {
    // Both counts use the same options, so the undotted count is the rest of the counted letters.
    return CountLetters(text, o) - CountDottedLetters(text, o);
}

std::int64_t CountSunLetters(std::u16string_view text) {
    std::int64_t n = 0;
    for (char16_t c : text)
        n += inMask(kSunMask, c) ? 1 : 0;
    return n;
}

std::int64_t CountMoonLetters(std::u16string_view text, const CountingOptions& o) {
    // Sun letters are counted as written, without folding or options.
    return CountLetters(text, o) - CountSunLetters(text);
}

std::int64_t CountDistinctSunLetters(std::u16string_view text) {
    unsigned seen = 0;
    for (char16_t c : text) {
        // Bit k marks the sun letter at index k of SunLetters, so each one counts once however
        // often it occurs.
        const auto k = SunLetters.find(c);
        if (k != std::u16string_view::npos)
            seen |= 1u << k;
    }
    return std::bitset<16>(seen).count();
}

LuminousCount CountLuminousLetters(std::u16string_view text) {
    LuminousCount result;
    result.count = countLuminous(text);
    // Distinct characters come first. Then the hamza-seated alefs and madda fold to alef, hamza ya
    // and alef maqsura to ya, and taa marbuta to haa. A second DistinctChars removes the
    // duplicates the folding makes: أا gives أا, then اا, then ا.
    std::u16string folded = DistinctChars(text);
    for (char16_t& c : folded) {
        switch (c) {
        case kAlefHamzaAbove:
        case kAlefHamzaBelow:
        case kAlefMadda:
            c = kAlef;
            break;
        case kYaaHamza:
        case kAlefMaqsura:
            c = kYaa;
            break;
        case kTaaMarbuta:
            c = kHaa;
            break;
        default:
            break;
        }
    }
    result.distinctFolded = DistinctChars(folded);
    return result;
}

std::int64_t CountWords(std::u16string_view text) {
    // Line breaks are trimmed with the spaces, so a text ending in a line break has no extra word.
    auto skipped = [](char16_t c) {
        return c == u' ' || c == u'\r' || c == u'\n' || c == u'\t' || DigitChar(c);
    };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && skipped(text[first]))
        ++first;
    while (last > first && skipped(text[last - 1]))
        --last;
    if (first == last)
        return 0;
    const std::u16string_view t = text.substr(first, last - first);
    std::int64_t n = 1;
    for (std::size_t k = 0; k < t.size(); ++k) {
        const char16_t c = t[k];
        // A word starts after a space followed by a non-space, so a run of spaces counts once, and
        // after each line feed; a break right after a digit adds none. Example: "قال  الله" with
        // two spaces gives 2.
        const bool boundary = (c == u' ' && k + 1 < t.size() && t[k + 1] != u' ') || c == u'\n';
        if (boundary && !(k > 0 && DigitChar(t[k - 1])))
            ++n;
    }
    return n;
}

std::int64_t CountWordsBySpaces(std::u16string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    // Every code unit up to the space, control characters included, is trimmed at both ends.
    while (first < last && text[first] <= u' ')
        ++first;
    while (last > first && text[last - 1] <= u' ')
        --last;
    // Starts at one word and adds one per inner space, so each space of a run counts, and an empty
    // or blank text gives 1.
    std::int64_t n = 1;
    for (std::size_t k = first; k < last; ++k)
        n += text[k] == u' ' ? 1 : 0;
    return n;
}

std::int64_t CountChosenLetters(std::u16string_view text, std::u16string_view chosen,
                                const CountingOptions& o) {
    if (text.empty())
        return 0;
    // The weights are rebuilt on every call; a ChosenLetterWeights kept by the caller sums many
    // texts for one choice.
    return ChosenLetterWeights(chosen, o).sumIn(text, o);
}

ChosenLetterWeights::ChosenLetterWeights(std::u16string_view chosen, const CountingOptions& o) {
    // How many times each distinct character is chosen (once each with `chosenLettersOnce`),
    // then the key each one is looked up by (0: it adds nothing) takes that weight.
    std::unordered_map<char16_t, std::int64_t> distinct;
    for (const char16_t c : chosen) {
        std::int64_t& times = distinct[c];
        // Example: chosen ببت gives ب 2 and ت 1, or 1 and 1 with chosenLettersOnce.
        times = o.chosenLettersOnce ? 1 : times + 1;
    }
    for (const auto& [c, times] : distinct) {
        char16_t key = kNoLetterKey;
        if (o.marksInLetterBox) {
            // In marks mode only the ten marks are weighted, under their own code. Otherwise
            // letters are folded with LetterKey, so forms that share a key add up their weights.
            key = isMarks10(c) ? c : kNoLetterKey;
        } else if (LetterChar(c)) {
            const char16_t alone[1] = {c};
            key = LetterKey(std::u16string_view(alone, 1), 1, o);
        }
        if (key == kNoLetterKey)
            continue;
        any_ = true;
        // Keys in U+0600..U+06FF go to the flat array; any other key goes to the short list of
        // pairs, merged by key.
        if (key >= 0x0600 && key < 0x0700) {
            arabic_[key - 0x0600u] += times;
            continue;
        }
        bool found = false;
        for (auto& [other, weight] : others_)
            if (other == key) {
                weight += times;
                found = true;
            }
        if (!found)
            others_.emplace_back(key, times);
    }
}

std::int64_t ChosenLetterWeights::sumIn(std::u16string_view text, const CountingOptions& o) const {
    if (!any_ || text.empty())
        return 0;
    // Building the table only picks a pointer into static data, so doing it per call costs little.
    const LetterKeyTable keys(o);
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Marks mode compares the raw code unit; otherwise each position is folded in context, as
        // the weights were keyed. Example: chosen ب and the text بيب sum to 2.
        const char16_t key = o.marksInLetterBox ? text[i] : keys.at(text, i);
        if (key >= 0x0600 && key < 0x0700) {
            sum += arabic_[key - 0x0600u];
        } else if (!others_.empty() && key != kNoLetterKey) {
            for (const auto& [other, weight] : others_)
                if (other == key)
                    sum += weight;
        }
    }
    return sum;
}

std::int64_t ColumnMeasure(std::u16string_view text, const CountingOptions& o,
                           const CodeValueFunction& codeValue) {
    return columnMeasure(text, o, codeValue, true);
}

std::int64_t ColumnMeasureB(std::u16string_view text, const CountingOptions& o,
                            const CodeValueFunction& codeValue) {
    return columnMeasure(text, o, codeValue, false);
}

std::u16string LetterListAlphabet(const CountingOptions& o, std::u16string_view current) {
    // The 28-letter list is used for Abjad, OneOfTheGreatest and renderings '1' and '2', and the
    // 29-letter list for Alphabetical. AllSeparated in the other renderings keeps the caller's
    // current list.
    if (o.alphabetMode == AlphabetMode::Abjad || o.alphabetMode == AlphabetMode::OneOfTheGreatest ||
        o.rendering == u'1' || o.rendering == u'2')
        return std::u16string(Alphabet28);
    if (o.alphabetMode == AlphabetMode::Alphabetical)
        return std::u16string(Alphabet29);
    return std::u16string(current);
}

bool HasLetter(std::u16string_view text) {
    for (char16_t c : text)
        if (LetterChar(c))
            return true;
    return false;
}

bool HasDiacritic(std::u16string_view text) {
    // Only the eight harakat count here; HasMark adds the dagger alef and the small yeh, and
    // HasLetterOrDiacritic adds the dagger alef.
    for (char16_t c : text)
        if (isMarks8(c))
            return true;
    return false;
}

bool HasMark(std::u16string_view text) {
    for (char16_t c : text)
        if (isMarks10(c))
            return true;
    return false;
}

bool HasLetterOrDiacritic(std::u16string_view text) {
    for (char16_t c : text)
        if (LetterChar(c) || isMarks9(c))
            return true;
    return false;
}

std::u16string DistinctChars(std::u16string_view text) {
    std::u16string out;
    SeenSet seen;
    // Each character is kept at its first appearance, in order.
    for (char16_t c : text)
        if (seen.insert(c))
            out.push_back(c);
    return out;
}

std::u16string LettersOnly(std::u16string_view text) {
    std::u16string out;
    for (char16_t c : text)
        if (LetterChar(c))
            out.push_back(c);
    return out;
}

} // namespace mizwar
