// The commands edges, contains and words: the rows of the verse statistics menu's searches and of
// the word listings, on the standard orthography without marks, where the figures are checked by
// the engine's tests with plain scans of their own.

#include "cli/cli_runner.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::linesOf;
using mizwar::test::runCli;

TEST(EdgeCommands, VersesThatBeginOrEndWithAText) {
    const CliRun bism = runCli({"edges", "--begins", "بسم", "--rendering", "6"});
    ASSERT_EQ(bism.exitCode, 0) << bism.err;
    EXPECT_EQ(bism.out, "1\t1:1\t1\ntotal\t1 verses\t1 hits\n");
    // The two texts: each row counts both.
    const CliRun both = runCli({"edges", "--begins", "يا", "--ends", "ون", "--rendering", "6"});
    ASSERT_EQ(both.exitCode, 0) << both.err;
    const auto rows = linesOf(both.out);
    ASSERT_GT(rows.size(), 10u);
    EXPECT_EQ(rows.back().rfind("total\t" + std::to_string(rows.size() - 1) + " verses", 0), 0u);
    // Nothing found is an empty list, as for search.
    const CliRun none = runCli({"edges", "--ends", "ظظظ"});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, "total\t0 verses\t0 hits\n");
}

TEST(EdgeCommands, WordListsAsTheSortingWindowShowsThem) {
    const CliRun ending = runCli({"edges", "--ends", "ون", "--words", "--rendering", "6"});
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    const auto lines = linesOf(ending.out);
    ASSERT_EQ(lines.size(), 2u + 1001u);
    EXPECT_EQ(lines[0], "الكلمات 3388    النوع 1001    الحروف 20653");
    EXPECT_EQ(lines[1], "التسلسل\tالكلمة\tالحروف\tالتكرار");

    const CliRun single = runCli({"words", "--length", "1", "--rendering", "6", "--json"});
    ASSERT_EQ(single.exitCode, 0) << single.err;
    EXPECT_NE(
        single.out.find("\"title\":\"إحصاء كل الكلمات التي عدد حروفها 1 في القرآن الكريم كله\""),
        std::string::npos)
        << single.out;
    for (const char* letter : {"\"ص\"", "\"ق\"", "\"ن\""})
        EXPECT_NE(single.out.find(letter), std::string::npos) << letter;

    const CliRun holding = runCli({"words", "--containing", "الله", "--rendering", "6"});
    ASSERT_EQ(holding.exitCode, 0) << holding.err;
    EXPECT_EQ(linesOf(holding.out).size(), 2u + 10u);
}

TEST(EdgeCommands, LettersAndMarksOfAQuery) {
    // The letter positions of the alefs of 1:1 (the 4th, 8th and 14th letters).
    const CliRun alef =
        runCli({"contains", "ا", "--at-least-one", "--positions", "--rendering", "6"});
    ASSERT_EQ(alef.exitCode, 0) << alef.err;
    EXPECT_EQ(linesOf(alef.out).front(), "1\t1:1\t26");
    const CliRun count = runCli({"contains", "ا", "--at-least-one", "--rendering", "6"});
    EXPECT_EQ(linesOf(count.out).front(), "1\t1:1\t3");
    const CliRun words = runCli({"contains", "ممم", "--unordered", "--words"});
    ASSERT_EQ(words.exitCode, 0) << words.err;
    EXPECT_GT(linesOf(words.out).size(), 2u);
}

TEST(EdgeCommands, RefusalsAndWrongCommandLines) {
    const CliRun notNumber = runCli({"words", "--length", "ثلاثة"});
    EXPECT_EQ(notNumber.exitCode, 1);
    EXPECT_NE(notNumber.err.find("أدخل عددا صحيحا"), std::string::npos) << notNumber.err;
    const CliRun empty = runCli({"contains", "", "--at-least-one"});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_NE(empty.err.find("اكتب الحروف في مربع البحث"), std::string::npos) << empty.err;
    for (const std::vector<std::string>& line : {
             std::vector<std::string>{"edges"},
             {"contains", "ب"},
             {"contains", "ب", "--at-least-one", "--ordered"},
             {"words"},
             {"words", "--nabra-sign", "--phrases"},
             {"edges", "--begins", "قل", "--words", "--then", "الله"},
         }) {
        const CliRun r = runCli(line);
        EXPECT_EQ(r.exitCode, 2) << line.front() << " " << r.err;
    }
}

} // namespace
