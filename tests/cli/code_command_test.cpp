/*
 * Runs the code subcommand through runCli and checks its stdout, stderr and exit code for letter
 * sums. Each test gets a fresh data folder under the temp directory, set through MIZWAR_HOME. The
 * folder holds the table in use at shifra/shifro, with the 28 letter rows numbered 1 to 28, so an
 * expected sum is the plain sum of letter positions. A normal output line is the sum, a tab, then
 * its prime factors joined by dots: بسم gives 2+12+24 = 38 = 2·19, printed 38\t2.19. Tests cover
 * settings, saved tables, counting options, verse and surah input, JSON, and the exit codes 1 and
 * 2 for refusals.
 */
#include "cli/cli_runner.h"
#include "letter_codes/code_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using mizwar::test::CliRun;
using mizwar::test::runCli;

// Rows 1-28 numbered 1 to 28, the other rows 0.
mizwar::CodeTable numberedTable() {
    mizwar::CodeTable t;
    for (std::size_t k = 0; k < 28; ++k)
        t.values[k] = static_cast<std::int32_t>(k + 1);
    return t;
}

class CodeCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side from sharing a folder, and
        // remove_all first clears a folder left by an earlier run that never reached TearDown.
        home_ = fs::temp_directory_path() / ("mizwar_code_cli_" + std::to_string(::getpid()));
        fs::remove_all(home_);
        fs::create_directories(home_ / "shifra");
        // ASSERT stops the test here if the table cannot be written, since every expected sum
        // depends on it.
        ASSERT_TRUE(mizwar::writeCodeFile(home_ / "shifra" / "shifro", numberedTable()));
    }
    void TearDown() override { fs::remove_all(home_); }
    // Puts the subcommand name first and points MIZWAR_HOME at this fixture's folder, so each call
    // reads only the data set up here.
    CliRun run(std::vector<std::string> args) {
        args.insert(args.begin(), "code");
        return runCli(args, {{"MIZWAR_HOME", home_.string()}});
    }
    fs::path home_;
};

TEST_F(CodeCommand, UsesTheTableInUseOfTheDataFolder) {
    const CliRun r = run({"--text", "بسم"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "38\t2.19\n");
}

TEST_F(CodeCommand, FindsTheDataFolderUnderXdgDataHomeWithoutMizwarHome) {
    const fs::path xdg = home_ / "xdg";
    fs::create_directories(xdg / "mizwar" / "shifra");
    mizwar::CodeTable t;
    t.values[1] = 5; // ب
    ASSERT_TRUE(mizwar::writeCodeFile(xdg / "mizwar" / "shifra" / "shifro", t));
    // An empty MIZWAR_HOME makes the program look under XDG_DATA_HOME/mizwar instead; with ب set
    // to 5 there, بب gives 10 = 2·5, so 10\t2.5 shows the XDG table was the one read.
    const CliRun r =
        runCli({"code", "--text", "بب"}, {{"MIZWAR_HOME", ""}, {"XDG_DATA_HOME", xdg.string()}});
    EXPECT_EQ(r.out, "10\t2.5\n");
}

TEST_F(CodeCommand, TheTableInUseComesWithTheSchemeAndSwitchOfTheSettings) {
    // The [F9] section names a scheme, under which قال ربي gives 33; an empty --scheme overrides
    // it, giving the plain sum 21+1+23+10+2+28 = 85 = 5·17.
    std::ofstream(home_ / "ini.ini") << "[F9]\nIS=حساب التجزئة\ndtik=0\n";
    EXPECT_EQ(run({"--text", "قال ربي"}).out, "33\t3.11\n");
    EXPECT_EQ(run({"--text", "قال ربي", "--scheme", ""}).out, "85\t5.17\n");
    // A new ofstream truncates the file, and lower-case section and key names still take effect:
    // DTIK=1 makes ببب give 2, the result --distinct gives below.
    std::ofstream(home_ / "ini.ini") << "[f9]\nis=\nDTIK=1\n";
    EXPECT_EQ(run({"--text", "ببب"}).out, "2\t2\n");
    // A named table does not take the settings of the table in use.
    EXPECT_EQ(run({"--text", "ببب", "--table", (home_ / "shifra" / "shifro").string()}).out,
              "6\t2.3\n");
}

TEST_F(CodeCommand, ASavedTableNamesItsScheme) {
    const fs::path saved = home_ / "shifra" / "حساب التجزئة.zelvo";
    // With no --scheme, the file name before .zelvo alone picks the scheme, giving the same 33 the
    // settings gave.
    ASSERT_TRUE(mizwar::writeCodeFile(saved, numberedTable()));
    EXPECT_EQ(run({"--text", "قال ربي", "--table", saved.string()}).out, "33\t3.11\n");
    // An explicit scheme wins over the file's name.
    EXPECT_EQ(run({"--text", "قال ربي", "--table", saved.string(), "--scheme", "عدد التجزئات"}).out,
              "4\t2.2\n");
}

TEST_F(CodeCommand, WordsAndJson) {
    // JSON carries the numbers as strings and lists each word's own sum: بسم 38 plus ب 2 make 40 =
    // 2·2·2·5.
    const CliRun r = run({"--text", "بسم ب", "--words", "--json"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "{\"text\":\"بسم ب\",\"table\":\"" + (home_ / "shifra" / "shifro").string() +
                         "\",\"tableFound\":true,\"scheme\":\"\",\"value\":\"40\",\"factors\":"
                         "\"2.2.2.5\",\"words\":[{\"word\":\"بسم\",\"value\":\"38\"},{\"word\":"
                         "\"ب\",\"value\":\"2\"}]}\n");
    // Without --json, each word and its sum take a line before the total line.
    EXPECT_EQ(run({"--text", "بسم ب", "--words"}).out, "بسم\t38\nب\t2\n40\t2.2.2.5\n");
}

TEST_F(CodeCommand, CountingOptionsReachTheLetterSum) {
    // A Nabra (alef maqsura, dagger alef, kaf) in the Uthmani rendering: its own row (0 here) by
    // default, the value of ya (28) when the Nabra counts as ya, 6 in `OneOfTheGreatest` mode.
    EXPECT_EQ(run({"--text", "ىٰك"}).out, "22\t2.11\n");
    EXPECT_EQ(run({"--text", "ىٰك", "--nabra", "yaa"}).out, "50\t2.5.5\n");
    // With rendering 5 the sum stays 22 even with --nabra yaa.
    EXPECT_EQ(run({"--text", "ىٰك", "--nabra", "yaa", "--rendering", "5"}).out, "22\t2.11\n");
    // 6 + 22 (ك) = 28 = 2·2·7.
    EXPECT_EQ(run({"--text", "ىٰك", "--alphabet", "kubar"}).out, "28\t2.2.7\n");
    // --distinct counts each letter once: three ب give 2, not 6.
    EXPECT_EQ(run({"--text", "ببب", "--distinct"}).out, "2\t2\n");
}

TEST_F(CodeCommand, VersesAndSurahsOfTheText) {
    // بسم الله الرحمن الرحيم: 38 + 73 + 89 + 92 with the letters numbered 1..28.
    const CliRun verse = run({"--verse", "1:1", "--rendering", "6"});
    EXPECT_EQ(verse.exitCode, 0) << verse.err;
    // 292 = 2·2·73.
    EXPECT_EQ(verse.out, "292\t2.2.73\n");

    // The letter sum of a surah is the sum of its verses' sums.
    const CliRun surah = run({"--surah", "1", "--verses", "--json"});
    EXPECT_EQ(surah.exitCode, 0) << surah.err;
    EXPECT_NE(surah.out.find("{\"verse\":\"1:1\",\"value\":\"292\"}"), std::string::npos);
    EXPECT_NE(surah.out.find("{\"verse\":\"1:7\","), std::string::npos);
    // The total is the first "value" key after "scheme"; 9 and 15 are the lengths of "value":" and
    // "versesTotal":", so each substr runs up to the closing quote.
    const auto valueAt = surah.out.find("\"value\":\"", surah.out.find("\"scheme\""));
    const auto totalAt = surah.out.find("\"versesTotal\":\"");
    ASSERT_NE(totalAt, std::string::npos);
    const std::string value =
        surah.out.substr(valueAt + 9, surah.out.find('"', valueAt + 9) - valueAt - 9);
    const std::string total =
        surah.out.substr(totalAt + 15, surah.out.find('"', totalAt + 15) - totalAt - 15);
    EXPECT_EQ(value, total);

    const CliRun lines = run({"--surah", "1", "--verses"});
    // Seven verse lines plus the total line make eight newlines.
    EXPECT_EQ(std::count(lines.out.begin(), lines.out.end(), '\n'), 8);
    EXPECT_EQ(lines.out.rfind("1:7\t", std::string::npos) != std::string::npos, true);
}

TEST_F(CodeCommand, AValueBeyondSixtyFourBitsIsPrintedWhole) {
    const std::string alefs = [] {
        std::string s;
        for (int k = 0; k < 30; ++k)
            s += "ا";
        return s;
    }();
    // Thirty ا under this scheme give a 30-digit value, longer than the 20 digits an unsigned
    // 64-bit integer can hold; it is printed in full with an empty factor column.
    const CliRun r = run({"--text", alefs, "--scheme", "حساب التجزئة"});
    EXPECT_EQ(r.out, std::string(30, '1') + "\t\n");
}

TEST_F(CodeCommand, MissingTableInUseGivesZerosWithANote) {
    // A missing table in use is not an error: exit stays 0, the output is 0\t0 and a note goes to
    // stderr, unlike a named table in the next test.
    fs::remove(home_ / "shifra" / "shifro");
    const CliRun r = run({"--text", "بسم"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "0\t0\n");
    EXPECT_FALSE(r.err.empty());
}

TEST_F(CodeCommand, MissingOrDamagedNamedTableIsRefused) {
    const CliRun missing = run({"--text", "بسم", "--table", (home_ / "none.zelvo").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.empty());
    // This short file with a non-numeric line is refused with exit 1 and an error containing the
    // word checked below.
    std::ofstream(home_ / "bad.zelvo") << "x\n1\n2\nthree\n";
    const CliRun damaged = run({"--text", "بسم", "--table", (home_ / "bad.zelvo").string()});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_NE(damaged.err.find("تالف"), std::string::npos);
}

TEST_F(CodeCommand, BadCommandLinesExitWithTwo) {
    // After code, the lines give nothing, --text without its value, --table without text, --text
    // twice, an unknown option, a rendering outside 1..6 and an empty table path; each is a usage
    // error with exit 2 and no stdout.
    const std::vector<std::vector<std::string>> bad = {{},
                                                       {"--text"},
                                                       {"--table", "x"},
                                                       {"--text", "a", "--text", "b"},
                                                       {"--text", "a", "--x"},
                                                       {"--text", "a", "--rendering", "7"},
                                                       {"--text", "a", "--table", ""}};
    for (const auto& args : bad) {
        const CliRun r = run(args);
        // args.size() in the failure message tells which case failed.
        EXPECT_EQ(r.exitCode, 2) << args.size();
        EXPECT_TRUE(r.out.empty());
    }
}

} // namespace
