/*
 * Runs the `roots` subcommand through runCli and checks its output: one tab-separated row per
 * verse (a verse number, a reference, a hit count and a word list), then a totals line. It also
 * checks the JSON word list and that `--then` narrows the first query's rows. Refusals are checked
 * by exit code: 1 with an Arabic sentence on stderr and nothing on stdout, or 2 for a bad command
 * line.
 */
#include "cli/cli_runner.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::runCli;

// std::getline drops each '\n', and the final newline yields no empty element, so back() is the
// totals line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST(RootsCommand, PrintsRowsWithTheirWordsAndTheTotals) {
    const CliRun r = runCli({"roots", "3رحم قول"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // 7:151: رحم in words 7, 9 and 10, قول in word 0.
    EXPECT_EQ(r.out, "1105\t7:151\t4\t7a9a10a0b\ntotal\t1 verses\t4 hits\n");

    const CliRun pairs = runCli({"roots", "رحم رحم", "--mode", "7"});
    ASSERT_EQ(pairs.exitCode, 0) << pairs.err;
    const auto rows = lines(pairs.out);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "1\t1:1\t1\t2a3a");
    // Sums the third field (the hit count) of every row except the totals line. The totals line
    // must then name exactly the row count and this sum.
    long long hits = 0;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        std::istringstream fields(rows[i]);
        std::string n, where, count;
        std::getline(fields, n, '\t');
        std::getline(fields, where, '\t');
        std::getline(fields, count, '\t');
        hits += std::stoll(count);
    }
    EXPECT_EQ(rows.back(), "total\t" + std::to_string(rows.size() - 1) + " verses\t" +
                               std::to_string(hits) + " hits");
}

TEST(RootsCommand, ListsTheWordsOfARootAndFollowsAQueryWithAnother) {
    const CliRun all = runCli({"roots", "رحم"});
    ASSERT_EQ(all.exitCode, 0);
    EXPECT_EQ(lines(all.out).back(), "total\t313 verses\t339 hits");
    const CliRun listed = runCli({"roots", "رحم", "--list", "words", "--json"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_NE(listed.out.find("\"caption\":\"مفردات الأصل ( رحم )\""), std::string::npos);
    EXPECT_NE(listed.out.find("\"total_occurrences\":339}"), std::string::npos);
    // The verses of رحم that also hold قول: fewer rows, each one of the first search's.
    const CliRun then = runCli({"roots", "رحم", "--then", "قول"});
    ASSERT_EQ(then.exitCode, 0);
    const auto thenRows = lines(then.out);
    // Each row's first field is its verse number. It is looked up at a line start in the first
    // run's output: the leading "\n" lets the first line match, and the trailing "\t" keeps verse
    // 11 from matching a row for 110.
    for (std::size_t i = 0; i + 1 < thenRows.size(); ++i) {
        const std::string verse = thenRows[i].substr(0, thenRows[i].find('\t'));
        EXPECT_NE(("\n" + all.out).find("\n" + verse + "\t"), std::string::npos) << verse;
    }
    EXPECT_LT(thenRows.size(), lines(all.out).size());
}

TEST(RootsCommand, RefusesWithTheSentenceOrTheUsage) {
    // The same root pair that `--mode 7` accepts above is refused here because of the leading
    // digit. Exit 2 covers an unknown mode or rendering and a missing query.
    const CliRun prefix = runCli({"roots", "3رحم قول", "--mode", "7"});
    EXPECT_EQ(prefix.exitCode, 1);
    EXPECT_NE(prefix.err.find("لا نستخدم الأرقام في بداية الكلمة"), std::string::npos);
    EXPECT_TRUE(prefix.out.empty());
    const CliRun nothing = runCli({"roots", "؛"});
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_NE(nothing.err.find("هذا ليس أصلا موجودا في البرنامج"), std::string::npos);
    EXPECT_EQ(runCli({"roots", "رحم", "--mode", "11"}).exitCode, 2);
    EXPECT_EQ(runCli({"roots", "رحم", "--rendering", "5"}).exitCode, 2);
    EXPECT_EQ(runCli({"roots"}).exitCode, 2);
}

} // namespace
