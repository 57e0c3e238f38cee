/*
 * Turns typed answers into a NumberFilter and tests values against it. ParseWholeNumber reads one
 * answer. MakeNumberFilter checks the answers for a kind, fills in the bounds or the divisor, and
 * leaves the refusal sentence in its out-parameter. AskNumberFilter asks the questions through
 * Prompts, hands the answers to MakeNumberFilter and shows that sentence; keeps then decides each
 * value by the filter's kind.
 */
#include "table/number_filter.h"

#include "counting/prime_factorisation.h"

#include <algorithm>
#include <limits>

namespace mizwar {

std::u16string_view numberFilterCaption(NumberFilterKind kind) {
    switch (kind) {
    case NumberFilterKind::Range:
        return u"الحصر بين عددين";
    case NumberFilterKind::Outside:
        return u"استثناء حصر العددين";
    case NumberFilterKind::Divisible:
        return u"قابلية القسمة على";
    case NumberFilterKind::NotDivisible:
        return u"لا يقبل القسمة على";
    case NumberFilterKind::Prime:
        return u"الأعداد الأولية";
    }
    // Reached only for a value outside the enumerators, which gets an empty caption.
    return {};
}

bool NumberFilter::keeps(std::int64_t v) const {
    switch (kind) {
    case NumberFilterKind::Range:
        return low <= v && v <= high;
    case NumberFilterKind::Outside:
        return v < low || v > high;
    case NumberFilterKind::Divisible:
        // The divisor check keeps `%` from running with zero. In C++ a negative value's remainder
        // takes its sign, so -6 with divisor 4 leaves -2 and is dropped, while -6 with divisor 3
        // leaves 0 and is kept.
        return divisor > 0 && v % divisor == 0;
    case NumberFilterKind::NotDivisible:
        return divisor > 0 && v % divisor != 0;
    case NumberFilterKind::Prime:
        return IsPrime(v);
    }
    return false;
}

std::optional<std::int64_t> ParseWholeNumber(std::u16string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == u' ' || text[b] == u'\t'))
        ++b;
    while (e > b && (text[e - 1] == u' ' || text[e - 1] == u'\t'))
        --e;
    bool negative = false;
    // A sign with no digits after it leaves b == e and reads as nothing, as does an empty or
    // all-blank answer.
    if (b < e && (text[b] == u'-' || text[b] == u'+')) {
        negative = text[b] == u'-';
        ++b;
    }
    if (b == e)
        return std::nullopt;
    // The magnitude is gathered as unsigned so that the most negative value fits.
    constexpr std::uint64_t kLimit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
    std::uint64_t magnitude = 0;
    for (std::size_t i = b; i < e; ++i) {
        const char16_t c = text[i];
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'\u0660' && c <= u'\u0669')
            digit = c - u'\u0660';
        else if (c >= u'\u06F0' && c <= u'\u06F9')
            digit = c - u'\u06F0';
        else
            return std::nullopt;
        // magnitude * 10 + digit stays at or below kLimit (2^63) exactly when magnitude <= (kLimit
        // - digit) / 10, and this test cannot overflow. For example, 922337203685477580 takes a
        // final 8 to reach kLimit, but a final 9 is refused.
        if (magnitude > (kLimit - static_cast<std::uint64_t>(digit)) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(digit);
    }
    // 2^63 itself fits only as a negative value.
    if (!negative && magnitude == kLimit)
        return std::nullopt;
    // Negating the magnitude as an int64 cannot produce -2^63, so that one case is returned
    // directly.
    if (negative)
        return magnitude == kLimit ? std::numeric_limits<std::int64_t>::min()
                                   : -static_cast<std::int64_t>(magnitude);
    return static_cast<std::int64_t>(magnitude);
}

std::optional<NumberFilter> MakeNumberFilter(NumberFilterKind kind, std::u16string_view first,
                                             std::u16string_view second, std::u16string& refusal) {
    NumberFilter f;
    f.kind = kind;
    // The prime filter takes no numbers, so first and second are not read.
    if (kind == NumberFilterKind::Prime)
        return f;
    const auto a = ParseWholeNumber(first);
    if (!a) {
        refusal = std::u16string(kNotWholeNumber);
        return std::nullopt;
    }
    // A divisibility filter uses only the first answer; second is ignored.
    if (kind == NumberFilterKind::Divisible || kind == NumberFilterKind::NotDivisible) {
        if (*a <= 0) {
            refusal = std::u16string(kNotPositiveDivisor);
            return std::nullopt;
        }
        f.divisor = *a;
        return f;
    }
    const auto b = ParseWholeNumber(second);
    if (!b) {
        refusal = std::u16string(kNotWholeNumber);
        return std::nullopt;
    }
    // Bounds typed in either order give the same filter: 9 then 3 yields low 3 and high 9.
    f.low = std::min(*a, *b);
    f.high = std::max(*a, *b);
    return f;
}

std::optional<NumberFilter> AskNumberFilter(NumberFilterKind kind, std::u16string_view fieldPrompt,
                                            Prompts& prompts) {
    std::u16string refusal;
    std::optional<NumberFilter> f;
    if (kind == NumberFilterKind::Prime) {
        // The prime filter asks nothing and is never refused.
        f = MakeNumberFilter(kind, {}, {}, refusal);
    } else if (kind == NumberFilterKind::Divisible || kind == NumberFilterKind::NotDivisible) {
        // The divisibility question is kDivisorPrompt, not fieldPrompt.
        const auto d = prompts.askText(std::u16string(kDivisorPrompt));
        if (!d || d->empty())
            return std::nullopt;
        f = MakeNumberFilter(kind, *d, {}, refusal);
    } else {
        const auto a = prompts.askText(std::u16string(fieldPrompt));
        if (!a || a->empty())
            return std::nullopt;
        // A bad first answer is refused before the second question is asked.
        if (!ParseWholeNumber(*a)) {
            prompts.showNotice(std::u16string(kNotWholeNumber));
            return std::nullopt;
        }
        const auto b = prompts.askText(std::u16string(kUpperBoundPrompt));
        if (!b || b->empty())
            return std::nullopt;
        f = MakeNumberFilter(kind, *a, *b, refusal);
    }
    // refusal is set only when MakeNumberFilter fails, so it is shown only then.
    if (!f)
        prompts.showNotice(refusal);
    return f;
}

} // namespace mizwar
