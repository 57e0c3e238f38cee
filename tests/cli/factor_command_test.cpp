/*
 * Runs the factor command through runCli and checks its exit code, stdout and stderr. A valid
 * number prints its prime factors joined by dots, and --json wraps the number and that dotted
 * string. A number the window refuses gives its sentence on stderr with exit 1, and a malformed
 * command line exits with 2.
 */
#include "cli/cli_runner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::runCli;

TEST(FactorCommand, PrintsTheDottedFactorisation) {
    // Each pair is an argument and its exact stdout. Arabic-Indic digits are read as their Western
    // values, and 2^63−1 is the largest value accepted.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"360", "2.2.2.3.3.5\n"},
        {"97", "97\n"},
        {"2", "2\n"},
        {"٣٦٠", "2.2.2.3.3.5\n"},
        {"9223372036854775807", "7.7.73.127.337.92737.649657\n"},
        // Leading zeros do not count toward the limit of 19 digits.
        {"0000360", "2.2.2.3.3.5\n"},
        {"0009223372036854775807", "7.7.73.127.337.92737.649657\n"},
    };
    for (const auto& [n, factors] : cases) {
        const CliRun r = runCli({"factor", n});
        // Streaming n into each expectation names the failing case in the report.
        EXPECT_EQ(r.exitCode, 0) << n;
        EXPECT_EQ(r.out, factors) << n;
        EXPECT_TRUE(r.err.empty()) << n;
    }
}

TEST(FactorCommand, Json) {
    const CliRun r = runCli({"factor", "--json", "12"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "{\"n\":12,\"factors\":\"2.2.3\"}\n");
}

// As the factorisation of the number window answers them: its sentence on stderr, exit 1, and
// nothing on stdout, with --json too.
TEST(FactorCommand, TheWindowsSentencesRefuseWithOne) {
    const std::string belowTwo = "لا يمكن ذلك";
    // The limit sentence spells out the largest accepted value in groups of three digits.
    const std::string limit = "أكبر عدد ممكن معالجته هو 807 775 854 036 372 223 9";
    const std::string notDigits = "الكتابة غير صحيحة للأرقام";
    // Zero or one, even with leading zeros or in Arabic-Indic digits, is below two. 2^63 and above
    // hit the limit. A sign, a letter or a point is not digits.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0", belowTwo},
        {"1", belowTwo},
        {"000", belowTwo},
        {"٠١", belowTwo},
        {"9223372036854775808", limit},
        {"99999999999999999999", limit},
        {"12a", notDigits},
        {"-5", notDigits},
        {"-", notDigits},
        {"1.5", notDigits},
    };
    for (const auto& [n, sentence] : cases) {
        // Each refusal is run with and without --json, so JSON mode must still print nothing on
        // stdout.
        for (const bool json : {false, true}) {
            const CliRun r = json ? runCli({"factor", n, "--json"}) : runCli({"factor", n});
            EXPECT_EQ(r.exitCode, 1) << n;
            EXPECT_TRUE(r.out.empty()) << n;
            EXPECT_EQ(r.err, "mizwar-cli factor: " + sentence + "\n") << n;
        }
    }
}

TEST(FactorCommand, BadCommandLinesExitWithTwo) {
    // An empty argument exits with 2 as a usage error, unlike "000", which parses and is refused
    // with 1.
    const std::vector<std::vector<std::string>> bad = {
        {"factor"},
        {"factor", "1", "2"},
        {"factor", ""},
        {"factor", "--hex", "1"},
    };
    for (const auto& args : bad) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, 2) << args.back();
        EXPECT_TRUE(r.out.empty()) << args.back();
        EXPECT_FALSE(r.err.empty()) << args.back();
    }
}

} // namespace
