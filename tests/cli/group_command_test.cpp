// mizwar-cli group against the grouping window's own model run here, and against figures of the
// bounds tables and of a plain scan of the text.

#include "base/utf.h"
#include "cli/cli_runner.h"
#include "corpus/corpus_tables.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "tools/grouping_window.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::linesOf;
using mizwar::test::runCli;

using mizwar::test::fieldsOf;

TEST(GroupCommand, AllahBySurahShowsTheWindowsBarAndRepetitionPutsAlBaqarahFirst) {
    const CliRun r = runCli(
        {"group", "--by", "surah", "--query", "الله", "--rendering", "6", "--sort", "repetition"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 2u + 85u);
    EXPECT_EQ(lines[0],
              "السُور 85    الآيات 1745    الكلمات 35005    الحروف 147272    التكرار 2555");
    EXPECT_EQ(lines[1],
              "التسلسل\tرقم السُورة\tإسم السُورة\tعدد الآيات\tعدد الكلمات\tالحروف\tالتكرار");
    ASSERT_EQ(fieldsOf(lines[2]).size(), 7u);
    EXPECT_EQ(fieldsOf(lines[2])[2], "البقرة");
    EXPECT_EQ(fieldsOf(lines[2])[3], "165");
    EXPECT_EQ(fieldsOf(lines[2])[6], "269");
}

TEST(GroupCommand, GivesTheWindowsRows) {
    // The window: «الله» grouped by page, sorted by words, pages of 2 to 5 verses and an odd
    // number of words kept.
    mizwar::ScriptedPrompts prompts;
    // Builds the grouping window the way the program would: rendering 6, every verse shown, then
    // the search run over the table.
    mizwar::Settings settings;
    settings.main.renderingCode = u"6";
    mizwar::Session session(settings, prompts);
    session.table().ShowAllVerses();
    mizwar::RunSearch(session, u"الله", false, 0, 0, 0);
    mizwar::GroupingWindow window(session.corpus(), prompts);
    window.Group(session.table(), mizwar::GroupingUnit::Pages, mizwar::PageNumbering::Modern);
    window.HeaderClick(mizwar::groupcol::Words, false, true);
    // The CLI writes this range as range:verses:5:2, high bound first, yet its rows must match the
    // window's range of 2 to 5.
    window.ApplyFilter({mizwar::NumberFilterKind::Range, 2, 5, 1}, mizwar::groupcol::Verses);
    window.ApplyFilter({mizwar::NumberFilterKind::NotDivisible, 0, 0, 2}, mizwar::groupcol::Words);

    const CliRun r =
        runCli({"group", "--by", "page", "--query", "الله", "--rendering", "6", "--sort", "words",
                "--filter", "range:verses:5:2", "--filter", "not-divisible:words:2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = linesOf(r.out);
    // The expected row count is taken from the window, so the command must keep exactly the rows
    // the window's filters keep.
    ASSERT_EQ(lines.size(), 2u + static_cast<std::size_t>(window.rowCount()));
    EXPECT_EQ(lines[0], mizwar::utf16ToUtf8(window.infoBar()));
    EXPECT_EQ(lines[1], "التسلسل\tالصفحات\tعدد الآيات\tعدد الكلمات\tالحروف\tالتكرار");
    for (int row = 0; row < window.rowCount(); ++row) {
        std::string expected;
        // Window column 1 has no counterpart in the command's output. The other six columns,
        // joined by tabs, make each expected line.
        for (int c : {0, 2, 3, 4, 5, 6})
            expected += (c ? "\t" : "") + mizwar::utf16ToUtf8(window.cell(row, c));
        EXPECT_EQ(lines[static_cast<std::size_t>(row) + 2], expected);
    }
}

TEST(GroupCommand, VerseRangesByPageFollowTheBoundsTables) {
    // b holds page bounds in verse numbers, so b[k+1] − b[k] is the verse count of page k+1. For
    // example, b[1] − b[0] is the count of page 1.
    const auto& b = mizwar::CorpusTables::PageBounds(mizwar::PageNumbering::Modern);
    // The first page and the second, each whole, the second written first.
    const CliRun r = runCli({"group", "--by", "page", "--verses", "2:1-2:5", "1:1-1:7", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto doc = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(doc["title"], "تجميع جدول الآيات على شكل صفحات");
    ASSERT_EQ(doc["rows"].size(), 2u);
    // Rows come out in page order even though 2:1-2:5 was given before 1:1-1:7.
    EXPECT_EQ(doc["rows"][0]["name"], "الصفحة-001");
    EXPECT_EQ(doc["rows"][0]["verses"], b[1] - b[0]);
    EXPECT_EQ(doc["rows"][1]["verses"], b[2] - b[1]);
    // Without a query the rows carry no repetition key at all.
    EXPECT_FALSE(doc["rows"][0].contains("repetition"));

    // The pages missing: the other 602, in order.
    const CliRun missing = runCli({"group", "--by", "page", "--verses", "1:1-2:5", "--missing"});
    ASSERT_EQ(missing.exitCode, 0) << missing.err;
    const std::vector<std::string> lines = linesOf(missing.out);
    ASSERT_EQ(lines.size(), 2u + 602u);
    EXPECT_EQ(fieldsOf(lines[2])[1], "الصفحة-003");
}

TEST(GroupCommand, RefusalsGiveTheirSentence) {
    // Each case is appended to a surah grouping of 1:1-2:10. Exit 1 marks a refusal carrying the
    // window's sentence. Exit 2 marks a command-line error, whose message is not checked.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string sentence;
    } cases[] = {
        {{"--filter", "divisible:verses:0"}, 1, "أدخل عددا طبيعيا أكبر من الصفر"},
        {{"--filter", "range:words:ten:3"}, 1, "أدخل عددا صحيحا"},
        {{"--filter", "range:name:1:3"}, 2, ""},
        {{"--filter", "prime:verses:3"}, 2, ""},
        {{"--all-surahs", "--missing"}, 2, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"group", "--by", "surah", "--verses", "1:1-2:10"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        // Neither a refusal nor a usage error may print anything on stdout.
        EXPECT_TRUE(r.out.empty());
        if (!c.sentence.empty()) {
            EXPECT_NE(r.err.find(c.sentence), std::string::npos) << r.err;
        }
    }
    // A query that matches nothing gives exit 1.
    const CliRun none = runCli({"group", "--by", "hizb", "--query", "ققققق"});
    EXPECT_EQ(none.exitCode, 1);
}

} // namespace
