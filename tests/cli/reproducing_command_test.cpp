// The command behind a table: a session of the program searches with an option, searches in its
// table, sorts by a column and selects rows; the command it gives, run by mizwar-cli, prints the
// same rows and, with --format report, the report the window copies below its header line.

#include "base/utf.h"
#include "cli/cli_runner.h"
#include "output/reproducing_command.h"
#include "output/table_report_text.h"
#include "session/recorded_commands.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/table_report.h"
#include "table/unit_chooser.h"
#include "table/verse_chooser.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace mizwar;
using mizwar::test::runCli;

std::string u8(const std::u16string& s) {
    return utf16ToUtf8(s);
}

class ReproducingCommandTest : public ::testing::Test {
protected:
    ReproducingCommandTest() : session(Settings{}, prompts) {
        RecordedShowAll(session, recipe, TableMode::Verses);
    }
    void search(const std::u16string& query, bool inTable) {
        session.searchState().searchBoxText = query;
        ASSERT_TRUE(RecordedSearchButton(session, recipe, inTable).text.searched);
    }
    CommandOrReason command(std::u16string_view format, std::optional<RowSpan> rows = {}) {
        return ReproducingCommand(recipe, session.table(), session.corpus().options(),
                                  session.corpus().countingOptions(), format, rows);
    }
    // mizwar-cli runs the command and prints the rows the window shows.
    void expectWindowRows(const CommandOrReason& c) {
        ASSERT_TRUE(c.has()) << u8(c.reason);
        const auto run = runCli(cliArguments(c));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto lines = mizwar::test::linesOf(run.out);
        const TableReport report = MakeTableReport(session.table());
        ASSERT_EQ(lines.size(), report.rows.size() + 2) << u8(c.text());
        for (std::size_t i = 0; i < report.rows.size(); ++i) {
            std::u16string line;
            for (const auto& f : report.rows[i])
                line += (line.empty() ? u"" : u"\t") + f;
            EXPECT_EQ(lines[i + 2], u8(line)) << i;
        }
    }
    // The command's arguments after "mizwar-cli", as runCli takes them.
    static std::vector<std::string> cliArguments(const CommandOrReason& c) {
        std::vector<std::string> args;
        for (std::size_t i = 1; i < c.arguments.size(); ++i)
            args.push_back(u8(c.arguments[i]));
        return args;
    }

    ScriptedPrompts prompts;
    Session session;
    TableRecipe recipe;
};

TEST_F(ReproducingCommandTest, TheCommandGivesTheWindowsRowsAndReport) {
    session.searchOptions().clickIndependence(3); // whole words
    search(u"قال", false);
    search(u"موسى", true);
    RecordedHeaderClick(session, recipe, col::Words, false);
    const VerseTable& table = session.table();
    ASSERT_GT(table.rowCount(), 10);
    session.table().setSelection(3, 9);

    expectWindowRows(command(u"tsv"));

    const RowSpan selected = selectedRowsOf(table);
    const CommandOrReason withReport = command(u"report", selected);
    ASSERT_TRUE(withReport.has());
    const auto reportRun = runCli(cliArguments(withReport));
    ASSERT_EQ(reportRun.exitCode, 0) << reportRun.err;
    const std::u16string copied = withCommandLine(
        withReport, CopyTableReport(table, selected, false, session.searchState().lastSearchText,
                                    session.corpus().countingOptions()));
    EXPECT_EQ(u8(u"# " + withReport.text() + u"\r\n") + reportRun.out, u8(copied));
}

// The choosers' OK, however their units were picked, is a step of the command.
TEST_F(ReproducingCommandTest, TheChoosersAreStepsOfTheCommand) {
    search(u"الله", false);
    UnitChooser units(session.corpus(), session.table(), prompts,
                      session.settings().modernPageNumbering);
    units.Open(TextUnit::Surahs);
    units.SelectRevelation(RevelationChoice::Meccan);
    units.setAction(ChooserAction::Exclude);
    ASSERT_TRUE(RecordedUnitChoice(session, recipe, units));
    units.Open(TextUnit::Pages);
    units.setModernPages(false);
    for (int page : {10, 11, 12, 40})
        units.setSelected(page - 1, true);
    units.setAction(ChooserAction::Exclude);
    ASSERT_TRUE(RecordedUnitChoice(session, recipe, units));
    VerseChooser verses(session.corpus(), session.table(), prompts);
    verses.ChooseVerse(262);             // 2:255
    for (VerseNo v = 294; v <= 298; ++v) // 3:1-3:5
        verses.ChooseVerse(v);
    verses.setAction(ChooserAction::Add);
    ASSERT_TRUE(RecordedVerseChoice(session, recipe, verses));
    const CommandOrReason c = command(u"tsv");
    EXPECT_NE(c.text().find(u"'--old-pages'"), std::u16string::npos) << u8(c.text());
    EXPECT_NE(c.text().find(u"'--add' 'verses:2:255,3:1-3:5'"), std::u16string::npos);
    expectWindowRows(c);

    // «عرض» replaces the rows: the searches before it are no part of the command.
    units.Open(TextUnit::Surahs);
    units.setSelection({});
    units.SelectPrimes();
    units.setAction(ChooserAction::Show);
    ASSERT_TRUE(RecordedUnitChoice(session, recipe, units));
    const CommandOrReason shown = command(u"tsv");
    EXPECT_EQ(shown.text().find(u"--query"), std::u16string::npos) << u8(shown.text());
    expectWindowRows(shown);
}

TEST_F(ReproducingCommandTest, TheTextFormRunsInAShell) {
    search(u"قال ؟", false);
    search(u"-'", true);
    const CommandOrReason c = command(u"report");
    ASSERT_TRUE(c.has()) << u8(c.reason);
    Arguments args = c.arguments;
    args[0] = utf8ToUtf16(MIZWAR_CLI);
    const std::string shell =
        "sh -c " + mizwar::test::shellQuoted(u8(shellCommandText(args))) + " > shell-out.txt";
    ASSERT_EQ(std::system(shell.c_str()), 0);
    const auto direct = runCli(cliArguments(c));
    ASSERT_EQ(direct.exitCode, 0) << direct.err;
    EXPECT_EQ(mizwar::test::slurpFile("shell-out.txt"), direct.out);
    std::remove("shell-out.txt");
}

TEST_F(ReproducingCommandTest, AStepWithoutACommandGivesNone) {
    search(u"الله", false);
    ASSERT_TRUE(command(u"").has());
    // Rows kept by a command the recipe does not follow.
    session.table().keepRows(5, false);
    CommandOrReason c = command(u"");
    EXPECT_FALSE(c.has());
    EXPECT_TRUE(c.arguments.empty());
    EXPECT_TRUE(c.text().empty());
    // Two searches under different options: the command line has one set for all.
    RecordedShowAll(session, recipe, TableMode::Verses);
    search(u"الله", false);
    session.searchOptions().click(OptionControl::Exact, true);
    search(u"الرحمن", true);
    c = command(u"");
    EXPECT_FALSE(c.has());
    EXPECT_NE(c.reason.find(u"بخيارات بحث مختلفة"), std::u16string::npos);
    // The start alone is every verse shown again.
    RecordedShowAll(session, recipe, TableMode::Surahs);
    c = command(u"");
    ASSERT_TRUE(c.has());
    const auto run = runCli(cliArguments(c));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(mizwar::test::linesOf(run.out).size(), 114u + 2);
}

} // namespace
