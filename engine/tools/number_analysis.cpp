/*
 * Holds the rules of the natural-number window that need no window state. A typed text becomes
 * ASCII digits through TypedDigits, and its value through NumberUnderLimit. ModeTexts supplies the
 * length limit and the refusal for each mode. ReadNumber chains these for a whole argument, strips
 * leading zeros first, and adds each mode's refusal of small values. DivisorsSentence then writes
 * the answer of the divisors mode.
 */
#include "tools/number_analysis.h"

#include "counting/divisors.h"
#include "counting/number_text.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace mizwar {

const NumberAnalysisModeTexts& ModeTexts(NumberAnalysisMode mode) {
    // The largest value is written with its groups of three digits in reverse order, as the
    // window has always shown it.
    static constexpr NumberAnalysisModeTexts kFactors{
        u"factorsPage",
        u"التحليل",
        u"تحليل عدد طبيعي إلى جداء عوامل أولية",
        u"تحليل عدد طبيعي",
        u"أكبر عدد ممكن معالجته هو 807 775 854 036 372 223 9",
        19};
    static constexpr NumberAnalysisModeTexts kDivisors{u"divisorsPage",
                                                       u"القواسم",
                                                       u"البحث عن كل قواسم عدد طبيعي",
                                                       u"قواسم عدد طبيعي",
                                                       u"أكبر عدد ممكن معالجته لا يتجاوز 11 رقما",
                                                       11};
    // Any mode other than Divisors gets the factorisation texts. Both objects are function
    // statics, so the returned reference stays valid.
    return mode == NumberAnalysisMode::Divisors ? kDivisors : kFactors;
}

std::u16string DigitCountTitle(std::u16string_view baseTitle, std::size_t digits) {
    std::u16string count = DecimalText(static_cast<std::int64_t>(digits));
    // Pads to two digits: 5 digits gives "05", while 12 and 123 stay as they are.
    if (count.size() < 2)
        count.insert(count.begin(), u'0');
    return std::u16string(baseTitle) + u"  عدد الأرقام " + count;
}

std::optional<std::u16string> TypedDigits(std::u16string_view text) {
    std::u16string digits;
    digits.reserve(text.size());
    // Arabic-Indic digits map by their offset from the block's zero, so U+0663 becomes '3'. An
    // empty text gives an empty string, not nothing.
    for (char16_t c : text) {
        if (c >= u'0' && c <= u'9')
            digits.push_back(c);
        else if (c >= 0x0660 && c <= 0x0669)
            digits.push_back(static_cast<char16_t>(u'0' + (c - 0x0660)));
        else if (c >= 0x06F0 && c <= 0x06F9)
            digits.push_back(static_cast<char16_t>(u'0' + (c - 0x06F0)));
        else
            return std::nullopt;
    }
    return digits;
}

std::optional<std::int64_t> NumberUnderLimit(std::u16string_view digits, NumberAnalysisMode mode) {
    // The length is refused before any conversion, so leading zeros count here.
    if (digits.empty() || digits.size() > ModeTexts(mode).maxCharacters)
        return std::nullopt;
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t n = 0;
    for (char16_t c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        // This tests n*10+digit > kMax without overflowing. For "9223372036854775808", the last
        // step has n = 922337203685477580 and (kMax-8)/10 = 922337203685477579, so the number is
        // refused. With a final 7 the bound is 922337203685477580, and the number passes.
        if (n > (kMax - digit) / 10)
            return std::nullopt;
        n = n * 10 + digit;
    }
    return n;
}

NumberReading ReadNumber(std::u16string_view typed, NumberAnalysisMode mode) {
    NumberReading r;
    const std::optional<std::u16string> digits = TypedDigits(typed);
    if (!digits || digits->empty()) {
        r.refusal = kNotDigits;
        return r;
    }
    // An all-zero text has no non-zero digit, so npos is clamped to the last index and "000" keeps
    // "0".
    const std::size_t first = std::min(digits->find_first_not_of(u'0'), digits->size() - 1);
    r.digits = digits->substr(first);
    r.value = NumberUnderLimit(r.digits, mode);
    if (!r.value)
        r.refusal = ModeTexts(mode).limitMessage;
    else if (mode == NumberAnalysisMode::Factors && *r.value < 2)
        r.refusal = kBelowTwo;
    else if (mode == NumberAnalysisMode::Divisors && *r.value == 0)
        r.refusal = kDivisorsOfZero;
    // Every refusal drops the value, so a caller tests either field alone.
    if (!r.refusal.empty())
        r.value.reset();
    return r;
}

std::u16string DivisorsSentence(std::u16string_view typed, std::int64_t n) {
    const std::vector<std::int64_t> divisors = Divisors(n);
    // The divisors up to the square root, each between two spaces, then their partners, each
    // followed by one space.
    std::u16string small;
    std::u16string large;
    for (std::int64_t d : divisors) {
        // d <= n/d tests d*d <= n without overflow. For n=12 the divisors 1, 2 and 3 go to small,
        // and 4, 6 and 12 go to large.
        if (d <= n / d)
            small += u" " + DecimalText(d) + u" ";
        else
            large += DecimalText(d) + u" ";
    }
    return u"عدد قواسم العدد " + std::u16string(typed) + u" هو " +
           DecimalText(static_cast<std::int64_t>(divisors.size())) + u" وهي على الترتيب :" + u"\n" +
           small + u" " + large;
}

} // namespace mizwar
