/*
 * Arithmetic on signed whole numbers of any size, kept as a sign and a decimal magnitude without
 * leading zeros, "0" for zero and never negative. Addition compares magnitudes and then adds them
 * through addNumerals or takes the smaller from the larger. Multiplication and division work on
 * the magnitudes digit by digit and set the sign afterwards. Each result restores the zero rule,
 * so the defaulted == and operator<=> compare values correctly.
 */
#include "base/long_integer.h"

#include "base/long_numeral.h"

#include <algorithm>
#include <vector>

namespace mizwar {

namespace {

// a - b for numerals without leading zeros where a >= b.
std::string subtractNumerals(std::string_view a, std::string_view b) {
    // The digits are taken from the right with a borrow; once b runs out, only the borrow is taken
    // from a. For 100 - 1 the digits pushed are 9, 9, 0, which reverse to "099" and lose the zero
    // to give "99".
    std::string diff;
    diff.reserve(a.size());
    std::size_t i = a.size();
    std::size_t j = b.size();
    int borrow = 0;
    while (i > 0) {
        int d = (a[--i] - '0') - borrow;
        if (j > 0)
            d -= b[--j] - '0';
        borrow = d < 0 ? 1 : 0;
        diff.push_back(static_cast<char>('0' + d + 10 * borrow));
    }
    std::reverse(diff.begin(), diff.end());
    return withoutLeadingZeros(diff);
}

// The product of two numerals without leading zeros, digit by digit.
std::string multiplyNumerals(std::string_view a, std::string_view b) {
    // The product of digits i and j lands at slot i + j + 1, and carries then run from the right.
    // For 99 * 99 the slots are 0, 81, 162, 81, which carry to 9, 8, 0, 1: 9801. The first slot
    // cannot overflow, since the product has at most a.size() + b.size() digits.
    std::vector<int> sum(a.size() + b.size(), 0);
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;)
            sum[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    for (std::size_t k = sum.size(); k-- > 1;) {
        sum[k - 1] += sum[k] / 10;
        sum[k] %= 10;
    }
    std::string product;
    product.reserve(sum.size());
    for (int d : sum)
        product.push_back(static_cast<char>('0' + d));
    return withoutLeadingZeros(product);
}

} // namespace

LongInteger::LongInteger(std::int64_t value) : negative_(value < 0) {
    // The magnitude of INT64_MIN does not fit in int64, so work in unsigned arithmetic.
    std::uint64_t m =
        negative_ ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    digits_ = std::to_string(m);
}

std::optional<LongInteger> LongInteger::parse(std::string_view text) {
    bool negative = false;
    // The sign is taken off first; the rest must pass isNumeral.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!isNumeral(text))
        return std::nullopt;
    LongInteger n;
    n.digits_ = withoutLeadingZeros(text);
    // "-0" parses as zero without the sign.
    n.negative_ = negative && n.digits_ != "0";
    return n;
}

LongInteger& LongInteger::operator+=(const LongInteger& other) {
    if (negative_ == other.negative_) {
        digits_ = addNumerals(digits_, other.digits_);
        return *this;
    }
    // With different signs, the larger magnitude gives the result its sign: 3 + -5 gives 5 - 3 =
    // 2, negative. Equal magnitudes give zero with no sign.
    const int c = compareNumerals(digits_, other.digits_);
    if (c == 0) {
        *this = LongInteger();
    } else if (c > 0) {
        digits_ = subtractNumerals(digits_, other.digits_);
    } else {
        digits_ = subtractNumerals(other.digits_, digits_);
        negative_ = other.negative_;
    }
    return *this;
}

LongInteger operator*(const LongInteger& a, const LongInteger& b) {
    LongInteger product;
    product.digits_ = multiplyNumerals(a.digits_, b.digits_);
    product.negative_ = a.negative_ != b.negative_ && product.digits_ != "0";
    return product;
}

std::optional<LongInteger::Division> LongInteger::divide(const LongInteger& a,
                                                         const LongInteger& b) {
    if (b.isZero())
        return std::nullopt;
    // Schoolbook long division of the magnitudes: each digit of the quotient is the number of
    // times the divisor can be taken from the running remainder (at most nine).
    std::string quotient;
    // The remainder stays below the divisor before each digit is appended, so each quotient digit
    // is at most nine. For -7 / 2 this gives quotient -3 and remainder -1, and -3 * 2 + -1 = -7.
    std::string rest = "0";
    for (char digit : a.digits_) {
        rest = withoutLeadingZeros(rest + digit);
        char q = '0';
        while (compareNumerals(rest, b.digits_) >= 0) {
            rest = subtractNumerals(rest, b.digits_);
            ++q;
        }
        quotient.push_back(q);
    }
    Division d;
    d.quotient.digits_ = withoutLeadingZeros(quotient);
    d.quotient.negative_ = a.negative_ != b.negative_ && d.quotient.digits_ != "0";
    d.remainder.digits_ = rest;
    d.remainder.negative_ = a.negative_ && rest != "0";
    return d;
}

std::string LongInteger::toString() const {
    return negative_ ? "-" + digits_ : digits_;
}

std::u16string LongInteger::toU16String() const {
    const std::string s = toString();
    return std::u16string(s.begin(), s.end());
}

std::optional<std::int64_t> LongInteger::toInt64() const {
    static constexpr std::string_view kMaxMagnitude = "9223372036854775807";
    static constexpr std::string_view kMinMagnitude = "9223372036854775808";
    // The negative limit is one larger, because INT64_MIN has no positive counterpart.
    if (compareNumerals(digits_, negative_ ? kMinMagnitude : kMaxMagnitude) > 0)
        return std::nullopt;
    std::uint64_t m = 0;
    for (char c : digits_)
        m = m * 10 + static_cast<std::uint64_t>(c - '0');
    // The unsigned negation reaches INT64_MIN without signed overflow.
    return negative_ ? static_cast<std::int64_t>(0 - m) : static_cast<std::int64_t>(m);
}

std::strong_ordering operator<=>(const LongInteger& a, const LongInteger& b) {
    // Different signs decide at once; since zero is never negative, 0 against -1 gives greater.
    if (a.negative_ != b.negative_)
        return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    const int c = compareNumerals(a.digits_, b.digits_);
    // For negatives the order of magnitudes is reversed: -5 against -3 has c > 0, which gives
    // less.
    const int signedC = a.negative_ ? -c : c;
    return signedC < 0
               ? std::strong_ordering::less
               : (signedC > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

} // namespace mizwar
