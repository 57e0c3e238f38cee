// The row operations of the verse table's menu as steps of mizwar-cli table, against the same
// commands run here on the engine's table.

#include "base/utf.h"
#include "cli/cli_runner.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/row_operations.h"
#include "table/table_report.h"
#include "table/unit_chooser.h"
#include "table/verse_table.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::runCli;
using namespace mizwar;

// Converts engine UTF-16 text for comparison with the CLI's UTF-8 JSON.
std::string u8(const std::u16string& s) {
    return utf16ToUtf8(s);
}

// Unlike the table-command tests, this document has no header, and only info and rows are
// compared.
nlohmann::json reportJson(const VerseTable& table) {
    const TableReport report = MakeTableReport(table);
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& fields : report.rows) {
        nlohmann::json row = nlohmann::json::array();
        for (const auto& f : fields)
            row.push_back(u8(f));
        rows.push_back(row);
    }
    return {{"info", u8(table.rowInfoLine())}, {"rows", rows}};
}

// Only the kind and the field are set; the other members of RowFilter keep their defaults.
RowFilter primeOf(FilterField field) {
    RowFilter f;
    f.kind = NumberFilterKind::Prime;
    f.field = field;
    return f;
}

class TableRowSteps : public ::testing::Test {
public:
    // Each test starts from the full verse table.
    TableRowSteps() : session_(Settings{}, prompts_) { table().ShowAllVerses(); }
    VerseTable& table() { return session_.table(); }
    // A new RowOperations is made on each call, but it always gets the fixture's memory_. A save
    // done through one call is therefore seen by later calls in the same test.
    RowOperations ops() { return {table(), session_.corpus(), memory_}; }
    void searchAllah() {
        // The table is reset before the search, so every case in the loop starts from the same
        // search result.
        table().ShowAllVerses();
        RunSearch(session_, u"الله", false, 0, 0, 0);
    }
    // A fresh chooser is made for each call, so earlier selections do not carry over.
    void showSurahs(const std::vector<int>& surahs) {
        UnitChooser units(session_.corpus(), table(), prompts_,
                          session_.settings().modernPageNumbering);
        units.Open(TextUnit::Surahs);
        // Surah numbers are 1-based; the chooser indexes from 0.
        for (int s : surahs)
            units.setSelected(s - 1, true);
        ASSERT_TRUE(units.Apply(ChooserAction::Show));
    }
    // Each case lists only its steps; "table" and "--json" are added here.
    static nlohmann::json run(std::vector<std::string> args) {
        args.insert(args.begin(), "table");
        args.push_back("--json");
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return nlohmann::json::parse(r.out);
    }
    void expectSame(const std::vector<std::string>& args) {
        const nlohmann::json cli = run(args);
        const nlohmann::json window = reportJson(table());
        // The last argument labels which case failed.
        EXPECT_EQ(cli["info"], window["info"]) << args.back();
        EXPECT_EQ(cli["rows"], window["rows"]) << args.back();
        // The CLI's mode key must agree with the engine table's mode after the same steps.
        EXPECT_EQ(cli["mode"], table().mode() == TableMode::Verses ? "verses" : "surahs");
    }

    ScriptedPrompts prompts_;
    Session session_;
    TemporaryMemory memory_;
};

// Each case pairs a CLI step list with a lambda that applies the same operation to the engine
// table after a fresh search.
TEST_F(TableRowSteps, EachStepGivesTheWindowsRows) {
    const struct {
        std::vector<std::string> args;
        std::function<void(TableRowSteps&)> window;
    } cases[] = {
        {{"--query", "الله", "--complement"}, [](TableRowSteps& t) { t.ops().ShowComplement(); }},
        {{"--query", "الله", "--surahs-of-rows"},
         [](TableRowSteps& t) { t.ops().ShowSurahsOfRows(); }},
        {{"--query", "الله", "--absent-surahs"},
         [](TableRowSteps& t) { t.ops().ShowAbsentSurahVerses(); }},
        {{"--query", "الله", "--whole-surahs"},
         [](TableRowSteps& t) { t.ops().ShowSurahVerses(false); }},
        {{"--query", "الله", "--whole-surahs", "40-45"},
         [](TableRowSteps& t) {
             // A selection range stands in for the range argument that follows the flag on the
             // command line.
             t.table().setSelection(40, 45);
             t.ops().ShowSurahVerses(true);
         }},
        {{"--query", "الله", "--previous"}, [](TableRowSteps& t) { t.ops().ShowNeighbours(true); }},
        {{"--query", "الله", "--following"},
         [](TableRowSteps& t) { t.ops().ShowNeighbours(false); }},
        {{"--query", "الله", "--remove", "5-7"},
         [](TableRowSteps& t) {
             t.table().setSelection(5, 7);
             t.ops().RemoveRows(true);
         }},
        {{"--query", "الله", "--keep", "5-7"},
         [](TableRowSteps& t) {
             t.table().setSelection(5, 7);
             t.ops().RemoveRows(false);
         }},
        {{"--query", "الله", "--filter", "range:repetition:7:3"},
         [](TableRowSteps& t) {
             std::u16string refusal;
             // The bounds are passed in the CLI's order, 7 then 3; refusal is an out-parameter.
             t.ops().ApplyFilter(*MakeRowFilter(NumberFilterKind::Range, FilterField::Repetition,
                                                u"7", u"3", refusal),
                                 refusal);
         }},
        {{"--query", "الله", "--filter", "prime:verse"},
         [](TableRowSteps& t) {
             std::u16string refusal;
             t.ops().ApplyFilter(primeOf(FilterField::Verse), refusal);
         }},
    };
    // searchAllah resets the table before each case, so no case depends on the previous one.
    for (const auto& c : cases) {
        searchAllah();
        c.window(*this);
        expectSame(c.args);
    }
}

TEST_F(TableRowSteps, TheMemoryLastsTheRun) {
    // The CLI runs carry their own save step in their arguments, because the memory lasts only one
    // run.
    showSurahs({3});
    ops().MemorySave();
    showSurahs({2});
    ops().MemoryAddToTable();
    expectSame({"--show", "surahs:3", "--memory", "save", "--show", "surahs:2", "--memory", "add"});
    // After clearing, showing the memory leaves the table empty, and the CLI must give the same
    // empty result.
    ops().MemoryClear();
    ops().MemoryShow();
    EXPECT_TRUE(table().isEmpty());
    expectSame({"--show", "surahs:3", "--memory", "save", "--memory", "clear", "--memory", "show"});
}

TEST_F(TableRowSteps, SurahTablesAndFilters) {
    // On the surah table, a prime filter on the revelation field is followed by expanding the rows
    // into whole-surah verses.
    table().ShowAllSurahs();
    std::u16string refusal;
    ops().ApplyFilter(primeOf(FilterField::Revelation), refusal);
    ops().ShowSurahVerses(false);
    expectSame({"--surahs", "--filter", "prime:revelation", "--whole-surahs"});
}

// These run on the default table with no search. Exit 1 is a refused value with its sentence; exit
// 2 is a filter kind, field, arity, range, mode or memory verb that does not combine.
TEST_F(TableRowSteps, RefusalsGiveTheirSentence) {
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string sentence;
    } cases[] = {
        {{"--filter", "range:words:3:0"}, 1, "أدخل عددا طبيعيا أكبر من الصفر"},
        {{"--filter", "range:words:x:3"}, 1, "ما كتبته غير صحيح"},
        {{"--filter", "divisible:words:00"}, 1, "ما كتبته غير صحيح"},
        {{"--filter", "divisible:percentage:2"}, 2, ""},
        {{"--filter", "range:revelation:1:3"}, 2, ""},
        {{"--filter", "prime:repetition"}, 2, ""},
        {{"--filter", "prime:words:3"}, 2, ""},
        {{"--remove", "6000-7000"}, 2, ""},
        {{"--surahs", "--absent-surahs"}, 2, ""},
        {{"--memory", "keep"}, 2, ""},
    };
    // "table" is put in front of each case's arguments.
    for (const auto& c : cases) {
        std::vector<std::string> args{"table"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = runCli(args);
        // The first argument names the failing case.
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.front() << " " << r.err;
        EXPECT_TRUE(r.out.empty());
        if (!c.sentence.empty()) {
            EXPECT_NE(r.err.find(c.sentence), std::string::npos) << r.err;
        }
    }
}

} // namespace
