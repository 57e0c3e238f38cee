/*
 * Checks LongInteger, a signed integer of any size, by comparing subtraction, multiplication,
 * division with remainder and toString with std::int64_t results over a grid of pairs, then on
 * products beyond 64 bits. divide returns an empty optional when the divisor is zero, and
 * otherwise a quotient and a remainder.
 */
#include "base/long_integer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace mizwar {
namespace {

// Subtraction, multiplication and division against the machine's own 64-bit arithmetic, over
// every pair of a set of values with both signs, zero and carries across digits.
TEST(LongInteger, ArithmeticAgreesWithMachineIntegers) {
    // The largest product, 999999999 squared, is about 1e18 and still fits in int64, so the
    // machine results used as reference never overflow.
    const std::int64_t values[] = {0,     1,     -1,      7,        -7,       10,
                                   99,    -100,  12345,   -99999,   1000000,  999999999,
                                   -1001, 65536, 3037000, -3037000, 123456789};
    for (std::int64_t a : values) {
        for (std::int64_t b : values) {
            SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
            EXPECT_EQ((LongInteger(a) - LongInteger(b)).toString(), std::to_string(a - b));
            EXPECT_EQ((LongInteger(a) * LongInteger(b)).toString(), std::to_string(a * b));
            const auto d = LongInteger::divide(LongInteger(a), LongInteger(b));
            if (b == 0) {
                EXPECT_FALSE(d.has_value());
                continue;
            }
            ASSERT_TRUE(d.has_value());
            // Quotient and remainder follow C++ truncation toward zero: -7 divided by 10 gives 0,
            // remainder -7.
            EXPECT_EQ(d->quotient.toString(), std::to_string(a / b));
            EXPECT_EQ(d->remainder.toString(), std::to_string(a % b));
        }
    }
    // Negating zero must not print -0.
    EXPECT_EQ((-LongInteger(0)).toString(), "0");
}

// Beyond 64 bits: (10^20 + 1)(10^20 - 1) = 10^40 - 1, and dividing it back.
TEST(LongInteger, ExactBeyondSixtyFourBits) {
    const LongInteger tenTo20 = *LongInteger::parse("100000000000000000000");
    const LongInteger product = (tenTo20 + 1) * (tenTo20 - 1);
    // 10^40 - 1 is forty nines.
    EXPECT_EQ(product.toString(), std::string(40, '9'));
    const auto d = LongInteger::divide(product, tenTo20 + 1);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->quotient, tenTo20 - 1);
    EXPECT_TRUE(d->remainder.isZero());
    // Dividing by 10^20 splits the forty nines into a quotient and a remainder of twenty nines
    // each.
    const auto r = LongInteger::divide(product, tenTo20);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->quotient.toString(), std::string(20, '9'));
    EXPECT_EQ(r->remainder.toString(), std::string(20, '9'));
}

} // namespace
} // namespace mizwar
