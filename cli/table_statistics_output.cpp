/*
 * Registers --statistics, --sum, --chart and --all-rows and writes what they ask for about the
 * session's verse table. writeTableStatistics checks the option pairings and fills a
 * TableStatistics window with the table's totals. It ticks the totals named by --sum and keeps the
 * summed row. It then builds the chart through chartOf, which finds the --chart word's entry in
 * kChartItems by position. Both results go out either as one JSON object or as tab-separated text,
 * with a blank line before the chart when totals precede it.
 */
#include "table_statistics_output.h"

#include "base/utf.h"
#include "command_line.h"
#include "counting/counting_options.h"
#include "counting/number_text.h"
#include "letterbox/letter_box_chart.h"
#include "output_options.h"
#include "table/verse_table.h"
#include "tools/chart_model.h"
#include "tools/table_statistics.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

namespace mizwar::cli {
namespace {

// The words of --chart, in the order of the chart's menu items.
const char* const kChartWords[] = {"surah-number", "verse-number", "revelation-order",
                                   "verse-count",  "words",        "measure",
                                   "repetition",   "percentage",   "letter-box"};
// The words and kChartItems are matched by index, so the two arrays must keep the same order. The
// assert checks only that their lengths agree.
static_assert(std::size(kChartWords) == std::size(kChartItems));

// A label as the command line names it: without the space at its end.
std::string labelText(std::u16string_view label) {
    // Only trailing spaces are removed, so a label ending in two spaces is matched and printed
    // without them.
    while (!label.empty() && label.back() == u' ')
        label.remove_suffix(1);
    return utf16ToUtf8(label);
}

std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    // Empty pieces are kept: "a,,b" gives a, an empty piece and b, and "" gives one empty piece.
    // --sum looks each piece up like any other label.
    for (;;) {
        const std::size_t comma = text.find(',', from);
        parts.push_back(text.substr(from, comma - from));
        if (comma == std::string::npos)
            return parts;
        from = comma + 1;
    }
}

// A y value: whole numbers as integers, others with the decimals the table shows.
std::string yText(double y) {
    // Magnitudes below 9e15 lie within the range where a double holds every whole number exactly,
    // so they print as integers. For example, 12.0 prints 12 and 2.5 prints 2.50000.
    if (y == std::floor(y) && std::fabs(y) < 9e15)
        return std::to_string(static_cast<long long>(y));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.5f", y);
    return buffer;
}

Json yJson(double y) {
    // The same rule as yText, so JSON gets 12 rather than 12.0 for a whole value.
    if (y == std::floor(y) && std::fabs(y) < 9e15)
        return static_cast<long long>(y);
    return y;
}

ChartData chartOf(Session& session, const std::string& word, bool allRows, std::u16string& title) {
    std::size_t index = 0;
    // The word has passed the oneOf check on --chart, so the loop finds it before it reaches the
    // end of the array.
    while (kChartWords[index] != word)
        ++index;
    const ChartItem& item = kChartItems[index];
    const ColumnMeasureChoice measure = session.corpus().countingOptions().columnMeasure;
    const std::u16string_view measureCaption = measureCaptions(measure).longCaption;
    ChartModel chart;
    chart.setAllRows(allRows);
    // The letter-box chart takes its points from the session's letter-box lines rather than from
    // the table.
    if (item.column == chart_column::LetterBox) {
        chart.chooseLetterBox();
        title = chart.title();
        return ChartModel::letterBoxData(letterBoxChartEntries(session.letterBox().lines()));
    }
    // For the measure column the caption is the long caption of the chosen column measure, so the
    // chart names the measure that is actually counted.
    chart.chooseColumn(
        item.column,
        std::u16string(item.column == chart_column::Measure ? measureCaption : item.caption));
    // The title is read from the model after the column is chosen and the data is built.
    ChartData data = chart.tableData(session.table(), measureCaption);
    title = chart.title();
    return data;
}

} // namespace

void addTableStatisticsOptions(CLI::App& app, TableStatisticsRequest& request) {
    addFlag(app, "--statistics", request.statistics,
            "the table's totals as «إحصائيات الـجـدول» lists them: label, number, prime factors")
        ->group(kOutputGroup);
    addText(app, "--sum", request.sum,
            "with --statistics: also the row of these totals summed (labels as --statistics "
            "writes them, joined by commas)",
            "LABEL,LABEL")
        ->group(kOutputGroup);
    std::vector<std::string> words(std::begin(kChartWords), std::end(kChartWords));
    addText(app, "--chart", request.chart,
            "the chart's points (x, y, label) of a column of the table or of the letter box",
            "COLUMN")
        ->check(oneOf(words))
        ->group(kOutputGroup);
    addFlag(app, "--all-rows", request.allRows,
            "with --chart repetition: every verse (surah) of the text, 0 where the table has none")
        ->group(kOutputGroup);
}

void writeTableStatistics(CommandContext& ctx, Session& session,
                          const TableStatisticsRequest& request, bool json) {
    // The pairings are checked here rather than in the parser, so --sum or --all-rows alone is a
    // usage error.
    if (request.sum && !request.statistics)
        throw UsageError("--sum goes with --statistics");
    if (request.allRows && !request.chart)
        throw UsageError("--all-rows goes with --chart");

    TableStatistics window;
    std::optional<StatisticRow> summed;
    if (request.statistics) {
        // Code values enter the totals only while the session's code feature is on; otherwise a
        // default CodeValueOf is passed.
        const CodeValueOf code =
            session.codes().featureOn ? session.table().hooks().codeValue : CodeValueOf{};
        window.show(TableStatisticsItems(session.table(), session.corpus(), code));
        if (request.sum) {
            // Each label ticks every total whose trimmed label equals it, so a label shared by two
            // totals ticks both. A label that matches none is a usage error listing the known
            // labels.
            for (const std::string& label : splitAtCommas(*request.sum)) {
                bool found = false;
                for (std::size_t i = 0; i < window.items().size(); ++i) {
                    if (labelText(window.items()[i].label) == label) {
                        window.setChecked(i, true);
                        found = true;
                    }
                }
                if (!found) {
                    std::string known;
                    for (const StatisticItem& item : window.items())
                        known += (known.empty() ? "" : ", ") + labelText(item.label);
                    throw UsageError("--sum: «" + label + "» is no total of the table (" + known +
                                     ")");
                }
            }
            // summed stays empty when sumAndAdd returns false; JSON then writes null and text
            // leaves the row out. Otherwise the summed row is the front of the window's rows.
            if (window.sumAndAdd())
                summed = window.rows().front();
        }
    }
    std::u16string title;
    ChartData chart;
    if (request.chart)
        chart = chartOf(session, *request.chart, request.allRows, title);

    if (json) {
        Json doc = Json::object();
        if (request.statistics) {
            Json items = Json::array();
            for (const StatisticItem& item : window.items())
                items.push_back({{"label", labelText(item.label)},
                                 {"number", item.value},
                                 {"factors", utf16ToUtf8(PrimeFactorString(item.value))}});
            doc["items"] = items;
            if (request.sum)
                doc["sum"] = summed ? Json{{"label", labelText(summed->label)},
                                           {"number", *summed->value},
                                           {"factors", utf16ToUtf8(summed->factors())}}
                                    : Json(nullptr);
        }
        if (request.chart) {
            Json points = Json::array();
            for (const ChartPoint& p : chart.points)
                points.push_back({{"x", p.x}, {"y", yJson(p.y)}, {"label", utf16ToUtf8(p.label)}});
            doc["chart"] = {{"title", utf16ToUtf8(title)}, {"points", points}};
        }
        writeJson(ctx.out, doc);
        return;
    }
    if (request.statistics) {
        ctx.out << utf16ToUtf8(TableStatistics::kLabelHeader) << "\t"
                << utf16ToUtf8(TableStatistics::kNumberHeader) << "\t"
                << utf16ToUtf8(TableStatistics::kFactorsHeader) << "\n";
        for (const StatisticItem& item : window.items())
            ctx.out << labelText(item.label) << "\t" << item.value << "\t"
                    << utf16ToUtf8(PrimeFactorString(item.value)) << "\n";
        if (summed)
            ctx.out << labelText(summed->label) << "\t" << *summed->value << "\t"
                    << utf16ToUtf8(summed->factors()) << "\n";
    }
    if (request.chart) {
        // A blank line separates the chart from the totals only when both are printed.
        if (request.statistics)
            ctx.out << "\n";
        ctx.out << utf16ToUtf8(title) << "\n";
        // Each point is x as given, y through yText, and the label, separated by tabs.
        for (const ChartPoint& p : chart.points)
            ctx.out << p.x << "\t" << yText(p.y) << "\t" << utf16ToUtf8(p.label) << "\n";
    }
}

} // namespace mizwar::cli
