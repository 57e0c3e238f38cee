#include "cli/cli_runner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::runCli;

TEST(FactorCommand, PrintsTheDottedFactorisation) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"360", "2.2.2.3.3.5\n"},
        {"97", "97\n"},
        {"1", "1\n"},
        {"0", "0\n"},
        {"-5", "0\n"},
        {"٣٦٠", "2.2.2.3.3.5\n"},
        {"9223372036854775807", "7.7.73.127.337.92737.649657\n"},
    };
    for (const auto& [n, factors] : cases) {
        const CliRun r = runCli({"factor", n});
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

TEST(FactorCommand, BadCommandLinesExitWithTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"factor"},           {"factor", "12a"},
        {"factor", "1", "2"}, {"factor", ""},
        {"factor", "-"},      {"factor", "--hex", "1"},
        {"factor", "1.5"},    {"factor", "9223372036854775808"},
    };
    for (const auto& args : bad) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, 2) << args.back();
        EXPECT_TRUE(r.out.empty()) << args.back();
        EXPECT_FALSE(r.err.empty()) << args.back();
    }
}

} // namespace
