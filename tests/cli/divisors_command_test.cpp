/*
 * Checks the divisors subcommand through runCli. It prints an Arabic sentence with the count and
 * then the divisors in columns, or, with --json, an object with n, count and divisors. Input the
 * program refuses exits with 1 and a sentence on stderr; command lines it cannot parse exit with
 * 2.
 */
#include "cli/cli_runner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::runCli;

TEST(DivisorsCommand, PrintsTheWindowsSentence) {
    const CliRun r = runCli({"divisors", "36"});
    EXPECT_EQ(r.exitCode, 0);
    // Each divisor is right-aligned to width 2 and followed by a space, so 36 gives " 1 " through
    // "36 ".
    EXPECT_EQ(r.out, "عدد قواسم العدد 36 هو 9 وهي على الترتيب :\n 1  2  3  4  6  9 12 18 36 \n");
    EXPECT_TRUE(r.err.empty());
}

TEST(DivisorsCommand, TheSentenceNamesTheNumberWithoutItsLeadingZeros) {
    // Leading zeros are stripped before the number is named in the sentence.
    const CliRun r = runCli({"divisors", "000000000036"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "عدد قواسم العدد 36 هو 9 وهي على الترتيب :\n 1  2  3  4  6  9 12 18 36 \n");
}

TEST(DivisorsCommand, Json) {
    // 99999999999 = 3² × 21649 × 513239, so it has (2+1)(1+1)(1+1) = 12 divisors. Arabic-Indic
    // digits are read like ASCII ones: ٩٧ is the prime 97, with 2 divisors.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1", "{\"n\":1,\"count\":1,\"divisors\":[1]}\n"},
        {"12", "{\"n\":12,\"count\":6,\"divisors\":[1,2,3,4,6,12]}\n"},
        {"٩٧", "{\"n\":97,\"count\":2,\"divisors\":[1,97]}\n"},
        // Leading zeros do not count toward the limit of 11 digits.
        {"000000000012", "{\"n\":12,\"count\":6,\"divisors\":[1,2,3,4,6,12]}\n"},
        {"99999999999",
         "{\"n\":99999999999,\"count\":12,\"divisors\":[1,3,9,21649,64947,194841,513239,1539717,"
         "4619151,11111111111,33333333333,99999999999]}\n"},
    };
    for (const auto& [n, json] : cases) {
        const CliRun r = runCli({"divisors", n, "--json"});
        EXPECT_EQ(r.exitCode, 0) << n;
        EXPECT_EQ(r.out, json) << n;
    }
}

TEST(DivisorsCommand, TheWindowsSentencesRefuseWithOne) {
    // Twelve zeros still count as zero, and 0100000000000 has 12 significant digits, one more than
    // the limit, so both are refused by value.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"100000000000", "أكبر عدد ممكن معالجته لا يتجاوز 11 رقما"},
        {"0", "كل الأعداد الطبيعية عدا الصفر"},
        {"12a", "الكتابة غير صحيحة للأرقام"},
        {"-12", "الكتابة غير صحيحة للأرقام"},
        {"000000000000", "كل الأعداد الطبيعية عدا الصفر"},
        {"0100000000000", "أكبر عدد ممكن معالجته لا يتجاوز 11 رقما"},
    };
    for (const auto& [n, sentence] : cases) {
        const CliRun r = runCli({"divisors", n});
        EXPECT_EQ(r.exitCode, 1) << n;
        EXPECT_TRUE(r.out.empty()) << n;
        EXPECT_NE(r.err.find(sentence), std::string::npos) << n << ": " << r.err;
    }
}

TEST(DivisorsCommand, BadCommandLinesExitWithTwo) {
    // No number, two numbers, an empty argument and an unknown option are all usage errors.
    const std::vector<std::vector<std::string>> bad = {
        {"divisors"}, {"divisors", "1", "2"}, {"divisors", ""}, {"divisors", "--hex", "1"}};
    for (const auto& args : bad) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, 2) << args.back();
        EXPECT_TRUE(r.out.empty()) << args.back();
    }
}

} // namespace
