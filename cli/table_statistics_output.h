#pragma once

// What `table` writes for --statistics and --chart: the totals of «إحصائيات الـجـدول» with their
// factors, the summed row of chosen totals, and the chart's points.

#include "command.h"
#include "session/session.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

namespace mizwar::cli {

struct TableStatisticsRequest {
    bool statistics = false;
    std::optional<std::string> sum; // LABEL,LABEL…
    std::optional<std::string> chart;
    bool allRows = false;

    bool wanted() const { return statistics || chart.has_value(); }
};

// Adds --statistics, --sum, --chart and --all-rows to `app`.
void addTableStatisticsOptions(CLI::App& app, TableStatisticsRequest& request);

// Writes the totals (and the summed row) and the chart's points of the session's table; with
// `json` one document. A --sum label that is no total of the table is a usage error.
void writeTableStatistics(CommandContext& ctx, Session& session,
                          const TableStatisticsRequest& request, bool json);

} // namespace mizwar::cli
