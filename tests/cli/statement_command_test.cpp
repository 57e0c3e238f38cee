#include "cli/cli_runner.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::runCli;

std::vector<std::string> linesOf(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool has(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line)
            return true;
    return false;
}

TEST(StatementCommand, FirstVerseAndTheSelectionOfAWord) {
    const CliRun verse = runCli({"statement", "--verse", "1:1"});
    ASSERT_EQ(verse.exitCode, 0) << verse.err;
    const auto lines = linesOf(verse.out);
    EXPECT_TRUE(has(lines, "الترتيب العكسي 6236 = 2.2.1559"));
    EXPECT_TRUE(has(lines, "الصفحة 1 = 1"));

    // «قل هو الله أحد» in the text without marks: «الله» is the third word of 112:1.
    const CliRun word =
        runCli({"statement", "--verse", "112:1", "--select", "الله", "--rendering", "6"});
    ASSERT_EQ(word.exitCode, 0) << word.err;
    const auto wordLines = linesOf(word.out);
    ASSERT_FALSE(wordLines.empty());
    EXPECT_EQ(wordLines[0], "الكلمات 1    الحروف 4    النقط 0");
    EXPECT_TRUE(has(wordLines, "--- تكرار ( الله ) ---"));
    EXPECT_TRUE(has(wordLines, "الآية 3 = 3")); // the last selected word is the third
}

// «إِلَّا» stands three times in 2:255; typed with the fatha before the shadda it is the same text.
TEST(StatementCommand, ASelectionTypedWithTheVowelFirstIsTheTextsOwn) {
    const std::string stored = "\u0625\u0650\u0644\u0651\u064E\u0627";
    const std::string typed = "\u0625\u0650\u0644\u064E\u0651\u0627";
    for (const char* nth : {"1", "3"}) {
        const CliRun asStored =
            runCli({"statement", "--verse", "2:255", "--select", stored, "--nth", nth});
        ASSERT_EQ(asStored.exitCode, 0) << asStored.err;
        const CliRun asTyped =
            runCli({"statement", "--verse", "2:255", "--select", typed, "--nth", nth});
        ASSERT_EQ(asTyped.exitCode, 0) << asTyped.err;
        EXPECT_EQ(asTyped.out, asStored.out);
    }
    const CliRun fourth =
        runCli({"statement", "--verse", "2:255", "--select", typed, "--nth", "4"});
    EXPECT_EQ(fourth.exitCode, 1);
    EXPECT_NE(fourth.err.find("occurs fewer than 4 times"), std::string::npos) << fourth.err;
}

TEST(StatementCommand, JsonLinesAndRefusals) {
    const CliRun json = runCli({"statement", "--rows", "1-3", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_NE(json.out.find("{\"label\":\"الآيات \",\"value\":3,\"factors\":\"3\"}"),
              std::string::npos);
    EXPECT_NE(json.out.find("\"value\":null"), std::string::npos); // the heading line

    EXPECT_EQ(runCli({"statement", "--rows", "2-2"}).exitCode, 1);
    EXPECT_EQ(runCli({"statement", "--verse", "1:1", "--select", "١٢"}).exitCode, 1);
    EXPECT_EQ(runCli({"statement", "--verse", "1:1", "--whole"}).exitCode, 2);
    EXPECT_EQ(runCli({"statement"}).exitCode, 2);
}

} // namespace
