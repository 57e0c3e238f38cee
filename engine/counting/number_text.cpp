/*
 * Turns numbers into the texts the program shows and reads typed numbers back. The writers build
 * on DecimalText, which widens the ASCII of std::to_string into UTF-16, and on PrimeFactorisation
 * for factor strings. CountPhrase picks one of three fixed phrase sets. The readers stop at the
 * 64-bit maximum instead of overflowing.
 */
#include "counting/number_text.h"

#include "counting/letter_classes.h"
#include "counting/prime_factorisation.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace mizwar {

namespace {

// Widens each byte to one UTF-16 code unit; its callers here pass only digits, signs and full
// stops.
std::u16string ascii(std::string_view s) {
    return std::u16string(s.begin(), s.end());
}

} // namespace

std::u16string DecimalText(std::int64_t n) {
    return ascii(std::to_string(n));
}

std::u16string PrimeFactorString(std::int64_t n) {
    if (n <= 0)
        return u"0";
    if (n == 1)
        return u"1";
    PrimeFactorisation factorisation(n);
    // A round budget of INT64_MAX lets advance run until the factorisation is complete, so only
    // the full list is returned.
    factorisation.advance(std::numeric_limits<std::int64_t>::max());
    return factorisation.text();
}

std::optional<std::u16string> PrimeFactorStringWithinLimit(const LongInteger& n) {
    const std::optional<std::int64_t> small = n.toInt64();
    // When toInt64 gives nothing, or the value exceeds kFactorLimit, no factorisation is
    // attempted.
    if (!small || *small > kFactorLimit)
        return std::nullopt;
    return PrimeFactorString(*small);
}

std::u16string CountPhrase(std::int64_t n, CountedNoun noun, std::u16string_view unchanged) {
    struct Forms {
        std::u16string_view none, one, two, few, many;
        std::int64_t limit; // largest n with a phrase, 0 for no limit
    };
    static constexpr Forms kVerse{u"لا يوجد أي آية", u" آية واحدة", u" آيتين اثنتين",
                                  u" آيات",          u" آية",       6236};
    static constexpr Forms kSurah{
        u"لا يوجد أي سُورة", u" سُورة واحدة", u" سُورتين اثنتين", u" سُور", u" سُورة", 114};
    static constexpr Forms kWord{u"لا يوجد أي كلمة", u" كلمة واحدة", u" كلمتين اثنتين",
                                 u" كلمات",          u" كلمة",       0};
    const Forms& f = noun == CountedNoun::Verse   ? kVerse
                     : noun == CountedNoun::Surah ? kSurah
                                                  : kWord;
    // Past the noun's limit the caller's text comes back: 6237 verses gives `unchanged`. Words
    // have limit 0, so any n >= 0 gets a phrase.
    if (n < 0 || (f.limit != 0 && n > f.limit))
        return std::u16string(unchanged);
    switch (n) {
    case 0:
        return std::u16string(f.none);
    case 1:
        return std::u16string(f.one);
    case 2:
        return std::u16string(f.two);
    default:
        // From 3 on, the number precedes the form: 7 verses gives "7" + " آيات", and 11 gives "11"
        // + " آية".
        return DecimalText(n) + std::u16string(n <= 10 ? f.few : f.many);
    }
}

std::u16string ArabicIndicDigits(std::u16string_view text) {
    std::u16string out;
    for (char16_t c : text)
        if (c >= u'0' && c <= u'9')
            out.push_back(static_cast<char16_t>(0x0660 + (c - u'0')));
    return out;
}

std::int64_t DigitsToInt(std::u16string_view text) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t n = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9')
            continue;
        const int digit = c - u'0';
        // This tests n * 10 + digit > INT64_MAX without computing it; once exceeded, the result
        // saturates and later digits are not read.
        if (n > (kMax - digit) / 10)
            return kMax;
        n = n * 10 + digit;
    }
    return n;
}

std::optional<std::int64_t> ReadWholeNumber(std::u16string_view text) {
    while (!text.empty() && text.front() == u' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == u' ')
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t n = 0;
    for (char16_t c : text) {
        const int digit = DigitValue(c);
        if (digit < 0)
            return std::nullopt;
        // This saturates at INT64_MAX but keeps reading, so a later non-digit still makes the
        // whole text unreadable.
        n = n > (kMax - digit) / 10 ? kMax : n * 10 + digit;
    }
    return negative ? -n : n;
}

std::u16string PercentageText(double value) {
    if (!std::isfinite(value))
        value = 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7f", std::fabs(value));
    std::string digits = buf;
    // A point at index 1 means one integer digit: 5.25 formats as "5.2500000" and becomes
    // "05.2500000".
    if (digits.find('.') == 1) // at least two integer digits
        digits.insert(digits.begin(), '0');
    // The sign is kept only when the rounded digits are not all zero, so -0.00000001 gives "%
    // 00.0000000" and no minus zero.
    const bool negative = value < 0 && digits.find_first_not_of("0.") != std::string::npos;
    return u"% " + ascii(negative ? "-" + digits : digits);
}

std::u16string PercentageText(std::int64_t part, std::int64_t whole) {
    if (whole == 0)
        return PercentageText(0.0);
    return PercentageText(100.0 * static_cast<double>(part) / static_cast<double>(whole));
}

} // namespace mizwar
