#include "cli/cli_runner.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using mizwar::test::CliRun;
using mizwar::test::runCli;

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// One line per word (its place, text, tag string and root), then one line per code with its
// meaning; the head segments that are codes (the prefix ب) are explained too.
TEST(TagsCommand, EachWordWithItsCodesAndTheirMeanings) {
    const CliRun r = runCli({"tags", "1:1"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(countOf(r.out, "\n1:1:"), 3u); // words 2 to 4 (word 1 begins the output)
    EXPECT_EQ(r.out.rfind("1:1:1\tبِسْمِ\t/ب/سمو/./", 0), 0u);
    EXPECT_NE(r.out.find("\n    ب\tباء الجر\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n    ب46\tالإعراب: اسم مجرور\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n    و1\tوزن الكلمة: افْع\n"), std::string::npos);
}

// The JSON lists every word of the range with its full code list, each code with its meaning
// and class; the words are those of the verse lines.
TEST(TagsCommand, JsonOfARange) {
    const CliRun r = runCli({"tags", "1:1-1:7", "--json"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(countOf(r.out, "\"verse\":\""), 7u);
    const CliRun verses = runCli({"verse", "1:1-1:7"});
    const auto words = std::count(verses.out.begin(), verses.out.end(), ' ') +
                       std::count(verses.out.begin(), verses.out.end(), '\n');
    EXPECT_EQ(countOf(r.out, "{\"word\":"), static_cast<std::size_t>(words));
    EXPECT_NE(r.out.find("{\"code\":\"ب46\",\"meaning\":\"الإعراب: اسم مجرور\",\"class\":\"B\"}"),
              std::string::npos);
}

TEST(TagsCommand, SeparatedWawAndBadInput) {
    const CliRun r = runCli({"tags", "114:6", "--separated"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("114:6:3\tوَ\t/و/\tو\n"), std::string::npos);
    EXPECT_EQ(runCli({"tags"}).exitCode, 2);
    EXPECT_EQ(runCli({"tags", "115:1"}).exitCode, 2);
    EXPECT_EQ(runCli({"tags", "1:1", "--xml"}).exitCode, 2);
}

// The data report gives per class the codes written and the words that carry one, and the code
// field figures beside the stated ones.
TEST(TagsCommand, DataReportHasTheCodeClasses) {
    const CliRun r = runCli({"data-report", "--json"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* key :
         {"\"code_classes\"", "\"A\": {\"rows\"", "\"emitted\"", "\"treebank_words\": 32617",
          "\"code_fields\"", "\"code_rows\"", "\"not_carried\""})
        EXPECT_NE(r.out.find(key), std::string::npos) << key;
    const CliRun text = runCli({"data-report"});
    EXPECT_NE(text.out.find("Code classes"), std::string::npos);
}

} // namespace
