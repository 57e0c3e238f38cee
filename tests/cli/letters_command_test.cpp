/*
 * Runs the letters command through runCli. Its counts of a text are checked against a count the
 * test makes itself. Further checks cover the padding width by source, the other orders, the sum
 * line and factorisation, the refusals with their exit codes, and empty input.
 */
#include "cli/cli_runner.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::linesOf;
using mizwar::test::runCli;

const std::string kBasmala = "بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ";

// The letters of a text counted by the test: UTF-8 sequences of the Arabic letters, the alef
// forms counted as alef.
std::map<std::string, int> plainCounts(const std::string& text) {
    // Walks the text by UTF-8 lead byte: below 0x80 is one byte, below 0xE0 two, otherwise three.
    std::map<std::string, int> counts;
    for (std::size_t i = 0; i + 1 < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        std::string c = text.substr(i, n);
        i += n;
        // Alef wasla is counted as a plain alef, so both land in one map entry.
        if (c == "ٱ")
            c = "ا";
        // U+0621..U+064A are D8 A1 .. D9 8A in UTF-8; the marks start at U+064B.
        const auto first = static_cast<unsigned char>(c[0]);
        const auto second = n == 2 ? static_cast<unsigned char>(c[1]) : 0;
        // For example, lam (U+0644) is D9 84 and is counted because 0x84 ≤ 0x8A. A kasra (U+0650)
        // is D9 90 and is skipped. Three-byte and ASCII characters never match.
        if ((first == 0xD8 && second >= 0xA1) || (first == 0xD9 && second <= 0x8A))
            ++counts[c];
    }
    return counts;
}

TEST(LettersCommand, PrintsTheBoxOfATextAsTheTestCountsIt) {
    const CliRun r = runCli({"letters", "--text", kBasmala});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = linesOf(r.out);
    const auto counts = plainCounts(kBasmala);
    ASSERT_GE(lines.size(), 2 + counts.size());
    EXPECT_EQ(lines[0], "الحروف " + std::to_string(counts.size()));
    // Lam occurs four times in the basmala, twice in one word and once in each of the last two. It
    // leads the list, padded to three digits.
    EXPECT_EQ(lines[2], " 004 = ل");
    // Starting far above any count lets the first line pass. After that, each count must not
    // exceed the one before it.
    int previous = 1 << 30;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const std::string& line = lines[2 + k];
        const auto eq = line.find(" = ");
        // The count lies between the leading space and " = ".
        const int n = std::stoi(line.substr(1, eq - 1));
        EXPECT_EQ(n, counts.at(line.substr(eq + 3))) << line;
        EXPECT_LE(n, previous) << line;
        previous = n;
    }
    // After the listed letters comes one more line, then the line of absent letters, whose count
    // is 29 minus the distinct letters found.
    EXPECT_EQ(lines[2 + counts.size() + 1], "حروف لم تذكر " + std::to_string(29 - counts.size()));
}

TEST(LettersCommand, OrdersWidthsAndTheSumLine) {
    const CliRun text = runCli({"letters", "--verse", "1:1", "--order", "text", "--json"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // In text order, the first two letters of 1:1 appear adjacent in the JSON lines, each with
    // count 001.
    EXPECT_NE(text.out.find("\" 001 = ب\",\" 001 = س\""), std::string::npos) << text.out;

    const CliRun surah = runCli({"letters", "--surah", "1"});
    ASSERT_EQ(surah.exitCode, 0) << surah.err;
    // For a whole surah, counts are padded to four digits. The line is that prefix plus the two
    // bytes of one letter.
    EXPECT_EQ(linesOf(surah.out)[2].size(), std::string(" 0000 = ").size() + 2);
    const CliRun several = runCli({"letters", "--verse", "1:1-1:7", "--marks"});
    ASSERT_EQ(several.exitCode, 0) << several.err;
    // With marks over seven verses, the count field is six digits wide, so " = " starts at byte 7.
    EXPECT_EQ(linesOf(several.out)[3].find(" = "), std::string(" 000000").size());

    const CliRun sum = runCli({"letters", "--verse", "1:1", "--sum", "ال"});
    ASSERT_EQ(sum.exitCode, 0) << sum.err;
    // The two letters of the sum text are counted in 1:1, giving 3 + 4 = 7.
    EXPECT_EQ(sum.out, "ا ل : 3+4 = 7 = 7\n");
    // A sum made of digits is factorised rather than summed, and the text's letters play no part.
    const CliRun number = runCli({"letters", "--text", "x", "--sum", "360", "--json"});
    EXPECT_EQ(number.out,
              "{\"kind\":\"factorisation\",\"total\":360,\"line\":\"2.2.2.3.3.5 = 360\"}\n");
}

TEST(LettersCommand, RefusesWhatItCannotDo) {
    // No source, an unknown order and a verse past the end of surah 1 are all usage errors.
    EXPECT_EQ(runCli({"letters"}).exitCode, 2);
    EXPECT_EQ(runCli({"letters", "--text", "x", "--order", "size"}).exitCode, 2);
    EXPECT_EQ(runCli({"letters", "--verse", "1:8"}).exitCode, 2);
    // A sum text with no letter in it is refused with exit 1.
    const CliRun nothing = runCli({"letters", "--verse", "1:1", "--sum", "؟"});
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_TRUE(nothing.out.empty());
    // A number the sum box cannot factorise is refused, not a result: its sentence on stderr,
    // nothing on stdout (no JSON document with a total of 0).
    for (const bool json : {false, true}) {
        std::vector<std::string> args = {"letters", "--verse", "1:1", "--sum", "123456789012345"};
        if (json)
            args.push_back("--json");
        const CliRun tooLong = runCli(args);
        EXPECT_EQ(tooLong.exitCode, 1);
        EXPECT_TRUE(tooLong.out.empty()) << tooLong.out;
        EXPECT_EQ(tooLong.err, "mizwar-cli letters: لا يمكنك تجاوز 14 رقما\n");
    }
    // Fourteen digits are still a number to factorise.
    const CliRun fourteen = runCli({"letters", "--text", "x", "--sum", "10000000000000"});
    EXPECT_EQ(fourteen.exitCode, 0);
    EXPECT_EQ(fourteen.out,
              "2.2.2.2.2.2.2.2.2.2.2.2.2.5.5.5.5.5.5.5.5.5.5.5.5.5 = 10000000000000\n");
}

// An empty text is a text without letters: «الحروف 0» and every letter listed as absent.
TEST(LettersCommand, AnEmptyTextIsATextWithoutLetters) {
    const CliRun empty = runCli({"letters", "--text", ""});
    ASSERT_EQ(empty.exitCode, 0) << empty.err;
    EXPECT_TRUE(empty.out.starts_with("الحروف 0\n")) << empty.out;
    EXPECT_NE(empty.out.find("حروف لم تذكر 29\n"), std::string::npos) << empty.out;
    // Digits are not letters, so "123" prints exactly what the empty text prints.
    EXPECT_EQ(empty.out, runCli({"letters", "--text", "123"}).out);
}

} // namespace
