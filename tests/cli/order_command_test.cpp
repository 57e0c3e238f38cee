// mizwar-cli order: the numeric order of texts, verses, surahs and searches under a numbered code
// table (row k holds k). Expected orders come from the test's own scan of the verse texts, which
// `verse --json` gives.

#include "cli/cli_runner.h"
#include "letter_codes/code_file.h"
#include "support/numbered_code_table.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mizwar::test::CliRun;
using mizwar::test::runCli;
using Json = nlohmann::json;

// The characters of the table's rows in order: a character's value is its place (from 1); ٱ is 0.
const std::u16string kRows = u"ابتثجحخدذرزسشصضطظعغفقكلمنهويءأإآىئؤة"
                             u"\u064E\u064B\u064F\u064C\u0650\u064D\u0651\u0652\u0670\u06E6";

std::u16string utf16(const std::string& s) {
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += static_cast<char16_t>(c);
            i += 1;
        } else {
            // The texts hold only characters of two bytes (Arabic) or one.
            out += static_cast<char16_t>(((c & 0x1F) << 6) | (s[i + 1] & 0x3F));
            i += 2;
        }
    }
    return out;
}

struct Scan {
    std::string order;
    long values = 0;
};

Scan scan(const std::vector<std::string>& texts) {
    Scan s;
    for (const std::string& text : texts)
        for (char16_t c : utf16(text)) {
            long value = -1;
            if (c == u'\u0671')
                value = 0;
            else if (const auto at = kRows.find(c); at != std::u16string::npos)
                value = static_cast<long>(at) + 1;
            if (value < 0)
                continue;
            s.order += (s.values++ ? "." : "") + std::to_string(value);
        }
    return s;
}

class OrderCommand : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = fs::temp_directory_path() / ("mizwar_order_cli_" + std::to_string(::getpid()));
        fs::remove_all(home_);
        fs::create_directories(home_ / "shifra");
        ASSERT_TRUE(
            mizwar::writeCodeFile(home_ / "shifra" / "shifro", mizwar::test::numberedCodeTable()));
    }
    void TearDown() override { fs::remove_all(home_); }
    CliRun run(std::vector<std::string> args) {
        args.insert(args.begin(), "order");
        return runCli(args, {{"MIZWAR_HOME", home_.string()}});
    }
    // The verse texts of `args` (verse references and options), a line each as `verse` writes
    // them.
    std::vector<std::string> verseTexts(std::vector<std::string> args) {
        args.insert(args.begin(), "verse");
        return mizwar::test::linesOf(runCli(args).out);
    }
    fs::path home_;
};

TEST_F(OrderCommand, TheOpeningVerseAndSurah112) {
    const CliRun one = run({"--verse", "1:1", "--rendering", "6"});
    ASSERT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(one.out, "2.12.24.1.23.23.26.1.23.10.6.24.25.1.23.10.6.28.24\n");
    EXPECT_EQ(scan(verseTexts({"1:1", "--rendering", "6"})).order + "\n", one.out);

    for (const auto& [rendering, values, characters] :
         {std::tuple{"6", 47L, 129UL}, std::tuple{"5", 89L, 255UL}}) {
        const CliRun r = run({"--surah", "112", "--rendering", rendering, "--json"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const Json doc = Json::parse(r.out);
        const Scan want = scan(verseTexts({"112:1-112:4", "--rendering", rendering}));
        EXPECT_EQ(doc["values"], want.values);
        EXPECT_EQ(doc["order"], want.order);
        EXPECT_EQ(want.values, values);
        EXPECT_EQ(utf16(want.order).size(), characters);
        // The verses one by one, joined by line breaks, give the same order as the surah.
        const CliRun verses = run({"--verse", "112:1-112:2", "--verse", "112:3-112:4",
                                   "--rendering", rendering, "--json"});
        EXPECT_EQ(Json::parse(verses.out)["order"], want.order);
    }
}

TEST_F(OrderCommand, AllVersesWithAndWithoutFullStops) {
    const Scan want = scan(verseTexts({"1:1-114:6", "--rendering", "6"}));
    EXPECT_EQ(want.values, 330709);
    const CliRun r = run({"--verse", "1:1-114:6", "--rendering", "6"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, want.order + "\n");
    EXPECT_EQ(utf16(want.order).size(), 904282u);
    const CliRun bare = run({"--verse", "1:1-114:6", "--rendering", "6", "--no-dots"});
    EXPECT_EQ(bare.out.size(), 573574u + 1u);
}

TEST_F(OrderCommand, SearchTextWithoutCodesAndRefusals) {
    // The verses a search finds, in table order.
    const CliRun found = run({"--query", "الصمد", "--rendering", "6"});
    ASSERT_EQ(found.exitCode, 0) << found.err;
    EXPECT_EQ(found.out, scan(verseTexts({"112:2", "--rendering", "6"})).order + "\n");
    // A text without coded characters: an empty line.
    const CliRun none = run({"--text", "123 abc"});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, "\n");
    const Json empty = Json::parse(run({"--text", "123", "--json"}).out);
    EXPECT_EQ(empty["values"], 0);
    EXPECT_EQ(empty["order"], "");
    // A missing table file, a damaged one.
    EXPECT_EQ(run({"--text", "بسم", "--table", (home_ / "none.zelvo").string()}).exitCode, 1);
    EXPECT_EQ(run({"--text", "بسم", "--surah", "1"}).exitCode, 2);
    EXPECT_EQ(run({}).exitCode, 2);
}

} // namespace
