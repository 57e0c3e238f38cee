#include "search/compiled_query.h"

#include "base/mark_order.h"
#include "counting/letter_classes.h"
#include "counting/prime_factorisation.h"
#include "search/char_flags.h"

#include <algorithm>
#include <limits>

namespace mizwar {

namespace {

using namespace search_chars;

constexpr std::size_t kLetterSlots = 15;
constexpr std::size_t kMarkSlots = 11;

bool isAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// A digit of a count condition or of a word length: ASCII or Arabic-Indic, read as conditions
// read theirs. (In number search only ASCII digits stand for letters.)
bool isConditionDigit(char16_t c) {
    return DigitValue(c) >= 0;
}

bool isCountOperator(char16_t c) {
    return c == u'<' || c == u'>' || c == kPrimeOperator || c == kDivisorOperator;
}

void appendUnique(std::u16string& set, std::u16string_view chars) {
    for (char16_t c : chars)
        if (!InSet(set, c))
            set.push_back(c);
}

// What one character of a bracketed class stands for.
std::u16string_view letterClassExpansion(const char16_t& c) {
    switch (c) {
    case u'/':
        return JoiningLetters;
    case u'\\':
        return NonJoiningWithHamza;
    case u':':
        return DottedLetters;
    case u'|':
        return UndottedLetters;
    case u'\u061B':
        return OneDotLetters;
    default:
        return {&c, 1};
    }
}

std::u16string_view markClassExpansion(const char16_t& c) {
    switch (c) {
    case u'@':
        return TanwinSet;
    case u'%':
        return ShortVowels;
    case u'^':
        return Marks8;
    case u'~':
        return Marks7;
    default:
        return {&c, 1};
    }
}

// The set described between the brackets of one class. A "-" starts the excluded characters;
// with nothing before it the class starts from every letter (or every one of the eight marks).
std::u16string expandClass(std::u16string_view content, bool letters) {
    std::u16string added;
    std::u16string excluded;
    bool inExclusion = false;
    for (const char16_t& c : content) {
        if (c == u'-' && !inExclusion) {
            inExclusion = true;
            if (added.empty())
                added = letters ? Alphabet36 : Marks8;
            continue;
        }
        appendUnique(inExclusion ? excluded : added,
                     letters ? letterClassExpansion(c) : markClassExpansion(c));
    }
    std::u16string result;
    for (char16_t c : added)
        if (!InSet(excluded, c))
            result.push_back(c);
    return result;
}

enum class ClassPass { Done, Unbalanced, TooMany };

// Replaces each "(…)" by the next placeholder "a".."o" and each "{…}" by "p".."z", storing the
// sets. Works on a copy, so a query whose brackets do not pair up keeps them all as literals.
ClassPass compileClasses(std::u16string& text, CompiledQuery& q) {
    const auto count = [&](char16_t c) { return std::count(text.begin(), text.end(), c); };
    // A bracket of either side without its partner is reported (a lone "(" or "{" too, which
    // would otherwise be searched as a literal without a word).
    if (count(u'(') != count(u')') || count(u'{') != count(u'}'))
        return ClassPass::Unbalanced;

    std::u16string work = text;
    CompiledQuery sets;
    const auto replaceAll = [&](char16_t open, char16_t close, bool letters, std::u16string* slots,
                                std::size_t slotCount, char16_t firstPlaceholder) {
        std::size_t used = 0;
        for (std::size_t j; (j = work.find(close)) != std::u16string::npos;) {
            const std::size_t i = work.find(open);
            // Classes do not nest: the first opening bracket must come before the first closing.
            if (i == std::u16string::npos || i > j)
                return ClassPass::Unbalanced;
            if (used == slotCount)
                return ClassPass::TooMany;
            slots[used] = expandClass(std::u16string_view(work).substr(i + 1, j - i - 1), letters);
            work.replace(i, j - i + 1, 1, static_cast<char16_t>(firstPlaceholder + used));
            ++used;
        }
        return ClassPass::Done;
    };
    ClassPass result =
        replaceAll(u'(', u')', true, sets.LetterClassSets.data(), kLetterSlots, u'a');
    if (result == ClassPass::Done)
        result = replaceAll(u'{', u'}', false, sets.MarkClassSets.data(), kMarkSlots, u'p');
    if (result != ClassPass::Done)
        return result;
    text = std::move(work);
    q.LetterClassSets = std::move(sets.LetterClassSets);
    q.MarkClassSets = std::move(sets.MarkClassSets);
    return ClassPass::Done;
}

void reduceRuns(std::u16string& text, char16_t c) {
    const auto end = std::unique(text.begin(), text.end(),
                                 [c](char16_t a, char16_t b) { return a == c && b == c; });
    text.erase(end, text.end());
}

std::vector<std::u16string_view> splitAt(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string_view> pieces;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        pieces.push_back(text.substr(from, at == std::u16string_view::npos ? at : at - from));
        if (at == std::u16string_view::npos)
            break;
        from = at + 1;
    }
    return pieces;
}

bool dividesByZero(const QueryPart& part) {
    return part.CountOperator == kDivisorOperator && part.CountNumber == 0;
}

// A character that the number pattern does not count as a position: it stands for a mark.
bool isMarkLike(char16_t c) {
    return isMarks10(c) || isMarkClassSymbol(c) || isMarkPlaceholder(c);
}

void refuse(CompiledQuery& q, std::u16string_view sentence) {
    q = CompiledQuery{};
    q.Notice = sentence;
    q.Refused = true;
}

} // namespace

std::u16string CompilePattern(std::u16string_view text, const SearchOptions& options) {
    std::u16string reduced;
    reduced.reserve(text.size());
    for (char16_t c : text)
        if (!(c == u'*' && !reduced.empty() && reduced.back() == u'*'))
            reduced.push_back(c);
    if (!options.Exact.effective)
        return reduced;

    // Exact mode: a letter, digit or letter symbol written without a mark must stand bare in
    // the text, which "=" after it says. A following mark, mark symbol or mark class says the
    // opposite, so no "=" goes there.
    std::u16string out;
    out.reserve(reduced.size() * 2);
    for (std::size_t i = 0; i < reduced.size(); ++i) {
        const char16_t c = reduced[i];
        out.push_back(c);
        const bool letterLike = (isLetter(c) && c != kSmallYeh && !isMarkPlaceholder(c)) ||
                                isDigit(c) || c == kAnyLetter || isLetterClassSymbol(c);
        if (!letterLike)
            continue;
        const char16_t next = i + 1 < reduced.size() ? reduced[i + 1] : u'\0';
        if (isMarks8(next) || next == u'=' || isMarkClassSymbol(next) || isMarkPlaceholder(next))
            continue;
        out.push_back(u'=');
    }
    return out;
}

namespace {

// The number rule of one part: its digits become "؟" and are written, in order, as its signature;
// each letter and letter symbol notes its position among the characters that stand for letters.
// Returns the pattern text with the digits replaced.
std::u16string applyNumberRule(std::u16string_view text, std::u16string& signature,
                               std::vector<int>& fixedPositions) {
    std::u16string pattern(text);
    for (auto& c : pattern)
        if (isAsciiDigit(c))
            c = kAnyLetter;
    int position = 0;
    for (char16_t c : text) {
        // Positions count what stands for a letter of the text; "=", spaces and marks take no
        // letter, so they take no position.
        if (c == u' ' || c == u'=' || isMarkLike(c))
            continue;
        ++position;
        if (isAsciiDigit(c))
            signature.push_back(c);
        else if ((isLetter(c) && c != kSmallYeh) || c == kAnyLetter || isLetterClassSymbol(c))
            fixedPositions.push_back(position);
    }
    return pattern;
}

bool onlyStarsOrBare(std::u16string_view text) {
    return text.empty() || text[0] == u'=' ||
           std::all_of(text.begin(), text.end(), [](char16_t c) { return c == u'*'; });
}

} // namespace

QueryPart CompilePart(std::u16string_view typed, const SearchOptions& options) {
    const std::u16string stored = marksInStoredOrder(typed);
    const std::u16string_view text = stored;
    QueryPart part;
    if (options.NumberSearch.effective) {
        part.Text = std::u16string(text);
        if (onlyStarsOrBare(text))
            return part;
        std::u16string signature;
        std::vector<int> fixed;
        const std::u16string pattern = applyNumberRule(text, signature, fixed);
        part.Pattern = CompilePattern(pattern, options);
        if (!signature.empty()) {
            part.NumberSignature = std::move(signature);
            part.FixedPositions = std::move(fixed);
        }
        return part;
    }
    std::size_t i = 0;
    if (!text.empty() && isCountOperator(text[0])) {
        part.CountOperator = text[0];
        i = 1;
    }
    if (i < text.size() && isConditionDigit(text[i])) {
        constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
        std::int64_t n = 0;
        for (; i < text.size() && isConditionDigit(text[i]); ++i) {
            const int d = DigitValue(text[i]);
            n = n > (kMax - d) / 10 ? kMax : n * 10 + d; // a count never comes near: saturate
        }
        part.CountNumber = n;
    }
    part.Text = std::u16string(text.substr(i));
    if (!onlyStarsOrBare(part.Text))
        part.Pattern = CompilePattern(part.Text, options);
    return part;
}

std::u16string CompileQuery(std::u16string_view query, const SearchOptions& options,
                            CompiledQuery& q, std::size_t mainPartLimit) {
    q = CompiledQuery{};

    // A shadda typed after its vowel is read as the text writes it.
    std::u16string text = marksInStoredOrder(query);
    switch (compileClasses(text, q)) {
    case ClassPass::TooMany:
        refuse(q, kTooManyClasses);
        return {};
    case ClassPass::Unbalanced:
        q.Notice = kBracketsIncomplete; // the brackets stay as literal characters
        break;
    case ClassPass::Done:
        break;
    }

    if (text.find(u'.') != std::u16string::npos) {
        reduceRuns(text, u'.');
        const std::u16string_view main = std::u16string_view(text).substr(0, text.find(u'-'));
        auto pieces = splitAt(main, u'.');
        // A "." at either end adds no empty element.
        if (!pieces.empty() && pieces.back().empty())
            pieces.pop_back();
        if (!pieces.empty() && pieces.front().empty())
            pieces.erase(pieces.begin());
        for (auto piece : pieces)
            q.Elements.push_back(CompilePart(piece, options));
        q.ElementCount = static_cast<int>(q.Elements.size());
    }
    if (text.find(u'-') != std::u16string::npos) {
        reduceRuns(text, u'-');
        for (auto piece : splitAt(text, u'-'))
            q.Parts.push_back(CompilePart(piece, options));
        q.PartCount = static_cast<int>(q.Parts.size());
    }

    const std::size_t dash = text.find(u'-');
    const std::u16string_view main = std::u16string_view(text).substr(0, dash);
    if (main.size() > mainPartLimit) {
        refuse(q, kMainPartTooLong);
        return {};
    }
    if (dash != std::u16string::npos && text.size() - dash - 1 > kMaxExclusionsLength) {
        refuse(q, kExclusionsTooLong);
        return {};
    }

    if (options.NumberSearch.effective) {
        if (main.find(u'1') == std::u16string_view::npos) {
            refuse(q, kNotNumberPattern);
            q.NumberSignature = u"0";
            return {};
        }
        const std::u16string pattern = applyNumberRule(main, q.NumberSignature, q.FixedPositions);
        q.Pattern = CompilePattern(pattern, options);
    } else {
        QueryPart head = CompilePart(main, options);
        q.CountOperator = head.CountOperator;
        q.CountNumber = head.CountNumber;
        q.Pattern = std::move(head.Pattern);
        if (dividesByZero(head)) {
            refuse(q, kZeroDivisor);
            return {};
        }
    }
    if (std::any_of(q.Elements.begin(), q.Elements.end(), dividesByZero) ||
        std::any_of(q.Parts.begin(), q.Parts.end(), dividesByZero)) {
        refuse(q, kZeroDivisor);
        return {};
    }
    return q.Pattern;
}

namespace {

// Calls `each` with every number of a word-length query, in order; a number too large for any
// pattern is given as kMaxWordLengthPattern + 1. Stops when `each` returns false.
template <class Each> void forEachWordLength(std::u16string_view digits, Each each) {
    std::size_t i = 0;
    while (i < digits.size()) {
        if (!isConditionDigit(digits[i])) {
            ++i;
            continue;
        }
        std::size_t n = 0;
        for (; i < digits.size() && isConditionDigit(digits[i]); ++i)
            n = std::min<std::size_t>(n * 10 + static_cast<std::size_t>(DigitValue(digits[i])),
                                      kMaxWordLengthPattern + 1);
        if (!each(n))
            return;
    }
}

} // namespace

bool HasZeroWordLength(std::u16string_view digits) {
    bool zero = false;
    forEachWordLength(digits, [&zero](std::size_t n) {
        zero = n == 0;
        return !zero;
    });
    return zero;
}

std::u16string WordLengthPattern(std::u16string_view digits) {
    std::u16string out;
    forEachWordLength(digits, [&out](std::size_t n) {
        if (!out.empty())
            out.push_back(u' ');
        out.append(n, kAnyLetter);
        if (out.size() <= kMaxWordLengthPattern)
            return true;
        out.resize(kMaxWordLengthPattern + 1);
        return false;
    });
    return out;
}

namespace search_detail {

// Writes the number signature into `out`, using `letters` as room for the letters; both keep
// their capacity between calls, so the matcher's number check does not allocate per hit.
void numberSignatureInto(std::u16string_view text, int start, int length,
                         const std::vector<int>& fixedPositions, const SearchOptions& options,
                         std::u16string& letters, std::u16string& out) {
    letters.clear();
    out.clear();
    const int from = std::max(start, 1);
    const int to = std::min<long long>(static_cast<long long>(start) + length - 1,
                                       static_cast<long long>(text.size()));
    int letterNo = 0;
    auto fixed = fixedPositions.begin();
    for (int k = from; k <= to; ++k) {
        const char16_t c = text[k - 1]; // 1-based position to 0-based index
        if (!isLetter(c) || c == kSmallYeh)
            continue;
        ++letterNo;
        while (fixed != fixedPositions.end() && *fixed < letterNo)
            ++fixed;
        if (fixed != fixedPositions.end() && *fixed == letterNo)
            continue;
        const char16_t canonical = CanonicalLetter(c, options);
        std::size_t rank = letters.find(canonical);
        if (rank == std::u16string::npos) {
            rank = letters.size();
            letters.push_back(canonical);
        }
        ++rank;
        if (rank >= 10) {
            char16_t digitsBuf[12];
            int nd = 0;
            for (std::size_t r = rank; r > 0; r /= 10)
                digitsBuf[nd++] = static_cast<char16_t>(u'0' + r % 10);
            while (nd > 0)
                out.push_back(digitsBuf[--nd]);
        } else {
            out.push_back(static_cast<char16_t>(u'0' + rank));
        }
    }
}

} // namespace search_detail

std::u16string NumberSignatureOf(std::u16string_view text, int start, int length,
                                 const std::vector<int>& fixedPositions,
                                 const SearchOptions& options) {
    std::u16string letters;
    std::u16string out;
    search_detail::numberSignatureInto(text, start, length, fixedPositions, options, letters, out);
    return out;
}

int PatternLetterCount(std::u16string_view pattern, const SearchOptions& options) {
    int count = 0;
    for (char16_t c : pattern) {
        if ((isLetter(c) && c != kSmallYeh && !isMarkPlaceholder(c)) || c == kAnyLetter ||
            isLetterClassSymbol(c) || (options.NumberSearch.effective && isDigit(c)))
            ++count;
    }
    return count;
}

bool CountConditionHolds(char16_t op, std::int64_t number, std::int64_t c) {
    if (op == kNoOperator)
        return number < 0 ? c >= 1 : c == number;
    const std::int64_t n = number < 0 ? 1 : number;
    switch (op) {
    case u'>':
        return c > n;
    case u'<':
        return n == 1 ? c == 0 : (c > 0 && c < n);
    case kDivisorOperator:
        return n > 0 && c > 0 && c % n == 0;
    case kPrimeOperator:
        return IsPrime(c);
    default:
        return false;
    }
}

bool ExclusionConditionHolds(char16_t op, std::int64_t number, std::int64_t c) {
    if (op == kNoOperator && number < 0)
        return c >= 1;
    const std::int64_t n = number < 0 ? 1 : number;
    switch (op) {
    case kNoOperator:
        return c == n;
    case u'>':
        return c > n;
    case u'<':
        return c < n;
    case kDivisorOperator:
        return n > 0 && c % n == 0;
    case kPrimeOperator:
        return IsPrime(c);
    default:
        return false;
    }
}

} // namespace mizwar
