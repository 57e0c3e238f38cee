/*
 * Checks the codes subcommand, which prints the rows of the program's code vocabulary, against
 * CodeVocabulary::instance() read in the test process. Plain output is one tab-separated line per
 * row: number, description and code. --filter keeps the rows whose chosen column holds the text;
 * that column is the description unless --in code is given. JSON gives a caption ending in the row
 * count, then the rows, and bad command lines exit 2 with the usage on stderr.
 */
#include "base/utf.h"
#include "cli/cli_runner.h"
#include "grammar/code_vocabulary.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::runCli;

// getline drops the empty piece after a trailing newline, so N printed rows give N entries.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// The TSV line of row k (0-based) of the code table.
std::string rowLine(std::size_t k) {
    // Printed numbers are 1-based while at() is 0-based: row 0 prints as 1.
    const auto& e = mizwar::CodeVocabulary::instance().at(k);
    return std::to_string(k + 1) + "\t" + mizwar::utf16ToUtf8(e.description) + "\t" +
           mizwar::utf16ToUtf8(e.code);
}

TEST(CodesCommand, ListsEveryRowWithoutAFilter) {
    const CliRun r = runCli({"codes"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto out = lines(r.out);
    const auto& v = mizwar::CodeVocabulary::instance();
    ASSERT_EQ(out.size(), v.size());
    for (std::size_t k = 0; k < v.size(); ++k)
        EXPECT_EQ(out[k], rowLine(k));
}

TEST(CodesCommand, FiltersTheChosenColumn) {
    const auto& v = mizwar::CodeVocabulary::instance();
    struct Case {
        std::vector<std::string> args;
        std::u16string text;
        bool inCode;
    };
    // The first case has no --in, so it checks that the description column is the default; the
    // third puts --in before --filter to show order does not matter.
    const Case cases[] = {
        {{"--filter", "الإعراب"}, u"الإعراب", false},
        {{"--filter", "ب1", "--in", "code"}, u"ب1", true},
        {{"--in", "description", "--filter", "كل الأفعال"}, u"كل الأفعال", false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"codes"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = runCli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        std::vector<std::string> expected;
        for (std::size_t k = 0; k < v.size(); ++k) {
            // Expected rows come from a plain UTF-16 substring search of the same column.
            const auto cell = c.inCode ? v.at(k).code : v.at(k).description;
            if (cell.find(c.text) != std::u16string_view::npos)
                expected.push_back(rowLine(k));
        }
        // A filter matching nothing would pass trivially, so each case must match at least one
        // row.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(lines(r.out), expected) << mizwar::utf16ToUtf8(c.text);
    }
}

TEST(CodesCommand, JsonGivesTheCaptionAndTheRows) {
    const CliRun r = runCli({"codes", "--filter", "ب18", "--in", "code", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Only row 113 has ب18 in its code, so the caption's count is 1; number is a JSON number,
    // while description and code are strings.
    EXPECT_EQ(r.out, "{\"caption\":\"قـائـمـة كل الـرمـوز اللغوية في البرنامج   عدد الرموز 1\","
                     "\"rows\":[{\"number\":113,\"description\":\"الإعراب: مفعول به\","
                     "\"code\":\"ب18\"}]}\n");
    const CliRun none = runCli({"codes", "--filter", "زززز", "--json"});
    EXPECT_EQ(
        none.out,
        "{\"caption\":\"قـائـمـة كل الـرمـوز اللغوية في البرنامج   عدد الرموز 0\",\"rows\":[]}\n");
    // With no match the plain output is empty, while JSON still prints the caption with count 0
    // and an empty rows array.
    EXPECT_EQ(runCli({"codes", "--filter", "زززز"}).out, "");
}

TEST(CodesCommand, RefusesABadCommandLine) {
    // An unknown column, --filter and --in each with no value, and a stray positional argument.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"codes", "--in", "root"}, {"codes", "--filter"}, {"codes", "--in"}, {"codes", "x"}}) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("usage: mizwar-cli codes"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

} // namespace
