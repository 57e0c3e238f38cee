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

// The text of a verse in rendering 6, as `verse` prints it.
std::string verseText(const std::string& verse) {
    const CliRun r = runCli({"verse", verse, "--rendering", "6"});
    return linesOf(r.out).at(0);
}

// The words of a text between spaces (UTF-8), with their byte offsets.
std::vector<std::pair<std::string, std::size_t>> wordsOf(const std::string& text) {
    std::vector<std::pair<std::string, std::size_t>> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ')
            continue;
        if (i > start)
            words.emplace_back(text.substr(start, i - start), start);
        start = i + 1;
    }
    return words;
}

// UTF-16 units of a UTF-8 text of the Arabic block (two bytes each) and spaces.
std::size_t units(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

TEST(PositionCommand, TheThousandthWordOfTheTableAndItsLabel) {
    const CliRun r = runCli({"position", "--word", "1000", "--table", "--rendering", "6"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    // The scan: the words of the verses before 2:63 (verse 70).
    std::size_t before = 0;
    for (const std::string& line : linesOf(runCli({"verse", "1:1-2:62", "--rendering", "6"}).out))
        before += wordsOf(line).size();
    const auto words = wordsOf(verseText("2:63"));
    ASSERT_LT(before, 1000u);
    const auto& [word, at] = words.at(1000 - before - 1);
    const std::string text = verseText("2:63");
    EXPECT_EQ(fieldsOf(lines[0]),
              (std::vector<std::string>{"70", "2:63", std::to_string(1000 - before), word,
                                        std::to_string(units(text.substr(0, at))),
                                        std::to_string(units(word))}));
    EXPECT_EQ(lines[1], "الكلمة رقم 1000=2.2.2.5.5.5   هي كلمة  'فوقكم'   موقعها  % 01.3325915 "
                        "بعدد الحروف   و % 01.2853966 بعدد الكلمات");
}

TEST(PositionCommand, WhatAndWhere) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> fields; // row, place, index, item, offset, length
    };
    const std::string last = verseText("114:6");
    const std::string ikhlas1 = verseText("112:1");
    const Case cases[] = {
        {{"--word", "2", "--verse", "1:1"}, {"1", "1:1", "2", "الله", "4", "4"}},
        {{"--word", "2", "--verse", "1:1", "--reverse"}, {"1", "1:1", "3", "الرحمن", "9", "6"}},
        {{"--letter", "19", "--verse", "1:1"}, {"1", "1:1", "19", "م", "21", "1"}},
        {{"--letter", "1", "--text", "بسم"}, {"1", "", "1", "ب", "0", "1"}},
        {{"--word", "2", "--text", "قال ربي"}, {"1", "", "2", "ربي", "4", "3"}},
        // Verse numbers between the verses are neither words nor word ends.
        {{"--word", "5", "--surah", "112", "--verse-numbers"},
         {"1", "112", "5", "الله", std::to_string(units(ikhlas1) + 3), "4"}},
        // From the end of the table: the last letter and the last word of 114:6.
        {{"--letter", "1", "--table", "--reverse"},
         {"6236", "114:6", "13", "س", std::to_string(units(last) - 1), "1"}},
        {{"--word", "77797", "--table"},
         {"6236", "114:6", std::to_string(wordsOf(last).size()), "والناس",
          std::to_string(units(last) - 6), "6"}},
        // Arabic-Indic digits.
        {{"--word", "٢", "--verse", "1:1"}, {"1", "1:1", "2", "الله", "4", "4"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"position", "--rendering", "6"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = runCli(args);
        ASSERT_EQ(r.exitCode, 0) << c.args[0] << " " << c.args[1] << r.err;
        const auto lines = linesOf(r.out);
        ASSERT_EQ(lines.size(), 2u) << r.out;
        EXPECT_EQ(fieldsOf(lines[0]), c.fields) << r.out;
    }
}

TEST(PositionCommand, TheLetterThatCompletesTheAlphabet) {
    const CliRun table = runCli({"position", "--complete", "--table", "--rendering", "6"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    const auto lines = linesOf(table.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(fieldsOf(lines[0]).at(1), "2:17");
    EXPECT_EQ(fieldsOf(lines[0]).at(3), "ث");
    EXPECT_EQ(lines[1], "الحرف رقم 867=3.17.17   هو الذي يكمل الحروف وهو 'ث'   موقعه % 00.2621640");

    // A surah that lacks letters: the notice, and success.
    const CliRun fatiha = runCli({"position", "--complete", "--surah", "1", "--rendering", "6"});
    EXPECT_EQ(fatiha.exitCode, 0) << fatiha.err;
    EXPECT_EQ(fatiha.out, "لم تكتمل الحروف وتبقى منها 8 :\n ء ث ج خ ز ش ظ ف\n");
    const CliRun abjad = runCli(
        {"position", "--complete", "--surah", "1", "--rendering", "6", "--alphabet", "abjad"});
    EXPECT_EQ(linesOf(abjad.out).at(0), "لم تكتمل الحروف وتبقى منها 7 :");
    const CliRun json =
        runCli({"position", "--complete", "--surah", "1", "--rendering", "6", "--json"});
    const auto doc = nlohmann::json::parse(json.out);
    EXPECT_EQ(doc["complete"], false);
    EXPECT_EQ(doc["left"].size(), 8u);
}

TEST(PositionCommand, RefusalsAndWrongCommandLines) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string err; // a part of stderr
    };
    const Case cases[] = {
        {{"--word", "0", "--verse", "1:1"}, 1, "قد تجاوزت عدد الكلمات الموجودة في النص"},
        {{"--word", "-3", "--verse", "1:1"}, 1, "قد تجاوزت عدد الكلمات الموجودة في النص"},
        {{"--word", "abc", "--verse", "1:1"}, 1, "ما كتبته غير صحيح"},
        {{"--word", "1000000000000000000000000000000", "--table"},
         1,
         "قد تجاوزت عدد الكلمات الموجودة في النص"},
        {{"--letter", "20", "--verse", "1:1"}, 1, "لا يوجد هذا الرقم لقد تجاوزت الحدود"},
        {{"--letter", "330710", "--table"}, 1, "لا يوجد هذا الرقم لقد تجاوزت الحدود"},
        {{"--word", "1", "--letter", "1", "--verse", "1:1"}, 2, "one of --word"},
        {{"--word", "1"}, 2, "one of --verse"},
        {{"--word", "1", "--verse", "1:1", "--text", "بسم"}, 2, "one of --verse"},
        {{"--word", "1", "--table", "--surahs"}, 2, "--surahs"},
        {{"--word", "1", "--verse", "1:1", "--verse-numbers"}, 2, "--verse-numbers"},
        {{"--word", "1", "--verse", "1:1", "--query", "الله"}, 2, "--table"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"position", "--rendering", "6"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0] << " " << c.args[1] << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        if (c.exitCode == 1) {
            EXPECT_TRUE(r.out.empty()) << r.out;
        }
    }
}

TEST(PositionCommand, TheTableAfterASearchAndTheJsonDocument) {
    // The words of the verses that hold «الصمد» (only 112:2): word 2 is its second word.
    const CliRun r = runCli(
        {"position", "--word", "2", "--table", "--query", "الصمد", "--rendering", "6", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto doc = nlohmann::ordered_json::parse(r.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : doc.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"row", "place", "index", "item", "offset", "length",
                                              "number", "label"}));
    EXPECT_EQ(doc["row"], 1);
    EXPECT_EQ(doc["place"], "112:2");
    EXPECT_EQ(doc["item"], wordsOf(verseText("112:2")).at(1).first);
    EXPECT_EQ(doc["number"], 2);
}

} // namespace
