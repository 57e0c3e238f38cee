/*
 * Checks divideNumeral, which divides a decimal digit string by a divisor of one byte above 1 and
 * gives quotient and remainder as strings, and numeralToBinary and binaryOnesOfNumeral, which turn
 * a decimal numeral into its binary digits and its count of one bits. Two independent helpers make
 * reference pairs: one doubles a decimal numeral once per bit, the other halves with
 * divideNumeral. The file also checks LongInteger addition, signs, int64 conversion, parsing and
 * ordering.
 */
#include "base/long_integer.h"
#include "base/long_numeral.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace mizwar {
namespace {

// Decimal text of a binary text, by doubling a decimal numeral once per bit: an independent
// way of making pairs the converter must agree with.
std::string decimalOfBinary(const std::string& bits) {
    std::string dec = "0"; // least significant digit first while building
    for (char bit : bits) {
        // The incoming bit is the carry into the lowest digit, so each pass computes dec * 2 +
        // bit.
        int carry = bit - '0';
        for (char& d : dec) {
            const int v = (d - '0') * 2 + carry;
            d = static_cast<char>('0' + v % 10);
            carry = v / 10;
        }
        // A carry left after the top digit becomes a new highest digit.
        if (carry)
            dec.push_back(static_cast<char>('0' + carry));
    }
    return std::string(dec.rbegin(), dec.rend());
}

// The halving algorithm: divide by two with divideNumeral and collect the remainders.
std::string binaryByHalving(const std::string& numeral) {
    std::string bits;
    // Leading zeros go first so that "00" is caught as "0" instead of looping.
    std::string q = withoutLeadingZeros(numeral);
    if (q == "0")
        return "0";
    while (q != "0") {
        const auto d = divideNumeral(q, 2);
        // Each remainder is the next bit up, so it goes in front of the bits so far.
        bits.insert(bits.begin(), d->remainder[0]);
        q = d->quotient;
    }
    return bits;
}

TEST(DivMod2, LongDivisionByOneByte) {
    struct Case {
        const char* numeral;
        int divisor;
        const char* quotient;
        const char* remainder;
    } cases[] = {
        {"1000", 7, "142", "6"},
        {"0042", 2, "21", "0"},
        {"1", 2, "0", "1"},
        {"0", 5, "0", "0"},
        {"255", 255, "1", "0"},
        {"2559", 255, "10", "9"},
        {"99999999999999999999999", 9, "11111111111111111111111", "0"},
        {"18446744073709551616", 2, "9223372036854775808", "0"},
    };
    for (const auto& c : cases) {
        // Quotients come without leading zeros: 0042 / 2 gives 21 and 1 / 2 gives 0.
        const auto d = divideNumeral(c.numeral, c.divisor);
        ASSERT_TRUE(d) << c.numeral;
        EXPECT_EQ(d->quotient, c.quotient) << c.numeral << " / " << c.divisor;
        EXPECT_EQ(d->remainder, c.remainder) << c.numeral << " / " << c.divisor;
    }
}

TEST(DivMod2, RefusesWhatIsNotANumeralOrAByteDivisor) {
    // Empty text, a letter, a sign, and the divisors 1 and 256 all give an empty result.
    EXPECT_FALSE(divideNumeral("", 2));
    EXPECT_FALSE(divideNumeral("12a", 2));
    EXPECT_FALSE(divideNumeral("-12", 2));
    EXPECT_FALSE(divideNumeral("12", 1));
    EXPECT_FALSE(divideNumeral("12", 256));
}

TEST(NumeralToBinary, SmallNumeralsAndLeadingZeros) {
    // Leading zeros are dropped but zero stays one digit; the cases around 2^32 and 2^64 cross
    // word sizes.
    const std::pair<std::string, std::string> cases[] = {
        {"0", "0"},
        {"1", "1"},
        {"2", "10"},
        {"3", "11"},
        {"5", "101"},
        {"007", "111"},
        {"00", "0"},
        {"01", "1"},
        {"4294967295", "11111111111111111111111111111111"},
        {"4294967296", "100000000000000000000000000000000"},
        {"18446744073709551616", "1" + std::string(64, '0')},
    };
    for (const auto& [numeral, bits] : cases)
        EXPECT_EQ(numeralToBinary(numeral), bits) << numeral;
}

TEST(NumeralToBinary, AgreesWithDoublingOnRandomLongNumbers) {
    // A fixed seed keeps the random numbers the same on every run.
    std::mt19937 rng(20261212);
    for (int bitsLength : {63, 64, 65, 200, 1000, 4000}) {
        // Starting with 1 gives bits without a leading zero, exactly the form numeralToBinary
        // returns.
        std::string bits = "1";
        for (int k = 1; k < bitsLength; ++k)
            bits.push_back(rng() & 1U ? '1' : '0');
        const std::string dec = decimalOfBinary(bits);
        EXPECT_EQ(numeralToBinary(dec), bits) << dec;
        EXPECT_EQ(numeralToBinary("000" + dec), bits);
        // binaryOnesOfNumeral must equal the count of 1s in the same bits.
        EXPECT_EQ(binaryOnesOfNumeral(dec),
                  static_cast<std::uint64_t>(std::count(bits.begin(), bits.end(), '1')));
    }
}

TEST(NumeralToBinary, AgreesWithHalvingOnRandomDecimalNumerals) {
    std::mt19937 rng(7);
    for (int digits : {1, 9, 10, 18, 19, 20, 27, 28, 300}) {
        std::string dec;
        for (int k = 0; k < digits; ++k)
            dec.push_back(static_cast<char>('0' + rng() % 10));
        EXPECT_EQ(numeralToBinary(dec), binaryByHalving(dec)) << dec;
    }
}

TEST(NumeralToBinary, PowerOfTwoFarBeyondSixtyFourBits) {
    const std::string bits = "1" + std::string(5000, '0');
    // 2^5000 written in decimal must convert back to 1 followed by 5000 zeros.
    EXPECT_EQ(numeralToBinary(decimalOfBinary(bits)), bits);
}

TEST(NumeralToBinary, RefusesNonNumerals) {
    EXPECT_FALSE(numeralToBinary(""));
    EXPECT_FALSE(numeralToBinary("12 3"));
    // Arabic-Indic digits are not accepted as a numeral.
    EXPECT_FALSE(numeralToBinary("١٢"));
    EXPECT_FALSE(binaryOnesOfNumeral("x"));
}

TEST(LongInteger, AddsAcrossSignsWithoutOverflow) {
    // Twenty-six nines plus one carries into a twenty-seventh digit.
    const auto big = LongInteger::parse("99999999999999999999999999");
    ASSERT_TRUE(big);
    EXPECT_EQ((*big + LongInteger(1)).toString(), "100000000000000000000000000");
    EXPECT_EQ((LongInteger(5) + LongInteger(-8)).toString(), "-3");
    EXPECT_EQ((LongInteger(-5) + LongInteger(8)).toString(), "3");
    EXPECT_EQ((LongInteger(-5) + LongInteger(5)).toString(), "0");
    // A sum of zero is not negative.
    EXPECT_FALSE((LongInteger(-5) + LongInteger(5)).isNegative());
    EXPECT_EQ(LongInteger(INT64_MIN).toString(), "-9223372036854775808");
    // INT64_MIN converts both ways, though its magnitude has no positive int64.
    EXPECT_EQ(LongInteger(INT64_MIN).toInt64(), INT64_MIN);
    // INT64_MAX + 1 is held exactly but does not fit int64, so toInt64 gives nullopt.
    EXPECT_EQ((LongInteger(INT64_MAX) + LongInteger(1)).toInt64(), std::nullopt);
    EXPECT_EQ(LongInteger::parse("-0")->toString(), "0");
    // parse takes no lone sign and no leading space, while -0 parses as 0.
    EXPECT_FALSE(LongInteger::parse("-"));
    EXPECT_FALSE(LongInteger::parse(" 1"));
    EXPECT_LT(LongInteger(-10), LongInteger(-9));
    EXPECT_LT(LongInteger(9), *big);
    EXPECT_GT(LongInteger(0), LongInteger(-1));
}

} // namespace
} // namespace mizwar
