// mizwar-cli data-report: the report datagen wrote when it made the carried data. Its JSON form is
// the document datagen wrote, passed on as it is.

#include "command.h"
#include "corpus/data_report.h"
#include "output_options.h"

#include <memory>
#include <ostream>

namespace mizwar::cli {
namespace {

CommandRun defineDataReport(CLI::App& app) {
    auto output = std::make_shared<OutputOptions>();
    addOutputOptions(app, *output);
    return [output](CommandContext& ctx) {
        ctx.out << (output->json ? dataReportJson() : dataReportText());
        return kOk;
    };
}

const CommandRegistration registration{
    {"data-report", "the figures of the carried text data, beside the expected ones",
     "mizwar-cli data-report --json", defineDataReport}};

} // namespace
} // namespace mizwar::cli
