// The command elements: a list of elements under a combination mode, on the standard orthography
// without marks, where the figures are checked by the engine's tests with plain scans of their
// own.

#include "cli/cli_runner.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::linesOf;
using mizwar::test::runCli;

TEST(ElementsCommand, VersesOfAListInOrderWithPrecedence) {
    const CliRun r =
        runCli({"elements", "قال", "موسى", "--combine", "preceding", "--rendering", "6"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 47u);
    EXPECT_EQ(lines.back().rfind("total\t46 verses\t", 0), 0u) << lines.back();
    // With precedence is narrower than in list order.
    const CliRun ordered =
        runCli({"elements", "قال", "موسى", "--combine", "ordered", "--rendering", "6"});
    ASSERT_EQ(ordered.exitCode, 0) << ordered.err;
    EXPECT_GT(linesOf(ordered.out).size(), lines.size());

    // The same list from a file with empty and repeated lines.
    mizwar::testing::TempHome temp;
    const auto file = temp.base() / "list.txt";
    mizwar::testing::writeBytes(file, "قال\n\r\n\nموسى\nقال\n");
    const CliRun fromFile =
        runCli({"elements", "--file", file.string(), "--combine", "preceding", "--rendering", "6"});
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, r.out);
}

TEST(ElementsCommand, WordsLeaveOutPhrases) {
    const CliRun both =
        runCli({"elements", "قال موسى", "موسى", "--combine", "any", "--words", "--rendering", "6"});
    ASSERT_EQ(both.exitCode, 0) << both.err;
    const CliRun alone =
        runCli({"elements", "موسى", "--combine", "any", "--words", "--rendering", "6"});
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_EQ(both.out, alone.out);
    const auto lines = linesOf(alone.out);
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[1], "التسلسل\tالكلمة\tالحروف\tالتكرار");
    for (std::size_t i = 2; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find("موسى"), std::string::npos) << lines[i];
}

TEST(ElementsCommand, RefusalsAndWrongCommandLines) {
    const CliRun noMode = runCli({"elements", "قال"});
    EXPECT_EQ(noMode.exitCode, 2);
    const CliRun noElements = runCli({"elements", "--combine", "any"});
    EXPECT_EQ(noElements.exitCode, 2);
    const CliRun missing = runCli({"elements", "--file", "/no/such/list.txt", "--combine", "any"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("هذا الملف لا وجود له"), std::string::npos) << missing.err;
    const CliRun tooLong =
        runCli({"elements", std::string(200, 'x'), "--combine", "any", "--rendering", "6"});
    EXPECT_EQ(tooLong.exitCode, 1) << tooLong.out;
}

} // namespace
