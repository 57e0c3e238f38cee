/*
 * Runs the count subcommand through runCli and checks what it prints. The plain output is a set of
 * tab-separated rows (name, value, factors), which rowsOf parses into a map keyed by name; the
 * JSON output is checked by prefix and by substring. The cases cover a fixed text, options that
 * change the letter and dot counts, JSON escaping and order, an empty text, verses and surahs of
 * the carried text, and bad command lines, which must exit with 2 and write only to stderr.
 */
#include "cli/cli_runner.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::runCli;

// The second and third tab-separated fields of one output line; the first field is the map key and
// is not kept here.
struct Row {
    std::string value;
    std::string factors;
};

// The rows of the TSV output by name; fails the test on a malformed line.
std::map<std::string, Row> rowsOf(const std::string& out) {
    std::map<std::string, Row> rows;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        // A line with no tab gives a == npos, so a + 1 wraps to 0 and the second find fails too;
        // such a line, like a line with only one tab, is reported and skipped.
        const auto a = line.find('\t');
        const auto b = line.find('\t', a + 1);
        EXPECT_NE(b, std::string::npos) << line;
        if (b == std::string::npos)
            continue;
        // The third field is everything after the second tab, so any further tabs stay in it; a
        // repeated name overwrites the earlier row.
        rows[line.substr(0, a)] = {line.substr(a + 1, b - a - 1), line.substr(b + 1)};
    }
    return rows;
}

const std::string kBasmala = "بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ";

TEST(CountCommand, PrintsEveryCountWithItsFactors) {
    const CliRun r = runCli({"count", "--text", kBasmala, "--chosen", "ل"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto rows = rowsOf(r.out);
    // There are 16 distinct names in all, and the loop below checks ten of them.
    EXPECT_EQ(rows.size(), 16u);
    struct Expected {
        const char* name;
        const char* value;
        const char* factors;
    };
    // Factors are the prime factors joined by dots: 10 is 2.5, 15 is 3.5, 8 is 2.2.2, and a prime
    // such as 19 shows only itself.
    for (const Expected& e :
         {Expected{"CountLetters", "19", "19"}, Expected{"CountDistinctLetters", "10", "2.5"},
          Expected{"CountWords", "4", "2.2"}, Expected{"CountDiacritics", "15", "3.5"},
          Expected{"CountDots", "4", "2.2"}, Expected{"CountSunLetters", "4", "2.2"},
          Expected{"CountMoonLetters", "15", "3.5"},
          Expected{"CountDistinctLuminousLetters", "8", "2.2.2"}, Expected{"jam3_hor", "4", "2.2"},
          Expected{"ColumnMeasure", "19", "19"}}) {
        // operator[] inserts an empty Row for a name that is missing, so a missing count fails as
        // an empty value rather than crashing.
        EXPECT_EQ(rows[e.name].value, e.value) << e.name;
        EXPECT_EQ(rows[e.name].factors, e.factors) << e.name;
    }
}

TEST(CountCommand, CountingOptionsChangeTheCounts) {
    const std::string hadakum = "هَدَىٰكُمْ";
    // Returns "letters/dots", so a single comparison checks both counts for each set of extra
    // options.
    auto letters = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {"count", "--text", hadakum};
        args.insert(args.end(), extra.begin(), extra.end());
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        auto rows = rowsOf(r.out);
        return rows["CountLetters"].value + "/" + rows["CountDots"].value;
    };
    EXPECT_EQ(letters({}), "5/0");
    // With --nabra yaa the letters stay at 5 but two dots appear; with none the Nabra leaves the
    // letters, 5 becoming 4.
    EXPECT_EQ(letters({"--nabra", "yaa"}), "5/2");
    EXPECT_EQ(letters({"--nabra=none"}), "4/0");
    EXPECT_EQ(letters({"--nabra", "none", "--rendering", "5"}), "5/0"); // no Nabra there
    EXPECT_EQ(letters({"--nabra", "none", "--alphabet", "kubar"}),
              "5/0"); // kubar keeps the Nabra as alef maqsura

    // Under --measure marks, with the dagger alef counted as a mark, the column measure is 16,
    // which matches the diacritics of 1:1 with --dagger-alef-mark: 15 + 1.
    const CliRun marks =
        runCli({"count", "--text", kBasmala, "--measure", "marks", "--dagger-alef-mark"});
    EXPECT_EQ(rowsOf(marks.out)["ColumnMeasure"].value, "16");
}

TEST(CountCommand, JsonKeepsTheTextAndTheOrder) {
    const CliRun r = runCli({"count", "--json", "--text", "قال \"نعم\"\tلا"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // rfind(…, 0) == 0 tests a prefix. CountLetters comes first: قال نعم لا has 3 + 3 + 2 = 8
    // letters, and its factors are 2.2.2. ColumnMeasure closes the array.
    EXPECT_EQ(r.out.rfind("{\"text\":\"قال \\\"نعم\\\"\\u0009لا\",\"counts\":[{\"name\":"
                          "\"CountLetters\",\"value\":8,\"factors\":\"2.2.2\"},",
                          0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find("{\"name\":\"ColumnMeasure\",\"value\":8,\"factors\":\"2.2.2\"}]}\n"),
              std::string::npos)
        << r.out;
}

TEST(CountCommand, AnEmptyTextCountsNothing) {
    // An empty text is accepted with exit code 0, and the factors of zero print as "0".
    const CliRun r = runCli({"count", "--text", ""});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto rows = rowsOf(r.out);
    EXPECT_EQ(rows["CountLetters"].value, "0");
    EXPECT_EQ(rows["CountLetters"].factors, "0");
    EXPECT_EQ(rows["CountWords"].value, "0");
}

TEST(CountCommand, CountsVersesAndSurahsOfTheCarriedText) {
    // Puts "count" in front of the arguments and checks the exit code without stopping the test,
    // so the later checks still run.
    auto rowsFor = [](std::vector<std::string> args) {
        args.insert(args.begin(), "count");
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return rowsOf(r.out);
    };
    // 1:1 in the Uthmani text: بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ, 3 + 4 + 6 + 6 letters; marks
    // 3 + 3 + 5 + 4, and the dagger alef of ٱلرَّحْمَٰنِ when it is counted with the marks (never
    // with the letters).
    auto basmala = rowsFor({"--verse", "1:1"});
    EXPECT_EQ(basmala["CountLetters"].value, "19");
    EXPECT_EQ(basmala["CountWords"].value, "4");
    EXPECT_EQ(basmala["CountDiacritics"].value, "15");
    auto daggerAsMark = rowsFor({"--verse", "1:1", "--dagger-alef-mark"});
    EXPECT_EQ(daggerAsMark["CountLetters"].value, "19");
    EXPECT_EQ(daggerAsMark["CountDiacritics"].value, "16");
    EXPECT_EQ(rowsFor({"--verse", "2:1"})["CountLetters"].value, "3");
    // A range within a surah, written both ways, and a whole surah.
    EXPECT_EQ(rowsFor({"--verse", "1:1-2"})["CountWords"].value, "8");
    EXPECT_EQ(rowsFor({"--verse", "1:1-1:2"})["CountWords"].value, "8");
    EXPECT_EQ(rowsFor({"--surah", "1"})["CountWords"].value, "29");
    EXPECT_EQ(rowsFor({"--surah", "112"})["CountWords"].value, "15");
    // The Uthmani text without marks: no marks, the same letters.
    auto bare = rowsFor({"--verse", "1:1", "--rendering=4"});
    EXPECT_EQ(bare["CountDiacritics"].value, "0");
    EXPECT_EQ(bare["CountWords"].value, "4");

    const CliRun json = runCli({"count", "--verse", "1:1", "--json"});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(json.out.rfind("{\"text\":\"بِسْمِ", 0), 0u) << json.out;
}

TEST(CountCommand, BadCommandLinesExitWithTwo) {
    // Each line breaks a rule: no text, a missing or repeated value, an unknown rendering,
    // alphabet or measure, a value given to a flag, a stray argument, verse and surah numbers out
    // of range or reversed, two selections at once, or an option the chosen rendering does not
    // take.
    const std::vector<std::vector<std::string>> bad = {
        {"count"},
        {"count", "--text"},
        {"count", "--text", "a", "--text", "b"},
        {"count", "--text", "a", "--rendering", "7"},
        {"count", "--text", "a", "--alphabet", "latin"},
        {"count", "--text", "a", "--nabra"},
        {"count", "--text", "a", "--measure", "code"},
        {"count", "--text", "a", "--json=yes"},
        {"count", "--text", "a", "extra"},
        {"count", "--verse", "1:8"},
        {"count", "--verse", "115:1"},
        {"count", "--verse", "2:5-2:1"},
        {"count", "--surah", "0"},
        {"count", "--surah", "1", "--verse", "1:1"},
        {"count", "--surah", "1", "--rendering", "5", "--ma", "1"},
        {"count", "--surah", "1", "--basmala=yes"},
    };
    for (const auto& args : bad) {
        const CliRun r = runCli(args);
        // args.back() labels the failing case.
        EXPECT_EQ(r.exitCode, 2) << args.back();
        EXPECT_TRUE(r.out.empty()) << args.back();
        EXPECT_FALSE(r.err.empty()) << args.back();
    }
}

} // namespace
