/*
 * Builds the letters-sum box's label. A text of only digits is factorised; any other text is
 * summed from the counts the letter box already shows, each found by its name in the box's lines.
 * The sum therefore follows whatever the box last counted.
 */
#include "letterbox/letters_sum.h"

#include "base/mark_order.h"
#include "counting/counting_primitives.h"
#include "counting/letter_classes.h"
#include "counting/number_text.h"

namespace mizwar {

namespace {

bool onlyDigits(std::u16string_view text) {
    // An empty text is not a number, so it goes to the letters path, which gives Kind::Nothing for
    // it.
    if (text.empty())
        return false;
    for (char16_t c : text)
        if (DigitValue(c) < 0)
            return false;
    return true;
}

LettersSumResult factorisation(std::u16string_view text) {
    LettersSumResult r;
    r.kind = LettersSumResult::Kind::Factorisation;
    // The limit is checked before parsing, so the loop below never sees more than
    // kMaxFactorisedDigits digits.
    if (text.size() > kMaxFactorisedDigits) {
        r.kind = LettersSumResult::Kind::Refused;
        r.label = u"لا يمكنك تجاوز 14 رقما";
        return r;
    }
    std::int64_t n = 0;
    for (char16_t c : text)
        n = n * 10 + DigitValue(c); // at most 14 digits: no overflow
    r.total = n;
    r.label = PrimeFactorString(n) + u" = " + std::u16string(text);
    return r;
}

// The count of the first line from index 2 on whose entry name is `name`, if any.
std::optional<std::int64_t> countOf(const LetterBoxLines& lines, std::u16string_view name) {
    // The search starts at index 2, skips lines without "=", and takes the first line whose name
    // matches, so a later duplicate is never read.
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::u16string_view line = lines[i];
        if (line.find(u'=') == std::u16string_view::npos || entryName(line) != name)
            continue;
        return DigitsToInt(line);
    }
    return std::nullopt;
}

} // namespace

LettersSumResult LettersSum(std::u16string_view chosen, const LetterBoxLines& lines,
                            const CountingOptions& options, bool resultOnly) {
    if (onlyDigits(chosen))
        return factorisation(chosen);

    const bool marks = options.marksInLetterBox;
    const auto counted = [marks](char16_t c) { return marks ? InSet(Marks10, c) : LetterChar(c); };
    bool present = false;
    for (char16_t c : chosen)
        present = present || counted(c);
    // A text with no counted character (only spaces, or only letters in marks mode) gives the
    // default result: Kind::Nothing with an empty label.
    if (!present)
        return {};

    // A shadda typed after its vowel is read, and listed, as the text writes it.
    const std::u16string stored = marksInStoredOrder(chosen);
    const std::u16string text = options.chosenLettersOnce ? DistinctChars(stored) : stored;
    std::u16string terms, sum;
    std::int64_t total = 0;
    for (char16_t c : text) {
        if (!counted(c))
            continue;
        std::u16string name;
        if (marks) {
            name = DiacriticName(c);
        } else {
            const std::u16string alone(1, c);
            name = std::u16string(1, LetterKey(alone, 1, options));
        }
        terms += (marks ? name : std::u16string(1, c)) + u" ";
        // A letter with no line in the box still appears in terms, but it adds nothing to total or
        // sum.
        if (const auto n = countOf(lines, name)) {
            total += *n;
            sum += DecimalText(*n) + u"+";
        }
    }
    if (!sum.empty())
        sum.pop_back();
    // A single count has no "+", so the sum part is dropped: "ب" counted 5 times gives "ب : 5 = 5"
    // and not "ب : 5 = 5 = 5".
    if (sum.find(u'+') == std::u16string::npos)
        sum.clear();
    else
        sum += u" = ";

    LettersSumResult r;
    r.kind = LettersSumResult::Kind::Sum;
    r.total = total;
    const std::u16string factors = PrimeFactorString(total);
    r.label = resultOnly ? factors + u" = " + DecimalText(total)
                         : terms + u": " + sum + DecimalText(total) + u" = " + factors;
    return r;
}

} // namespace mizwar
