// mizwar-cli compare against the comparison window's own model run here, and against a plain scan
// of the text.

#include "base/utf.h"
#include "cli/cli_runner.h"
#include "corpus/corpus_tables.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "support/temp_home.h"
#include "tools/comparison_window.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::linesOf;
using mizwar::test::runCli;

// The lines the command writes for one list of the window: its title on one line, the headers,
// the rows.
std::vector<std::string> listLines(const mizwar::ComparisonWindow& w, mizwar::CompareGridId id) {
    // A grid title may hold a newline; turning it into a tab keeps the title on one line, as the
    // command prints it, with the count after a tab.
    std::u16string title = w.grid(id).title;
    for (char16_t& c : title)
        if (c == u'\n')
            c = u'\t';
    std::vector<std::string> lines{mizwar::utf16ToUtf8(title),
                                   mizwar::utf16ToUtf8(w.nameHeader(id)) + "\t" +
                                       mizwar::utf16ToUtf8(w.kindHeader(id))};
    // Each row prints only its name and ordinal columns.
    for (const mizwar::CompareRow& r : w.grid(id).rows)
        lines.push_back(mizwar::utf16ToUtf8(r[mizwar::comparecol::Name]) + "\t" +
                        mizwar::utf16ToUtf8(r[mizwar::comparecol::Ordinal]));
    return lines;
}

TEST(CompareCommand, GivesTheWindowsListsForTwoSearches) {
    // The window: «الله» to group 1 and «الرحمن» to group 2 from the verse table.
    mizwar::ScriptedPrompts prompts;
    mizwar::Settings settings;
    settings.main.renderingCode = u"6";
    mizwar::Session session(settings, prompts);
    mizwar::ComparisonWindow window(session.corpus(), prompts);
    for (const auto& [query, group] : {std::pair{u"الله", mizwar::CompareGridId::Group1},
                                       std::pair{u"الرحمن", mizwar::CompareGridId::Group2}}) {
        // The table is reset to all verses before each search, so the second search does not start
        // from what the first left in the table.
        session.table().ShowAllVerses();
        mizwar::RunSearch(session, query, false, 0, 0, 0);
        window.FillGroupFromTable(group, session.table());
    }
    // Compare must succeed before its grids are read.
    ASSERT_TRUE(window.Compare());

    // The command names the same two queries and rendering 6, as settings.main.renderingCode sets
    // it for the window.
    const CliRun r = runCli(
        {"compare", "--group1", "query:الله", "--group2", "query:الرحمن", "--rendering", "6"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> expected;
    // The command prints only-in-1, only-in-2 and common, in that order, with a blank line between
    // lists.
    for (const auto id : {mizwar::CompareGridId::OnlyIn1, mizwar::CompareGridId::OnlyIn2,
                          mizwar::CompareGridId::Common}) {
        if (!expected.empty())
            expected.push_back("");
        for (std::string& line : listLines(window, id))
            expected.push_back(std::move(line));
    }
    EXPECT_EQ(linesOf(r.out), expected);
    // The common verses, by a scan: five.
    EXPECT_EQ(window.grid(mizwar::CompareGridId::Common).rowCount(), 5);
    EXPECT_NE(r.out.find("الآيات المشتركة\t5 آيات\n"), std::string::npos);
}

// A words file one word a line against the distinct words of the verses that hold «الصمد».
TEST(CompareCommand, AWordsFileAgainstTheWordsOfAQuery) {
    mizwar::testing::TempHome home;
    mizwar::ScriptedPrompts prompts;
    mizwar::Settings settings;
    settings.main.renderingCode = u"6";
    mizwar::Session session(settings, prompts);
    // The words of surah 112 by a split at spaces, and the verses holding «الصمد».
    std::vector<std::string> surahWords, queryWords;
    // Verses are numbered 1..kVerseTotal across the whole text, and SurahOf maps each to its
    // surah.
    for (int v = 1; v <= mizwar::kVerseTotal; ++v) {
        const std::string line = mizwar::utf16ToUtf8(session.corpus().ActiveLine(v));
        std::vector<std::string> words;
        std::size_t at = 0;
        while (at < line.size()) {
            // min turns npos, meaning no more spaces, into the line end; end > at skips empty
            // pieces between repeated spaces, and at = end + 1 steps past the space.
            const std::size_t end = std::min(line.find(' ', at), line.size());
            if (end > at)
                words.push_back(line.substr(at, end - at));
            at = end + 1;
        }
        if (mizwar::CorpusTables::SurahOf(v) == 112)
            surahWords.insert(surahWords.end(), words.begin(), words.end());
        // queryWords keeps each word once, in first-seen order, across every verse holding the
        // word.
        if (line.find("الصمد") != std::string::npos)
            for (const auto& w : words)
                if (std::find(queryWords.begin(), queryWords.end(), w) == queryWords.end())
                    queryWords.push_back(w);
    }
    const auto file = home.base() / "words.txt";
    {
        std::ofstream out(file, std::ios::binary);
        // A UTF-8 byte order mark and CRLF line ends, so the command must drop both to read the
        // words.
        out << "\xEF\xBB\xBF";
        for (const auto& w : surahWords)
            out << w << "\r\n";
    }
    // The expected lists by counting occurrences.
    std::map<std::string, int> inB, taken;
    for (const auto& w : queryWords)
        ++inB[w];
    std::vector<std::string> onlyIn1, common;
    // inB[w] is 1 for a query word and 0 otherwise; walking the surah words in order, the first
    // copy of a query word is common, and later copies, like words not in the query, are only in
    // group 1. A query word met twice gives one common entry and one only-in-1 entry.
    for (const auto& w : surahWords)
        (++taken[w] <= inB[w] ? common : onlyIn1).push_back(w);
    std::vector<std::string> onlyIn2;
    // Query words no surah word took are only in group 2.
    for (const auto& w : queryWords)
        if (taken[w] == 0)
            onlyIn2.push_back(w);

    const CliRun r = runCli({"compare", "--group1", "words:" + file.string(), "--group2",
                             "words-of:الصمد", "--rendering", "6", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto doc = nlohmann::json::parse(r.out);
    EXPECT_EQ(doc["kind"], "words");
    // Reads one result list's names and checks that its ordinals run 1, 2, 3 in row order.
    const auto names = [&](int list) {
        std::vector<std::string> out;
        int n = 0;
        for (const auto& row : doc["results"][static_cast<std::size_t>(list)]["rows"]) {
            out.push_back(row["name"]);
            EXPECT_EQ(row["ordinal"], ++n);
        }
        return out;
    };
    // results 0, 1 and 2 are only-in-1, only-in-2 and common, the order of the plain output.
    EXPECT_EQ(names(0), onlyIn1);
    EXPECT_EQ(names(1), onlyIn2);
    EXPECT_EQ(names(2), common);
    // groups[0].rows counts every word of the file, duplicates included.
    EXPECT_EQ(doc["groups"][0]["rows"], surahWords.size());
}

TEST(CompareCommand, SurahListsAndVerseRanges) {
    // Group 1 is surahs 1 to 5 and 9, six in all; group 2 is the surahs whose text holds the
    // query.
    const CliRun surahs = runCli({"compare", "--group1", "surahs:1-5,9", "--group2",
                                  "surah-query:الصمد", "--rendering", "6"});
    ASSERT_EQ(surahs.exitCode, 0) << surahs.err;
    const std::vector<std::string> lines = linesOf(surahs.out);
    // Surah 112 alone holds «الصمد»: only in group 2, nothing in common.
    const std::string name112 = mizwar::utf16ToUtf8(mizwar::CorpusTables::surahName(112));
    // lines[0] is the title with its count after a tab, lines[1] the headers, and lines[2] the
    // first row, surah 1 with its number.
    EXPECT_EQ(lines[0], "سُور خاصة بالمجموعة 1\t6 سُور");
    EXPECT_EQ(lines[1], "اسم السُورة\tرقم السورة");
    EXPECT_EQ(lines[2], mizwar::utf16ToUtf8(mizwar::CorpusTables::surahName(1)) + "\t1");
    EXPECT_NE(surahs.out.find("\n" + name112 + "\t112\n"), std::string::npos) << surahs.out;
    EXPECT_NE(surahs.out.find("السُور المشتركة\tلا يوجد أي سُورة"), std::string::npos);

    const CliRun verses =
        runCli({"compare", "--group1", "verses:1:1-1:7,2:1", "--group2", "verses:1:5-2:2"});
    ASSERT_EQ(verses.exitCode, 0) << verses.err;
    const std::vector<std::string> v = linesOf(verses.out);
    // Only in 1: 1:1 to 1:4; only in 2: 1:5 is common, 2:2 is its own; common 1:5-1:7 and 2:1.
    EXPECT_EQ(v[0], "آيات خاصة بالمجموعة 1\t4 آيات");
    // v[2] is the first row, verse 1:1: the surah as a padded number and name, then the verse
    // number as ordinal.
    EXPECT_EQ(v[2], "001-الفاتحة\t1");
    EXPECT_NE(verses.out.find("آيات خاصة بالمجموعة 2\t آية واحدة\n"), std::string::npos);
    // The row for 2:2, the one verse only in group 2.
    EXPECT_NE(verses.out.find("\n002-البقرة\t2\n"), std::string::npos);
    EXPECT_NE(verses.out.find("الآيات المشتركة\t4 آيات\n"), std::string::npos) << verses.out;
}

// Exit 1 is a refusal with the window's own sentence on stderr: verses against surahs, a query of
// five ق, a missing words file. Exit 2 is a bad command line: verse 1:9, an unknown group kind, no
// --group2; its message is not checked.
TEST(CompareCommand, RefusalsGiveTheirSentence) {
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string sentence;
    } cases[] = {
        {{"--group1", "verses:1:1", "--group2", "surahs:1"}, 1, "لا يمكن ذلك"},
        {{"--group1", "query:ققققق", "--group2", "query:الله"}, 1, "لا يمكن المقارنة"},
        {{"--group1", "verses:1:1", "--group2", "words:/no/such/file"}, 1, "هذا الملف لا وجود له"},
        {{"--group1", "verses:1:9", "--group2", "verses:1:1"}, 2, ""},
        {{"--group1", "lines:1", "--group2", "verses:1:1"}, 2, ""},
        {{"--group1", "verses:1:1"}, 2, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"compare"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        // No refusal writes anything to stdout.
        EXPECT_TRUE(r.out.empty());
        if (!c.sentence.empty()) {
            EXPECT_NE(r.err.find(c.sentence), std::string::npos) << r.err;
        }
    }
}

} // namespace
