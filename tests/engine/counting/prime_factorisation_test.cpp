/*
 * Checks IsPrime, PrimeFactorisation and Divisors against the test's own slow trial division. The
 * ranges covered are small numbers, the top of the 32-bit range and fixed cases at the top of the
 * 64-bit range. PrimeFactorisation is driven by advance, which returns true once the work is
 * complete, and factors() and percent() are read afterwards. Whole factor vectors are compared, so
 * both ascending order and multiplicity matter.
 */
#include "counting/divisors.h"
#include "counting/prime_factorisation.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace mizwar {
namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
// 2^63 - 25, the largest prime below 2^63.
constexpr std::int64_t kLargestPrime = 9223372036854775783LL;

// The test's own factorisation: every divisor from 2 upwards, while its square (taken as a
// quotient) does not pass what is left.
std::vector<std::int64_t> plainFactors(std::int64_t n) {
    std::vector<std::int64_t> factors;
    for (std::int64_t d = 2; d <= n / d; ++d)
        while (n % d == 0) {
            factors.push_back(d);
            n /= d;
        }
    // Whatever remains above 1 has no divisor up to its square root, so it is prime. For example,
    // 12 is halved twice to 3, then d = 3 fails 3 <= 3/3 = 1, the loop ends and 3 is pushed here.
    if (n > 1)
        factors.push_back(n);
    return factors;
}

// Everything below 2, including negatives and int64 min, is not prime, which matches the IsPrime
// table. The same quotient bound keeps d*d from overflowing.
bool plainIsPrime(std::int64_t v) {
    if (v < 2)
        return false;
    for (std::int64_t d = 2; d <= v / d; ++d)
        if (v % d == 0)
            return false;
    return true;
}

std::vector<std::int64_t> factorsInOneGo(std::int64_t n) {
    PrimeFactorisation f(n);
    // The test expects one call with the largest argument to finish. If it does not, a failure is
    // recorded, but factors() is still returned.
    EXPECT_TRUE(f.advance(kInt64Max));
    return f.factors();
}

TEST(IsPrime, TableOfValues) {
    struct Case {
        std::int64_t v;
        bool prime;
    };
    // Both int64 extremes are included to check that testing divisors near their square roots does
    // not overflow. 91 = 7·13 is a composite with no small square factor.
    const Case cases[] = {
        {-7, false},
        {0, false},
        {1, false},
        {2, true},
        {3, true},
        {4, false},
        {9, false},
        {25, false},
        {91, false},
        {97, true},
        {2147483647, true},
        {2147483649LL, false},
        {kLargestPrime - 2, false},
        {std::numeric_limits<std::int64_t>::min(), false},
        {kInt64Max, false},
        {1000003LL * 1000003LL, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPrime(c.v), c.prime) << c.v;
}

TEST(IsPrime, AgreesWithPlainTrialDivision) {
    for (std::int64_t v = -20; v <= 20000; ++v)
        ASSERT_EQ(IsPrime(v), plainIsPrime(v)) << v;
    // Around the top of the 32-bit range, where the squares of the divisors pass 2^32.
    for (std::int64_t v = 4294967200LL; v <= 4294967400LL; ++v)
        ASSERT_EQ(IsPrime(v), plainIsPrime(v)) << v;
}

TEST(PrimeFactorisation, AgreesWithPlainTrialDivision) {
    for (std::int64_t n = 2; n <= 30000; ++n)
        ASSERT_EQ(factorsInOneGo(n), plainFactors(n)) << n;
    // Products of a few primes, some of them near a million, spread over the 64-bit range.
    const std::int64_t primes[] = {65521, 2, 999983, 3, 1000003};
    // The product grows cumulatively: 65521, then times 2, times 999983, times 3 and times
    // 1000003, about 3.9e17. The last product times 7 is about 2.75e18, still below 2^63.
    std::int64_t n = 1;
    for (std::int64_t p : primes) {
        n *= p;
        ASSERT_EQ(factorsInOneGo(n), plainFactors(n)) << n;
        ASSERT_EQ(factorsInOneGo(n * 7), plainFactors(n * 7)) << n;
    }
}

TEST(PrimeFactorisation, LargeNumbersAndTheTopOfTheRange) {
    struct Case {
        std::int64_t n;
        std::vector<std::int64_t> factors;
    };
    // 2^62 must give 62 twos, so every halving is kept and none is merged.
    const Case cases[] = {
        {kInt64Max, {7, 7, 73, 127, 337, 92737, 649657}},
        {1LL << 62, std::vector<std::int64_t>(62, 2)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(factorsInOneGo(c.n), c.factors) << c.n;
}

// The square of a large prime: its factor is found only when the divisor reaches the square root.
TEST(PrimeFactorisation, SquareOfALargePrime) {
    std::int64_t p = 100000000;
    // Stepping down from 10^8 finds the largest prime below it. p*p (about 10^16) and 2*p*p both
    // fit in int64.
    while (!plainIsPrime(p))
        --p;
    EXPECT_EQ(factorsInOneGo(p * p), (std::vector<std::int64_t>{p, p}));
    EXPECT_EQ(factorsInOneGo(p * p * 2), (std::vector<std::int64_t>{2, p, p}));
}

TEST(PrimeFactorisation, InSlicesGivesTheSameFactorsAsInOneGo) {
    // Of these, only 1000003² exceeds 10^12. 999983·1000003 is 999985999949, just under 10^12. So
    // only that last number is required to take more than one slice.
    const std::int64_t numbers[] = {360, 999983LL * 1000003LL, 2LL * 3 * 4294967291LL,
                                    1000003LL * 1000003LL};
    for (std::int64_t n : numbers) {
        PrimeFactorisation f(n);
        int slices = 0;
        int lastPercent = -1;
        // Each advance(100) that does not finish counts as a slice, and percent must stay below
        // 100 until completion, after which it reads exactly 100.
        while (!f.advance(100)) {
            ++slices;
            EXPECT_LT(f.percent(), 100) << n;
            lastPercent = f.percent();
        }
        EXPECT_EQ(f.factors(), plainFactors(n)) << n;
        EXPECT_EQ(f.percent(), 100);
        if (n > 1000000000000LL) {
            EXPECT_GT(slices, 1) << n;
            EXPECT_GE(lastPercent, 0);
        }
    }
}

TEST(PrimeFactorisation, BelowTwoIsCompleteAndEmpty) {
    // Numbers below 2 are complete straight from the constructor, with no advance call, and give
    // empty factors and empty text.
    for (std::int64_t n : {std::int64_t{-9}, std::int64_t{0}, std::int64_t{1}}) {
        PrimeFactorisation f(n);
        EXPECT_TRUE(f.complete());
        EXPECT_TRUE(f.factors().empty());
        EXPECT_EQ(f.text(), u"");
    }
}

// Divisors must match a full scan from 1 to n, including 1 and n itself, in ascending order. Zero
// and negatives give an empty list.
TEST(Divisors, AgreeWithAPlainScan) {
    for (std::int64_t n = 1; n <= 3000; ++n) {
        std::vector<std::int64_t> expected;
        for (std::int64_t i = 1; i <= n; ++i)
            if (n % i == 0)
                expected.push_back(i);
        ASSERT_EQ(Divisors(n), expected) << n;
    }
    EXPECT_TRUE(Divisors(0).empty());
    EXPECT_TRUE(Divisors(-12).empty());
}

} // namespace
} // namespace mizwar
