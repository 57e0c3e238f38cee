// mizwar-cli data-report [--json]: prints the report datagen wrote when it made the carried data.
#include "command.h"
#include "corpus/data_report.h"

#include <ostream>

namespace mizwar::cli {

namespace {

int runDataReport(CommandContext& ctx) {
    bool json = false;
    for (const auto& arg : ctx.args) {
        if (arg == "--json") {
            json = true;
        } else {
            ctx.err << "mizwar-cli data-report: unknown argument '" << arg << "'\n";
            return kBadUsage;
        }
    }
    ctx.out << (json ? dataReportJson() : dataReportText());
    return kOk;
}

const CommandRegistration registration{
    Command{"data-report",
            "data-report [--json]   the figures of the carried text data, beside the expected ones",
            runDataReport}};

} // namespace

} // namespace mizwar::cli
