// mizwar-cli codes: the rows of the codes window (number, description and code of each
// grammatical code), narrowed by a filter as the window's filter box narrows them (the text
// counted in the chosen column, marks in the rows passed over where the text has none).

#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "grammar/codes_list_window.h"
#include "output_options.h"
#include "search/search_options.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace mizwar::cli {
namespace {

constexpr std::pair<const char*, CodesColumn> kColumns[] = {
    {"description", CodesColumn::Description},
    {"code", CodesColumn::Code},
};

struct CodesRequest {
    std::optional<std::string> filter;
    CodesColumn column = CodesColumn::Description;
    OutputOptions output;
};

int runCodes(CommandContext& ctx, const CodesRequest& request) {
    SearchOptions options;
    CodesListWindow window(options);
    window.select(0, request.column);
    if (request.filter)
        window.setFilter(utf8ToUtf16(*request.filter));

    if (!request.output.json) {
        for (const auto& row : window.rows())
            if (!row.isEmpty())
                ctx.out << row.number << "\t" << utf16ToUtf8(row.description) << "\t"
                        << utf16ToUtf8(row.code) << "\n";
        return kOk;
    }
    Json rows = Json::array();
    for (const auto& row : window.rows())
        if (!row.isEmpty())
            rows.push_back({{"number", row.number},
                            {"description", utf16ToUtf8(row.description)},
                            {"code", utf16ToUtf8(row.code)}});
    writeJson(ctx.out, {{"caption", utf16ToUtf8(window.caption())}, {"rows", rows}});
    return kOk;
}

CommandRun defineCodes(CLI::App& app) {
    auto request = std::make_shared<CodesRequest>();
    addText(app, "--filter", request->filter, "only the rows whose chosen column holds this text",
            "TEXT");
    addChoice(app, "--in", request->column, kColumns, "the column the filter reads", "description");
    addOutputOptions(app, request->output);
    return runWith(request, runCodes);
}

const CommandRegistration registration{{"codes", "the grammatical codes with their descriptions",
                                        "mizwar-cli codes --filter ب1 --in code --json",
                                        defineCodes}};

} // namespace
} // namespace mizwar::cli
