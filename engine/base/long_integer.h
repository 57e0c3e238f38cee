#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mizwar {

// A signed whole number of any size, kept as decimal digits. Code values are sums of numbers
// formed by writing digits side by side, so they must never be squeezed into 64 bits.
class LongInteger {
public:
    LongInteger() = default;
    LongInteger(std::int64_t value); // NOLINT(google-explicit-constructor): a plain number

    // "123", "-45", "+7", "007"; nothing for any other text (empty, "-", "1a", " 1").
    static std::optional<LongInteger> parse(std::string_view text);

    LongInteger& operator+=(const LongInteger& other);
    friend LongInteger operator+(LongInteger a, const LongInteger& b) { return a += b; }
    LongInteger& operator-=(const LongInteger& other) { return *this += -other; }
    friend LongInteger operator-(LongInteger a, const LongInteger& b) { return a -= b; }
    friend LongInteger operator-(LongInteger a) {
        a.negative_ = !a.negative_ && !a.isZero();
        return a;
    }
    friend LongInteger operator*(const LongInteger& a, const LongInteger& b);

    // The quotient rounded toward zero and the remainder (of the dividend's sign), as C++ divides
    // integers: a == quotient * b + remainder. Nothing when b is zero.
    struct Division;
    static std::optional<Division> divide(const LongInteger& a, const LongInteger& b);

    bool isNegative() const { return negative_; }
    bool isZero() const { return digits_ == "0"; }

    // The magnitude's digits without leading zeros ("0" for zero).
    const std::string& magnitude() const { return digits_; }

    // Decimal text: "-" before a negative number, nothing before the others.
    std::string toString() const;
    std::u16string toU16String() const;

    // The value when it fits in a signed 64-bit integer.
    std::optional<std::int64_t> toInt64() const;

    friend bool operator==(const LongInteger&, const LongInteger&) = default;
    friend std::strong_ordering operator<=>(const LongInteger& a, const LongInteger& b);

private:
    bool negative_ = false; // never true for zero
    std::string digits_ = "0";
};

struct LongInteger::Division {
    LongInteger quotient;
    LongInteger remainder;
};

} // namespace mizwar
