/*
 * Tests the `verse` subcommand end to end through runCli, which returns the exit code and the
 * captured stdout and stderr. It checks that single references, lists and ranges print one verse
 * per line in the order given, and that the corpus options change the printed text. It also checks
 * the single-line JSON form, and that each bad command line exits with 2, writes nothing to stdout
 * and explains itself on stderr.
 */
#include "cli/cli_runner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::runCli;

TEST(VerseCommand, PrintsVersesAndRangesOnePerLine) {
    CliRun r = runCli({"verse", "114:6"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "مِنَ الْجِنَّةِ وَالنَّاسِ\n");

    // Three argument forms are mixed here: a single verse, a full range `114:5-114:6`, and a short
    // range `2:1-2` whose end keeps the start's surah. The output follows argument order (1:1,
    // then 114:5–6, then 2:1–2), not corpus order.
    r = runCli({"verse", "1:1", "114:5-114:6", "2:1-2"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ\n"
                     "الَّذِى يُوَسْوِسُ فِى صُدُورِ النَّاسِ\n"
                     "مِنَ الْجِنَّةِ وَالنَّاسِ\n"
                     "الم\n"
                     "ذَٰلِكَ الْكِتَٰبُ لَا رَيْبَ فِيهِ هُدًى لِّلْمُتَّقِينَ\n");

    // A range across surahs.
    r = runCli({"verse", "1:7-2:1"});
    EXPECT_EQ(r.exitCode, 0);
    // Only the line count is checked: 1:7 and 2:1 give exactly two lines, so a range runs past a
    // surah's last verse into the next surah's first.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2);
}

TEST(VerseCommand, CorpusOptions) {
    EXPECT_EQ(runCli({"verse", "114:6", "--waw", "separated"}).out, "مِنَ الْجِنَّةِ وَ النَّاسِ\n");
    EXPECT_EQ(runCli({"verse", "114:6", "--rendering", "1"}).out, "من الجنه والناس\n");
    EXPECT_EQ(runCli({"verse", "114:6", "--rendering", "4"}).out, "من الجنة والناس\n");
    // With `--basmala` the basmala is printed before 2:1's text, separated by one space, on the
    // same line.
    EXPECT_EQ(runCli({"verse", "2:1", "--basmala"}).out, "بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ الم\n");
    // 1:1 and 9:1 never take the basmala.
    EXPECT_EQ(runCli({"verse", "1:1", "--basmala"}).out, "بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ\n");
    // 2:246 under interrogative ma joined: its "وَ مَا لَنَا" becomes "وَمَالَنَا".
    const CliRun ma = runCli({"verse", "2:246", "--ma", "1"});
    EXPECT_EQ(ma.exitCode, 0);
    EXPECT_NE(ma.out.find("وَمَالَنَا"), std::string::npos);
    // The joined spelling must be absent by default, so the match above comes from `--ma 1` and
    // not from the base text.
    EXPECT_EQ(runCli({"verse", "2:246"}).out.find("وَمَالَنَا"), std::string::npos);
}

TEST(VerseCommand, Json) {
    const CliRun r = runCli({"verse", "--json", "112:1", "--rendering", "6"});
    EXPECT_EQ(r.exitCode, 0);
    // Options not given on the command line still appear with their defaults (waw merged, basmala
    // false, ma "3") ahead of the verse list.
    EXPECT_EQ(r.out, "{\"rendering\":\"6\",\"waw\":\"merged\",\"basmala\":false,\"ma\":\"3\","
                     "\"verses\":[{\"verse_no\":6222,\"surah\":112,\"verse\":1,"
                     "\"label\":\"112-الإخلاص\",\"text\":\"قل هو الله أحد\"}]}\n");
}

TEST(VerseCommand, BadCommandLinesExitWithTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"verse"},
        {"verse", "115:1"},
        {"verse", "1:8"},
        {"verse", "1:0"},
        {"verse", "2:5-2:3"},
        {"verse", "2"},
        {"verse", "a:b"},
        {"verse", "1:1", "--rendering", "7"},
        {"verse", "1:1", "--rendering"},
        {"verse", "1:1", "--waw", "both"},
        {"verse", "1:1", "--ma", "4"},
        {"verse", "1:1", "--ma", "1", "--rendering", "5"},
        {"verse", "1:1", "--frob"},
    };
    for (const auto& args : bad) {
        const CliRun r = runCli(args);
        // The last argument is streamed into the failure message to identify which case failed.
        EXPECT_EQ(r.exitCode, 2) << args.back();
        EXPECT_TRUE(r.out.empty()) << args.back();
        EXPECT_FALSE(r.err.empty()) << args.back();
    }
}

} // namespace
