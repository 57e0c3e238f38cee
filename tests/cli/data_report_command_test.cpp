#include "cli/cli_runner.h"

#include <gtest/gtest.h>

namespace {

using mizwar::test::CliRun;
using mizwar::test::runCli;

TEST(DataReportCommand, PrintsThePlainReport) {
    const CliRun r = runCli({"data-report"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("uthmani.lines: 6236"), std::string::npos);
    EXPECT_NE(r.out.find("ma_istifhamia: 116 lines"), std::string::npos);
}

TEST(DataReportCommand, JsonHasTheKeysScriptsCheck) {
    const CliRun r = runCli({"data-report", "--json"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* key :
         {"\"uthmani\"", "\"standard\"", "\"lines\": 6236", "\"words_merged\"",
          "\"words_separated\"", "\"waw_splits\"", "\"wholetext_chars\"", "\"waw_unplaced\"",
          "\"tags\"", "\"roots\"", "\"distinct_roots\"", "\"distinct_code_fields\"",
          "\"ma_istifhamia\": 116", "\"codes\"", "\"dropped_code_points\"", "\"U+06DF\""})
        EXPECT_NE(r.out.find(key), std::string::npos) << key;
}

TEST(DataReportCommand, UnknownArgumentIsBadUsage) {
    const CliRun r = runCli({"data-report", "--xml"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.empty());
}

} // namespace
