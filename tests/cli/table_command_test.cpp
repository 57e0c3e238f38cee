// mizwar-cli table, group with the table's steps and sort --distinctive, against the choosers'
// engine models run here and against figures of the bounds tables.

#include "base/utf.h"
#include "cli/cli_runner.h"
#include "corpus/corpus_tables.h"
#include "session/session.h"
#include "sorting/distinctive_words.h"
#include "support/scripted_prompts.h"
#include "table/table_report.h"
#include "table/unit_chooser.h"
#include "table/verse_chooser.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::linesOf;
using mizwar::test::runCli;

// Engine strings are UTF-16; the CLI's JSON is compared in UTF-8.
std::string u8(const std::u16string& s) {
    return mizwar::utf16ToUtf8(s);
}

// The table's report as the JSON document of the command writes it.
nlohmann::json reportJson(const mizwar::VerseTable& table) {
    // Rebuilds from the engine table the same document the table command writes: header and rows
    // come from MakeTableReport, and info from rowInfoLine. This lets expectSame compare field by
    // field.
    const mizwar::TableReport report = mizwar::MakeTableReport(table);
    nlohmann::json header = nlohmann::json::array();
    for (const auto& h : report.header)
        header.push_back(u8(h));
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& fields : report.rows) {
        nlohmann::json row = nlohmann::json::array();
        for (const auto& f : fields)
            row.push_back(u8(f));
        rows.push_back(row);
    }
    // The keys must match those that expectSame reads.
    return {{"info", u8(table.rowInfoLine())}, {"header", header}, {"rows", rows}};
}

class TableCommand : public ::testing::Test {
protected:
    // prompts_, session_ and units_ are constructed in declaration order, so session_ exists
    // before units_ is given its corpus, table and page-numbering setting.
    TableCommand()
        : session_(mizwar::Settings{}, prompts_),
          units_(session_.corpus(), session_.table(), prompts_,
                 session_.settings().modernPageNumbering) {
        // Every engine comparison starts from the full verse table.
        session_.table().ShowAllVerses();
    }
    // Replays one chooser action on the shared table. The selection is cleared first so that
    // choices from an earlier call do not carry over.
    void choose(mizwar::TextUnit kind, const std::vector<int>& numbers, mizwar::ChooserAction a) {
        units_.Open(kind);
        units_.setSelection({});
        // The numbers are 1-based, as on the command line; the chooser indexes from 0.
        for (int n : numbers)
            units_.setSelected(n - 1, true);
        // ASSERT in a void helper only returns from the helper, so the calling test continues
        // after a failure.
        ASSERT_TRUE(units_.Apply(a));
    }
    // The exit code is checked without stopping the test. If the run fails, its output is not JSON
    // and parse throws, which fails the test.
    static nlohmann::json run(const std::vector<std::string>& args) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return nlohmann::json::parse(r.out);
    }
    // Only info, header and rows are compared; other keys of the CLI document are ignored.
    static void expectSame(const nlohmann::json& cli, const nlohmann::json& window) {
        EXPECT_EQ(cli["info"], window["info"]);
        EXPECT_EQ(cli["header"], window["header"]);
        EXPECT_EQ(cli["rows"], window["rows"]);
    }

    // The declaration order of these members is the construction order that the constructor
    // depends on.
    mizwar::ScriptedPrompts prompts_;
    mizwar::Session session_;
    mizwar::UnitChooser units_;
};

TEST_F(TableCommand, StepsRunInOrderAsTheChoosersDo) {
    // Parts 1 and 30 give 712 rows.
    choose(mizwar::TextUnit::Parts, {1, 30}, mizwar::ChooserAction::Show);
    ASSERT_EQ(session_.table().rowCount(), 712);
    const nlohmann::json shown = run({"table", "--show", "parts:1,30", "--json"});
    expectSame(shown, reportJson(session_.table()));
    ASSERT_EQ(shown["rows"].size(), 712u);
    // The first field of the 149th row reads "149", so that column counts rows from 1 through both
    // parts without restarting.
    EXPECT_EQ(shown["rows"][148][0], "149");

    // The steps build on the table left by the Show above, and the CLI gets its flags in the same
    // order, because the result depends on the order.
    choose(mizwar::TextUnit::Surahs, {1}, mizwar::ChooserAction::Exclude);
    choose(mizwar::TextUnit::Pages, {604}, mizwar::ChooserAction::Isolate);
    expectSame(run({"table", "--show", "parts:1,30", "--exclude", "surahs:1", "--isolate",
                    "pages:604", "--json"}),
               reportJson(session_.table()));
}

TEST_F(TableCommand, SurahsAddedBeforeTheOthers) {
    // --surahs switches the CLI to the surah table, which ShowAllSurahs does on the engine.
    session_.table().ShowAllSurahs();
    choose(mizwar::TextUnit::Surahs, {2, 5}, mizwar::ChooserAction::Show);
    // Surah 2 is chosen both in Show and in Add, yet the table ends with three rows. The added
    // surahs come first, in the order 2, 9, 5, even though the CLI lists "5,2".
    choose(mizwar::TextUnit::Surahs, {2, 9}, mizwar::ChooserAction::Add);
    const nlohmann::json cli =
        run({"table", "--surahs", "--show", "surahs:5,2", "--add", "surahs:2,9", "--json"});
    expectSame(cli, reportJson(session_.table()));
    ASSERT_EQ(cli["rows"].size(), 3u);
    // The SurahNo field: 2, 9, 5.
    EXPECT_EQ(cli["rows"][0][2], "2");
    EXPECT_EQ(cli["rows"][1][2], "9");
    EXPECT_EQ(cli["rows"][2][2], "5");
}

TEST_F(TableCommand, LastVersesAndMenuWords) {
    // The verse chooser works on the same session table and prompts as the fixture's unit chooser.
    mizwar::VerseChooser verses(session_.corpus(), session_.table(), prompts_);
    verses.ChooseLastVerses();
    ASSERT_TRUE(verses.Apply(mizwar::ChooserAction::Show));
    const nlohmann::json cli = run({"table", "--show", "last-verses", "--json"});
    expectSame(cli, reportJson(session_.table()));
    // One row per surah is expected; the second row's surah field and verse field are checked.
    ASSERT_EQ(cli["rows"].size(), 114u);
    EXPECT_EQ(cli["rows"][1][1], "002-البقرة");
    EXPECT_EQ(cli["rows"][1][2], "286");

    // The table keeps state within the test, so it is reset before the second scenario.
    session_.table().ShowAllVerses();
    units_.Open(mizwar::TextUnit::Surahs);
    // The CLI words "fawatih" and "primes" stand for these two chooser selections, applied as Show
    // and then Isolate.
    units_.SelectOpeningLetters();
    ASSERT_TRUE(units_.Apply(mizwar::ChooserAction::Show));
    units_.SelectPrimes();
    ASSERT_TRUE(units_.Apply(mizwar::ChooserAction::Isolate));
    expectSame(run({"table", "--show", "fawatih", "--isolate", "primes", "--json"}),
               reportJson(session_.table()));
}

TEST_F(TableCommand, PagesInTheOlderNumbering) {
    // This run is checked only on its own output, against the corpus tables, not against the
    // engine table.
    const CliRun r = runCli({"table", "--old-pages", "--show", "pages:121"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = linesOf(r.out);
    // Two leading lines come before the six verse rows.
    ASSERT_EQ(lines.size(), 2u + 6u);
    // Verses 746 to 751: 5:... as the surah table gives them.
    for (int v = 746; v <= 751; ++v) {
        // VerseInSurah turns the running verse number into its number within the surah; it must
        // appear as a tab-bounded field of the matching row.
        const std::string verse = std::to_string(mizwar::CorpusTables::VerseInSurah(v));
        EXPECT_NE(lines[static_cast<std::size_t>(v - 746 + 2)].find("\t" + verse + "\t"),
                  std::string::npos);
    }
}

TEST_F(TableCommand, RefusalsGiveTheirSentence) {
    // Exit 1 is a refusal of chosen values, with a sentence. Exit 2 is a usage error, where only
    // the code is checked; this includes a bare "table" with no step.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string sentence;
    } cases[] = {
        {{"--show", "surahs:2", "--isolate", "surahs:1"}, 1, "ما اخترته غير موجود في جدول الآيات"},
        {{"--show", "verses:2:5", "--exclude", "verses:3:1"},
         1,
         "الآيات التي اخترتها لا وجود لها في جدول الآيات"},
        {{"--show", "multiples:0"}, 1, "أدخل عددا طبيعيا أكبر من الصفر"},
        {{"--show", "surahs:115"}, 2, ""},
        {{"--show", "lines:3"}, 2, ""},
        {{"--surahs", "--show", "parts:1"}, 2, ""},
        {{}, 2, ""},
    };
    // "table" is put in front of each case's arguments.
    for (const auto& c : cases) {
        std::vector<std::string> args{"table"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_TRUE(r.out.empty());
        // An empty sentence means stderr is not searched.
        if (!c.sentence.empty()) {
            EXPECT_NE(r.err.find(c.sentence), std::string::npos) << r.err;
        }
    }
}

TEST_F(TableCommand, GroupTakesTheSameSteps) {
    // group takes the same --show and --exclude steps as table before grouping by part.
    const CliRun r =
        runCli({"group", "--by", "part", "--show", "parts:1,30", "--exclude", "surahs:2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = linesOf(r.out);
    // Part 1 keeps the seven verses of al-Fatiha, part 30 its 564 verses.
    ASSERT_EQ(lines.size(), 2u + 2u);
    // The verse count appears as a tab-bounded field in each part's line.
    EXPECT_NE(lines[2].find("\t7\t"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("\t564\t"), std::string::npos) << lines[3];
}

TEST_F(TableCommand, SortDistinctiveGivesTheWindowsTable) {
    // Modes 1 and 3 are run on the engine and on the CLI, and their rows are compared by element.
    for (const int mode : {1, 3}) {
        mizwar::DistinctiveWordsChooser chooser;
        // The chooser indexes surahs from 0, and the CLI's "--distinctive 1" names the same first
        // surah.
        chooser.SelectSurah(0);
        chooser.mode = mode;
        // Run writes its result into session_.sorting(), which the checks below read.
        ASSERT_TRUE(chooser.Run(session_.sortingContext()));
        const CliRun r = runCli(
            {"sort", "--distinctive", "1", "--distinctive-mode", std::to_string(mode), "--json"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const nlohmann::json doc = nlohmann::json::parse(r.out);
        EXPECT_EQ(doc["title"], u8(session_.sorting().caption));
        const auto& rows = session_.sorting().table.rows;
        ASSERT_EQ(doc["rows"].size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(doc["rows"][i]["element"], u8(rows[i].element));
        // Only mode 1 is run without --distinctive-mode, because it is the default.
        if (mode == 1) {
            // Mode 1 is the default; the text form starts with the window's bar.
            const CliRun plain = runCli({"sort", "--distinctive", "1"});
            ASSERT_EQ(plain.exitCode, 0) << plain.err;
            EXPECT_EQ(linesOf(plain.out).front(), u8(session_.sorting().table.infoBar));
        }
    }
}

} // namespace
