/*
 * Table-driven checks of the number and text helpers: dotted prime factor strings, counted-noun
 * phrases, digit conversion in both directions, percentage text and reading a typed whole number.
 * Each test runs a fixed list of inputs, including zero, negatives and the int64 limits, and
 * compares every result with the expected string or value. The input is streamed into each failure
 * message, so a failing case names itself.
 */
#include "counting/number_text.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace mizwar {
namespace {

TEST(PrimeFactorString, DottedFactorsInAscendingOrder) {
    struct Case {
        std::int64_t n;
        std::u16string_view factors;
    };
    // The cases below 1 all expect the text 0, and 1 expects 1, so the result is never empty.
    // Repeated factors appear once per division, so 8 gives three 2s. In 2 times 4294967291, the
    // cofactor left after dividing off the 2 is above 2^32 and must come out whole.
    const Case cases[] = {
        {0, u"0"},
        {-5, u"0"},
        {std::numeric_limits<std::int64_t>::min(), u"0"},
        {1, u"1"},
        {2, u"2"},
        {7, u"7"},
        {8, u"2.2.2"},
        {12, u"2.2.3"},
        {25, u"5.5"},
        {49, u"7.7"},
        {97, u"97"},
        {360, u"2.2.2.3.3.5"},
        {6236, u"2.2.1559"},
        {1001, u"7.11.13"},
        {4294967291LL * 2, u"2.4294967291"},
        // The largest 64-bit value: no overflow while testing divisors near its square root.
        {std::numeric_limits<std::int64_t>::max(), u"7.7.73.127.337.92737.649657"},
        // The square of a prime: the factor is found when the divisor reaches the square root.
        {1000003LL * 1000003LL, u"1000003.1000003"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrimeFactorString(c.n), c.factors) << c.n;
}

// The expected form depends on the count. Zero gives a sentence with no digits. 1 and 2 give the
// noun with no digits and a leading space. 3 and 10 share one noun form after the digits, and 11
// and above share another, for each of the three nouns.
TEST(CountPhrase, FormsOfVersesSurahsAndWords) {
    struct Case {
        std::int64_t n;
        CountedNoun noun;
        std::u16string_view phrase;
    };
    const Case cases[] = {
        {0, CountedNoun::Verse, u"لا يوجد أي آية"}, {1, CountedNoun::Verse, u" آية واحدة"},
        {2, CountedNoun::Verse, u" آيتين اثنتين"},  {3, CountedNoun::Verse, u"3 آيات"},
        {10, CountedNoun::Verse, u"10 آيات"},       {11, CountedNoun::Verse, u"11 آية"},
        {6236, CountedNoun::Verse, u"6236 آية"},    {0, CountedNoun::Surah, u"لا يوجد أي سُورة"},
        {1, CountedNoun::Surah, u" سُورة واحدة"},    {2, CountedNoun::Surah, u" سُورتين اثنتين"},
        {7, CountedNoun::Surah, u"7 سُور"},          {114, CountedNoun::Surah, u"114 سُورة"},
        {0, CountedNoun::Word, u"لا يوجد أي كلمة"}, {1, CountedNoun::Word, u" كلمة واحدة"},
        {2, CountedNoun::Word, u" كلمتين اثنتين"},  {5, CountedNoun::Word, u"5 كلمات"},
        {77432, CountedNoun::Word, u"77432 كلمة"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountPhrase(c.n, c.noun), c.phrase) << c.n << " " << int(c.noun);
    // Beyond the verses and surahs there are, the caller's phrase stays.
    EXPECT_EQ(CountPhrase(6237, CountedNoun::Verse, u"قبل"), u"قبل");
    EXPECT_EQ(CountPhrase(115, CountedNoun::Surah, u"قبل"), u"قبل");
    // Upper bounds hold only for verses (6236 passes, 6237 falls back) and surahs (114 passes, 115
    // falls back). A negative count falls back for words too.
    EXPECT_EQ(CountPhrase(-1, CountedNoun::Word, u"قبل"), u"قبل");
}

// Only ASCII digits are mapped, each to the Arabic-Indic digit of the same value. Everything else
// is dropped, including letters, spaces and digits already in Arabic-Indic form. So the separate
// numbers 12 and 3 collapse into one run of three digits.
TEST(NumberText, ArabicIndicDigitsKeepOnlyTheAsciiDigits) {
    EXPECT_EQ(ArabicIndicDigits(u"0123456789"), u"٠١٢٣٤٥٦٧٨٩");
    EXPECT_EQ(ArabicIndicDigits(u"آية 12 من 3"), u"١٢٣");
    EXPECT_EQ(ArabicIndicDigits(u"١٢ x"), u"");
    EXPECT_EQ(ArabicIndicDigits(u""), u"");
}

// Every character but an ASCII digit is skipped, so scattered digits join into one number (12 and
// 3 give 123) and leading zeros vanish. A text with no ASCII digits gives 0. A run too long for
// int64 stops at its maximum rather than wrapping.
TEST(NumberText, DigitsToIntReadsTheAsciiDigits) {
    EXPECT_EQ(DigitsToInt(u"آية 12 من 3"), 123);
    EXPECT_EQ(DigitsToInt(u"بسم"), 0);
    EXPECT_EQ(DigitsToInt(u"١٢"), 0);
    EXPECT_EQ(DigitsToInt(u"007"), 7);
    EXPECT_EQ(DigitsToInt(u"99999999999999999999999"), std::numeric_limits<std::int64_t>::max());
}

// The text is a percent sign, a space, at least two integer digits and exactly seven decimals.
// Rounding to seven places can carry into the integer part: 99.99999996 shows as 100.0000000,
// while 0.00000004 rounds to zero.
TEST(NumberText, PercentageText) {
    struct Case {
        double value;
        std::u16string_view text;
    };
    const Case cases[] = {
        {12.5, u"% 12.5000000"},
        {100, u"% 100.0000000"},
        {0, u"% 00.0000000"},
        {5, u"% 05.0000000"},
        {100.0 / 3, u"% 33.3333333"},
        {0.00000004, u"% 00.0000000"},
        {99.99999996, u"% 100.0000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PercentageText(c.value), c.text) << c.value;
    // The two-integer overload divides part by whole, so 1 of 8 is 12.5. A zero whole gives the
    // zero text, as NaN does below.
    EXPECT_EQ(PercentageText(std::int64_t{1}, std::int64_t{8}), u"% 12.5000000");
    EXPECT_EQ(PercentageText(std::int64_t{3}, std::int64_t{0}), u"% 00.0000000");
    EXPECT_EQ(PercentageText(std::numeric_limits<double>::quiet_NaN()), u"% 00.0000000");
}

TEST(ReadWholeNumber, DigitsOfEveryScriptASignAndSpacesAroundAndNothingElse) {
    // Unlike DigitsToInt, this rejects any stray character. It accepts one optional sign, digits
    // in ASCII, Arabic-Indic or Eastern Arabic-Indic form, and spaces only at the ends. Letters,
    // inner spaces, a decimal point, a lone sign and blank input all give nullopt. Overlong
    // magnitudes clamp to the int64 maximum, or its negation with a minus sign, not to the int64
    // minimum.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::u16string_view typed;
        std::optional<std::int64_t> read;
    };
    const Case cases[] = {
        {u"1000", 1000},
        {u" 42 ", 42},
        {u"-3", -3},
        {u"+7", 7},
        {u"0", 0},
        {u"\u0661\u0660\u0660\u0660", 1000}, // Arabic-Indic ١٠٠٠
        {u"\u06F2\u06F5", 25},               // Eastern Arabic-Indic ۲۵
        {u"1000000000000000000000000000000", kMax},
        {u"-1000000000000000000000000000000", -kMax},
        {u"9223372036854775807", kMax},
        {u"abc", std::nullopt},
        {u"12a", std::nullopt},
        {u"1 2", std::nullopt},
        {u"1.5", std::nullopt},
        {u"-", std::nullopt},
        {u"", std::nullopt},
        {u"  ", std::nullopt},
    };
    // The typed text is narrowed one code unit at a time for the failure message, so non-ASCII
    // cases print garbled but still mark which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(ReadWholeNumber(c.typed), c.read) << std::string(c.typed.begin(), c.typed.end());
}

} // namespace
} // namespace mizwar
