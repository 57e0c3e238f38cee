#include "cli/cli_runner.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::linesOf;
using mizwar::test::runCli;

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

// A verse or surah that is written right but does not exist is not in the table: the program's
// sentence, exit 1, nothing on stdout. A line that is wrong as written is a usage error.
TEST(StatementCommand, WhatIsNotThereAndWhatIsWrittenWrong) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message; // found in stderr
    };
    const Case cases[] = {
        {{"statement", "--verse", "2:287"}, 1, "لا وجود لهذه الآية في الجدول"},
        {{"statement", "--verse", "2:287", "--json"}, 1, "لا وجود لهذه الآية في الجدول"},
        {{"statement", "--verse", "115:1"}, 1, "لا وجود لهذه الآية في الجدول"},
        {{"statement", "--verse", "1:0"}, 1, "لا وجود لهذه الآية في الجدول"},
        {{"statement", "--surah", "115"}, 1, "لا وجود لهذه السورة في الجدول"},
        {{"statement", "--surah", "0"}, 1, "لا وجود لهذه السورة في الجدول"},
        // The verse exists but the search left it out of the table.
        {{"statement", "--verse", "1:1", "--query", "موسى"}, 1, "لا وجود لهذه الآية في الجدول"},
        {{"statement", "--verse", "2:a"}, 2, "--verse is a verse S:V, not '2:a'"},
        {{"statement", "--surah", "x"}, 2, "--surah is a surah number"},
        // --nth is read with --select only.
        {{"statement", "--verse", "1:1", "--nth", "2"}, 2, "--nth requires --select"},
        // A value given twice is refused, not taken once.
        {{"statement", "--verse", "1:1", "--verse", "1:2"}, 2, "--verse is given once only"},
        {{"statement", "--verse", "1:1", "--select", "بسم", "--nth", "1", "--nth", "2"},
         2,
         "--nth is given once only"},
    };
    for (const Case& c : cases) {
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[2] << " " << r.err;
        EXPECT_TRUE(r.out.empty()) << c.args[2];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args[2] << " " << r.err;
    }
}

} // namespace
