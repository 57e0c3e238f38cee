// mizwar-cli table --statistics and --chart: the totals, the summed row and the chart's points
// are those of the statistics window and the chart over the same table.

#include "base/utf.h"
#include "cli/cli_runner.h"
#include "counting/number_text.h"
#include "letterbox/letter_box_chart.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"
#include "tools/chart_model.h"
#include "tools/table_statistics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using mizwar::test::CliRun;
using mizwar::test::fieldsOf;
using mizwar::test::linesOf;
using mizwar::test::runCli;

namespace {

// Converts engine UTF-16 labels and factor strings to UTF-8 for the JSON checks.
std::string u8(const std::u16string& s) {
    return mizwar::utf16ToUtf8(s);
}

// Removes trailing spaces only. Engine labels may end in spaces, while the CLI's labels are
// compared without them.
std::string trimmed(std::u16string label) {
    while (!label.empty() && label.back() == u' ')
        label.pop_back();
    return u8(label);
}

class TableStatisticsCommand : public ::testing::Test {
protected:
    // Each test starts from the full verse table.
    TableStatisticsCommand() : session_(mizwar::Settings{}, prompts_) {
        session_.table().ShowAllVerses();
    }
    static nlohmann::json run(const std::vector<std::string>& args) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return nlohmann::json::parse(r.out);
    }

    mizwar::ScriptedPrompts prompts_;
    mizwar::Session session_;
};

TEST_F(TableStatisticsCommand, TheTotalsAndTheSumAreTheWindowsRows) {
    // The search narrows the table before the statistics window reads its totals.
    mizwar::RunSearch(session_, u"الله", false, 0, 0, 0);
    mizwar::TableStatistics window;
    // The empty braces pass a default value for the third argument of TableStatisticsItems.
    window.show(mizwar::TableStatisticsItems(session_.table(), session_.corpus(), {}));
    window.setChecked(5, true); // «الكلمات »
    window.setChecked(6, true); // «الحروف »
    // sumAndAdd puts the summed row into rows(), and it is read below with front().
    ASSERT_TRUE(window.sumAndAdd());

    // --sum takes a comma-separated list of item labels and is compared with the two items checked
    // above.
    const nlohmann::json cli =
        run({"table", "--query", "الله", "--statistics", "--sum", "الكلمات,الحروف", "--json"});
    ASSERT_EQ(cli["items"].size(), window.items().size());
    for (std::size_t i = 0; i < window.items().size(); ++i) {
        const mizwar::StatisticItem& item = window.items()[i];
        EXPECT_EQ(cli["items"][i]["label"], trimmed(item.label));
        // The number is compared as a JSON number, and the factors are compared with
        // PrimeFactorString of the same value.
        EXPECT_EQ(cli["items"][i]["number"], item.value);
        EXPECT_EQ(cli["items"][i]["factors"], u8(mizwar::PrimeFactorString(item.value)));
    }
    // The summed row is the first row, as placed by sumAndAdd.
    const mizwar::StatisticRow& sum = window.rows().front();
    EXPECT_EQ(cli["sum"]["label"], trimmed(sum.label));
    EXPECT_EQ(cli["sum"]["number"], *sum.value);
    EXPECT_EQ(cli["sum"]["factors"], u8(sum.factors()));

    // The same as lines: the header, the totals, the sum.
    const CliRun lines =
        runCli({"table", "--query", "الله", "--statistics", "--sum", "الكلمات,الحروف"});
    ASSERT_EQ(lines.exitCode, 0) << lines.err;
    const auto shown = linesOf(lines.out);
    // The text form has one header line, one line per item and the sum line.
    ASSERT_EQ(shown.size(), window.items().size() + 2);
    EXPECT_EQ(shown[0], "الإحصائيات\tالنتائج\tالتحليل");
    // The sum line has three tab-separated fields: label, number and factors.
    EXPECT_EQ(fieldsOf(shown.back()),
              (std::vector<std::string>{trimmed(sum.label), u8(sum.number()), u8(sum.factors())}));
}

TEST_F(TableStatisticsCommand, TheChartsPointsAreTheChartModels) {
    // The letter box is built from the session after this row is shown; the CLI shows surah 1 for
    // the same chart.
    session_.table().ShowRow(1);
    // The chart entries are derived from the letter box's lines and then turned into points by
    // ChartModel.
    const auto entries = mizwar::letterBoxChartEntries(session_.letterBox().lines());
    const mizwar::ChartData box = mizwar::ChartModel::letterBoxData(entries);
    const nlohmann::json letters =
        run({"table", "--show", "surahs:1", "--chart", "letter-box", "--json"});
    EXPECT_EQ(letters["chart"]["title"], "مربع الحروف");
    // Points are compared one by one on x, y and label.
    ASSERT_EQ(letters["chart"]["points"].size(), box.points.size());
    for (std::size_t i = 0; i < box.points.size(); ++i) {
        EXPECT_EQ(letters["chart"]["points"][i]["x"], box.points[i].x);
        EXPECT_EQ(letters["chart"]["points"][i]["y"], box.points[i].y);
        EXPECT_EQ(letters["chart"]["points"][i]["label"], u8(box.points[i].label));
    }

    // The table is narrowed by the search again before the repetition chart is built.
    mizwar::RunSearch(session_, u"الله", false, 0, 0, 0);
    mizwar::ChartModel chart;
    chart.setAllRows(true);
    chart.chooseColumn(mizwar::chart_column::Repetition, u"التكرار");
    // The empty title string does not affect the points compared below.
    const mizwar::ChartData all = chart.tableData(session_.table(), u"");
    const nlohmann::json cli =
        run({"table", "--query", "الله", "--chart", "repetition", "--all-rows", "--json"});
    ASSERT_EQ(cli["chart"]["points"].size(), all.points.size());
    // With every row included, there are 6236 points.
    EXPECT_EQ(all.points.size(), 6236u);
    for (std::size_t i = 0; i < all.points.size(); ++i)
        ASSERT_EQ(cli["chart"]["points"][i]["y"], all.points[i].y) << i;
}

// The combinations are --sum without --statistics, an unknown sum label, --all-rows without
// --chart, an unknown chart, and --format report with --statistics.
TEST_F(TableStatisticsCommand, WrongCombinationsAreUsageErrors) {
    const std::vector<std::vector<std::string>> wrong = {
        {"table", "--query", "الله", "--sum", "الكلمات,الحروف"},
        {"table", "--query", "الله", "--statistics", "--sum", "الكلمات,غير"},
        {"table", "--query", "الله", "--all-rows"},
        {"table", "--query", "الله", "--chart", "nothing"},
        {"table", "--query", "الله", "--statistics", "--format", "report"},
    };
    for (const auto& args : wrong) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, 2) << args.back();
        // Each must be refused for its own reason, not with the generic message for a run that has
        // no step.
        EXPECT_EQ(r.err.find("at least one step"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << args.back();
    }
}

} // namespace
