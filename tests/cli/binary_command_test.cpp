/*
 * Tests the binary command of the real command-line program: decimal input with and without
 * leading zeros, zero, a 300-bit power of two given as text, the JSON document, and command lines
 * that must exit with 2, print nothing and write a message on stderr.
 */
#include "cli/cli_runner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::runCli;

// Decimal text of 2^n by doubling, independent of the program's converter.
std::string powerOfTwo(int n) {
    // Digits are kept least significant first so a carry can grow the string at its end; for n = 4
    // it holds 1, 2, 4, 8, then "61", reversed to "16" on return.
    std::string dec = "1"; // least significant digit first
    for (int k = 0; k < n; ++k) {
        int carry = 0;
        for (char& d : dec) {
            const int v = (d - '0') * 2 + carry;
            d = static_cast<char>('0' + v % 10);
            carry = v / 10;
        }
        if (carry)
            dec.push_back('1');
    }
    return std::string(dec.rbegin(), dec.rend());
}

TEST(BinaryCommand, PrintsTheExactBinaryForm) {
    EXPECT_EQ(runCli({"binary", "5"}).out, "101\n");
    EXPECT_EQ(runCli({"binary", "007"}).out, "111\n");
    EXPECT_EQ(runCli({"binary", "0"}).out, "0\n");
    // 2^300 is far beyond any 64-bit integer, so the exact output shows numerals of any length are
    // converted.
    const CliRun big = runCli({"binary", powerOfTwo(300)});
    EXPECT_EQ(big.exitCode, 0);
    EXPECT_EQ(big.out, "1" + std::string(300, '0') + "\n");
}

TEST(BinaryCommand, JsonGivesTheBitsAndTheirOnes) {
    const CliRun r = runCli({"binary", "--json", "0012"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "{\"numeral\":\"12\",\"binary\":\"1100\",\"bits\":4,\"ones\":2}\n");
}

TEST(BinaryCommand, BadCommandLinesExitWithTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"binary"},           {"binary", "12a"},        {"binary", "-5"},
        {"binary", "1", "2"}, {"binary", "--hex", "1"}, {"binary", ""}};
    for (const auto& args : bad) {
        const CliRun r = runCli(args);
        // args.back() names the failing case in the test's message.
        EXPECT_EQ(r.exitCode, 2) << args.back();
        EXPECT_TRUE(r.out.empty()) << args.back();
        EXPECT_FALSE(r.err.empty()) << args.back();
    }
}

} // namespace
