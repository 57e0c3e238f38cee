// mizwar-cli typed: the words of a typed text or a text file as the window «إحصاء نص مكتوب أو
// منسوخ» sends them to the sorting window, and its statement line. Expected rows come from the
// test's own split of the text at spaces, line breaks and hyphens.

#include "cli/cli_runner.h"
#include "letter_codes/code_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mizwar::test::CliRun;
using mizwar::test::fieldsOf;
using mizwar::test::linesOf;
using mizwar::test::runCli;

const std::string kText = "قال قال ربي\nرب-العالمين";

// The words of the text in order, split at spaces, line breaks and hyphens.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string w;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ' && text[i] != '\n' && text[i] != '-') {
            w += text[i];
        } else if (!w.empty()) {
            words.push_back(w);
            w.clear();
        }
    }
    return words;
}

// The element column of the rows (after the caption, the bar and the header).
std::vector<std::string> elementsOf(const std::string& out) {
    std::vector<std::string> elements;
    const auto lines = linesOf(out);
    for (std::size_t i = 3; i < lines.size(); ++i)
        elements.push_back(fieldsOf(lines[i]).at(1));
    return elements;
}

class TypedCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("mizwar_typed_cli_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    CliRun run(std::vector<std::string> args) {
        args.insert(args.begin(), "typed");
        return runCli(args);
    }
    fs::path file(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    fs::path dir_;
};

TEST_F(TypedCommand, SummaryEachAndListings) {
    const std::vector<std::string> words = wordsOf(kText);
    ASSERT_EQ(words.size(), 5u);
    // Every character of these words is a letter of two bytes.
    std::size_t letters = 0;
    for (const std::string& w : words)
        letters += w.size() / 2;
    const std::string total = std::to_string(letters);
    struct Case {
        std::vector<std::string> args;
        std::string caption;
        std::vector<std::string> elements;
        std::string bar;
    };
    const Case cases[] = {
        {{},
         "فرز كلمات وحروف كل النص المعروض",
         {"قال", "ربي", "رب", "العالمين"},
         "الكلمات 5    النوع 4    الحروف " + total},
        {{"--each"}, "فرز كلمات وحروف كل النص المعروض", words, "الكلمات 5    الحروف " + total},
        {{"--begins", "ر"},
         "إحصاء كل الكلمات التي تبدأ بـ ر  في النص المعروض",
         {"ربي", "رب"},
         "الكلمات 2    النوع 2    الحروف 5"},
        {{"--ends", "ل"},
         "إحصاء كل الكلمات التي تنتهي بـ ل  في النص المعروض",
         {"قال"},
         "الكلمات 2    النوع 1    الحروف 6"},
        {{"--begins", "ا", "--ends", "ن"},
         "إحصاء كل الكلمات التي تبدأ بـ ا* وتنتهي بـ ن  في النص المعروض",
         {"العالمين"},
         "الكلمات 1    النوع 1    الحروف 8"},
        {{"--contains", "ب"},
         "إحصاء كل الكلمات التي يوجد بها *ب*  في النص المعروض",
         {"ربي", "رب"},
         "الكلمات 2    النوع 2    الحروف 5"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--text", kText};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = run(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto lines = linesOf(r.out);
        EXPECT_EQ(lines.at(0), c.caption);
        EXPECT_EQ(lines.at(1), c.bar);
        EXPECT_EQ(elementsOf(r.out), c.elements) << c.caption;
    }
    // A phrase fits no word: nothing found, exit 1.
    const CliRun none = run({"--text", kText, "--contains", "قال ربي"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("لا يوجد نتائج"), std::string::npos) << none.err;
    // --json: the caption as the title.
    const CliRun json = run({"--text", kText, "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto doc = nlohmann::json::parse(json.out);
    EXPECT_EQ(doc["title"], "فرز كلمات وحروف كل النص المعروض");
    EXPECT_EQ(doc["rows"].size(), 4u);
}

TEST_F(TypedCommand, StatementLineWithSelectionCodeAndOrder) {
    mizwar::CodeTable numbered;
    for (std::size_t k = 0; k < mizwar::kCodeRows; ++k)
        numbered.values[k] = static_cast<std::int32_t>(k + 1);
    const fs::path table = dir_ / "numbered.zelvo";
    ASSERT_TRUE(mizwar::writeCodeFile(table, numbered));
    const std::string text = "بسم الله الرحمن الرحيم";
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    // بسم الله: ب 2 س 12 م 24, ا 1 ل 23 ل 23 ه 26 with the letters numbered in order.
    const Case cases[] = {
        {{}, "عدد الكلمات 4    عدد الحروف 19"},
        {{"--select", "1:8"}, "عدد الكلمات 2    عدد الحروف 7"},
        {{"--select", "4:4"}, ""},
        {{"--select", "1:8", "--table", table.string()},
         "عدد الكلمات 2    عدد الحروف 7     حساب الشيفرة 111=3.37"},
        {{"--select", "1:8", "--table", table.string(), "--numeric-order"},
         "عدد الكلمات 2    عدد الحروف 7     الترتيب الرقمي 2.12.24.1.23.23.26"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--text", text, "--line"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = run(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, c.line + "\n");
    }
    const CliRun missing = run({"--text", text, "--line", "--table", (dir_ / "x.zelvo").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(run({"--text", text, "--select", "1:2"}).exitCode, 2);
    EXPECT_EQ(run({"--text", text, "--line", "--select", "3:2"}).exitCode, 2);
    EXPECT_EQ(run({"--text", text, "--each", "--begins", "ب"}).exitCode, 2);
}

TEST_F(TypedCommand, FilesInUtf8AndUtf16AndRefusedFiles) {
    // The same text in UTF-8 with and without its mark, and in UTF-16 of either byte order.
    std::u16string utf16 = u"قال قال ربي\nرب-العالمين";
    std::string le = "\xFF\xFE", be = "\xFE\xFF";
    for (char16_t c : utf16) {
        le += static_cast<char>(c & 0xFF);
        le += static_cast<char>(c >> 8);
        be += static_cast<char>(c >> 8);
        be += static_cast<char>(c & 0xFF);
    }
    const CliRun given = run({"--text", kText});
    ASSERT_EQ(given.exitCode, 0);
    for (const fs::path& p : {file("plain.txt", kText), file("marked.txt", "\xEF\xBB\xBF" + kText),
                              file("le.txt", le), file("be.txt", be)}) {
        const CliRun r = run({"--file", p.string()});
        EXPECT_EQ(r.exitCode, 0) << p << r.err;
        EXPECT_EQ(r.out, given.out) << p;
    }
    // Refused with a sentence and exit 1: not UTF-8, an odd UTF-16 length, a folder, no file, a
    // file over 16 MiB.
    const fs::path large = dir_ / "large.txt";
    { std::ofstream out(large, std::ios::binary); }
    fs::resize_file(large, 16u * 1024u * 1024u + 1u);
    for (const fs::path& p : {file("latin1.txt", "\xE9t\xE9"),
                              file("odd.txt", "\xFF\xFE"
                                              "a"),
                              dir_, dir_ / "none.txt", large}) {
        const CliRun r = run({"--file", p.string()});
        EXPECT_EQ(r.exitCode, 1) << p;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("mizwar-cli typed: "), std::string::npos) << r.err;
    }
    EXPECT_EQ(run({"--text", kText, "--file", (dir_ / "plain.txt").string()}).exitCode, 2);
    EXPECT_EQ(run({}).exitCode, 2);
}

} // namespace
