// mizwar-cli repeats against the searches of the menu «إحصاء الآيات» run here on a session of the
// test's own.

#include "cli/cli_runner.h"
#include "corpus/corpus_store.h"
#include "counting/number_text.h"
#include "search/alike_verses.h"
#include "session/session.h"
#include "support/corpus_scans.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::linesOf;
using mizwar::test::runCli;

// The VerseNo (SurahNo) and count of each row line.
std::vector<std::pair<long long, long long>> printedRows(const std::string& out) {
    std::vector<std::pair<long long, long long>> rows;
    for (const std::string& line : linesOf(out)) {
        const std::vector<std::string> f = mizwar::test::fieldsOf(line);
        if (f.size() >= 3 && f[0] != "total")
            rows.emplace_back(std::stoll(f[0]), std::stoll(f[2]));
    }
    return rows;
}

TEST(RepeatsCommand, GivesTheRowsOfTheMenusSearches) {
    using mizwar::RepeatKind;
    using mizwar::SingularKey;
    struct Case {
        std::vector<std::string> args;
        std::function<void(mizwar::SearchContext)> run;
        int column;
    };
    const Case cases[] = {
        {{"--groups"},
         [](mizwar::SearchContext s) { mizwar::RepeatedVerses(s, RepeatKind::Groups, false); },
         mizwar::col::Repetition},
        {{"--distinct"},
         [](mizwar::SearchContext s) { mizwar::RepeatedVerses(s, RepeatKind::Distinct, false); },
         mizwar::col::Spare},
        {{"--singular", "last-letter"},
         [](mizwar::SearchContext s) { mizwar::SingularRows(s, SingularKey::LastLetter, false); },
         mizwar::col::Repetition},
        {{"--no-repeated", "words"},
         [](mizwar::SearchContext s) { mizwar::RowsWithoutRepeats(s, true, false); },
         mizwar::col::Repetition},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"repeats", "--rendering", "6"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = runCli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        mizwar::ScriptedPrompts prompts;
        mizwar::Session session(
            mizwar::Settings{}, prompts,
            mizwar::testing::corpusIn(mizwar::TextRendering::StandardWithoutMarks));
        c.run(session.searchContext());
        std::vector<std::pair<long long, long long>> want;
        for (const mizwar::ResultRow& row : session.table().rows())
            want.emplace_back(mizwar::DigitsToInt(row[mizwar::col::VerseNo]),
                              mizwar::DigitsToInt(row[c.column]));
        EXPECT_FALSE(want.empty()) << c.args[0];
        EXPECT_EQ(printedRows(r.out), want) << c.args[0];
    }
}

TEST(RepeatsCommand, TheVerseShownAndTheRowsOfAQuery) {
    // 55:13 among the verses of «تكذبان»: the 31 verses of its text, each with its count.
    const CliRun same =
        runCli({"repeats", "--identical", "55:13", "--query", "تكذبان", "--rendering", "6"});
    ASSERT_EQ(same.exitCode, 0) << same.err;
    const auto rows = printedRows(same.out);
    ASSERT_EQ(rows.size(), 31u);
    for (const auto& [v, count] : rows)
        EXPECT_EQ(count, 1) << v;
    // A verse the query's rows do not hold.
    const CliRun absent =
        runCli({"repeats", "--identical", "1:1", "--query", "تكذبان", "--rendering", "6"});
    EXPECT_EQ(absent.exitCode, 1);
    EXPECT_NE(absent.err.find("لا وجود لهذه الآية في الجدول"), std::string::npos) << absent.err;
    // «الم» as a whole word, then its texts once each: 2:1 with its 6 verses.
    const CliRun distinct =
        runCli({"repeats", "--distinct", "--query", "الم", "--mode", "3", "--rendering", "6"});
    ASSERT_EQ(distinct.exitCode, 0) << distinct.err;
    EXPECT_EQ(printedRows(distinct.out), (std::vector<std::pair<long long, long long>>{{8, 6}}));
}

TEST(RepeatsCommand, WrongCommandLines) {
    EXPECT_EQ(runCli({"repeats"}).exitCode, 2);
    EXPECT_EQ(runCli({"repeats", "--groups", "--distinct"}).exitCode, 2);
    EXPECT_EQ(runCli({"repeats", "--groups", "--surahs"}).exitCode, 2);
    EXPECT_EQ(runCli({"repeats", "--identical", "1:8"}).exitCode, 2);
    EXPECT_EQ(runCli({"repeats", "--singular", "colour"}).exitCode, 2);
}

} // namespace
