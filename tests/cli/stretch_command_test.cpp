/*
 * Runs the stretch subcommand through the CLI runner and checks its output. It covers the
 * statistics lines for a pair of bounds, the word and letter listings with and without the verse
 * table, the JSON form, refused inputs with their exit codes, and a start beyond the text. Each
 * test calls runCli on its own, so no state is shared between tests. The listing test compares its
 * rows with the first words of a verse fetched through the verse subcommand, split by wordsOf.
 */
#include "cli/cli_runner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::fieldsOf;
using mizwar::test::linesOf;
using mizwar::test::runCli;

// The words of a text between spaces (UTF-8).
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    // The loop runs one step past the last character so that a word ending the text is pushed
    // without needing a trailing space.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ')
            continue;
        // The i > start check drops empty pieces. For "a  b", "a" is pushed at i=1 and start
        // becomes 2; at i=2 nothing is pushed and start becomes 3; "b" is pushed at i=4.
        if (i > start)
            words.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return words;
}

TEST(StretchCommand, OpeningTenWordsInEitherOrderGiveTheStatisticsLines) {
    // Both orders of the two bounds must give the same output, so each pair is checked against the
    // same expected lines.
    for (const auto& [a, b] : {std::pair{"10", "1"}, std::pair{"1", "10"}}) {
        const CliRun r = runCli({"stretch", a, b});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto lines = linesOf(r.out);
        // The command writes eleven lines; only the first three are checked here.
        ASSERT_EQ(lines.size(), 11u) << r.out;
        // These are the counts with their prime factors: 10 is "2.5", the order sum 1+2+…+10 is
        // 55, which is "5.11", and 48 is "2.2.2.2.3".
        EXPECT_EQ(lines[0], " الكلمات 10 = 2.5");
        EXPECT_EQ(lines[1], " جمع ترتيب الكلمات 55 = 5.11");
        EXPECT_EQ(lines[2], " الحروف 48 = 2.2.2.2.3");
    }
}

TEST(StretchCommand, ListsTheWordsOfTheTableAsTheSortingWindowDoes) {
    // --table with --query stretches over the verse table of that search, and --list gives the
    // sorting listing in place of the statistics.
    const CliRun r =
        runCli({"stretch", "5", "8", "--table", "--query", "الله", "--rendering", "6", "--list"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = linesOf(r.out);
    // The seven lines are the caption, the bar, one line not checked here, and four rows; that is
    // why the rows are read from index 3.
    ASSERT_EQ(lines.size(), 7u) << r.out;
    EXPECT_EQ(lines[0], "الفرز كلمة كلمة");
    // The words of 2:7 (the second verse that holds the word) from its first; each letter of the
    // text without marks is two bytes.
    const std::string verse = linesOf(runCli({"verse", "2:7", "--rendering", "6"}).out).at(0);
    // The verse is fetched with the same rendering as the stretch run, so the words compare byte
    // for byte.
    const auto words = wordsOf(verse);
    std::size_t letters = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(fieldsOf(lines[3 + i]).at(1), words.at(i)) << i;
        // Halving the byte size counts letters only under the two-byte rule stated above.
        letters += words.at(i).size() / 2;
    }
    // The expected bar is built from the counted letters, so it holds only if all four words were
    // matched in the loop above.
    EXPECT_EQ(lines[1], "الكلمات 4    الحروف " + std::to_string(letters));
}

TEST(StretchCommand, LettersOfAVerseRangeAndJson) {
    // --letters makes the bounds count letters instead of words, and --verses 1:1 limits the table
    // to that one verse.
    const CliRun r =
        runCli({"stretch", "3", "1", "--letters", "--table", "--verses", "1:1", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto doc = nlohmann::json::parse(r.out);
    ASSERT_EQ(doc["lines"].size(), 11u);
    EXPECT_EQ(doc["lines"][0]["label"], " الكلمات ");
    // Values are written as strings in the JSON, not as numbers.
    EXPECT_EQ(doc["lines"][0]["value"], "1");
    EXPECT_EQ(doc["lines"][1]["label"], " جمع ترتيب الحروف ");
    EXPECT_EQ(doc["lines"][1]["value"], "6");
    // The order sum of letters 1 to 3 is 1+2+3 = 6, whose factors are written "2.3".
    EXPECT_EQ(doc["lines"][1]["factors"], "2.3");

    // This is a letter listing with no table step and bounds 1 and 3; it yields three rows.
    const CliRun list = runCli({"stretch", "1", "3", "--letters", "--list", "--json"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    const auto rows = nlohmann::json::parse(list.out);
    EXPECT_EQ(rows["title"], "الفرز حرف حرف");
    EXPECT_EQ(rows["info"], "الحروف 3");
    ASSERT_EQ(rows["rows"].size(), 3u);
    EXPECT_EQ(rows["rows"][0]["element"], "ب");
    EXPECT_EQ(rows["rows"][2]["element"], "م");
}

TEST(StretchCommand, RefusesBadNumbersAndBarredOptions) {
    // Each case holds the arguments, the expected exit code and a piece that must appear in
    // stderr.
    struct Case {
        std::vector<std::string> args;
        int exit;
        std::string err;
    };
    const Case cases[] = {
        {{"stretch", "1", "x"}, 1, "الكتابة غير صحيحة للأرقام"},
        {{"stretch", "", "4"}, 1, "الكتابة غير صحيحة للأرقام"},
        {{"stretch", "1", "1234567"}, 1, "الكتابة غير صحيحة للأرقام"},
        {{"stretch", "1", "4", "--roots", "--rendering", "6"}, 2, "roots"},
        {{"stretch", "1", "4", "--table"}, 2, "--table"},
        {{"stretch", "1", "4", "--query", "الله"}, 2, "--table"},
    };
    // Malformed bounds (a letter, an empty string, a seven-digit number) exit with 1. Barred
    // combinations exit with 2: --roots, --table without --query, and --query without --table.
    for (const Case& c : cases) {
        const CliRun r = runCli(c.args);
        // The second bound is streamed to tell the failing case apart.
        EXPECT_EQ(r.exitCode, c.exit) << c.args.at(2) << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        // A refused run must write nothing to stdout.
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

TEST(StretchCommand, AStartPastTheEndGivesNoLineAndAnEmptyListing) {
    // A start beyond the text is not an error: the statistics form exits with 0 and prints
    // nothing.
    const CliRun stats = runCli({"stretch", "77798", "77800", "--rendering", "6"});
    ASSERT_EQ(stats.exitCode, 0) << stats.err;
    EXPECT_TRUE(stats.out.empty()) << stats.out;
    // The listing form still prints its frame with zero counts.
    const CliRun list = runCli({"stretch", "77798", "77800", "--rendering", "6", "--list"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    const auto lines = linesOf(list.out);
    // These are the caption, the bar and one more line, with no rows.
    ASSERT_EQ(lines.size(), 3u) << list.out;
    EXPECT_EQ(lines[1], "الكلمات 0    الحروف 0");
}

} // namespace
