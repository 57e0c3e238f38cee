// mizwar-cli codes [--filter TEXT] [--in description|code] [--json]
// Lists the rows of the codes window: number, description and code of each grammatical code,
// narrowed by a filter as the window's filter box narrows them (the text counted in the chosen
// column, marks in the rows passed over where the text has none).

#include "base/utf.h"
#include "command.h"
#include "corpus_options.h"
#include "grammar/codes_list_window.h"
#include "search/search_options.h"

#include <optional>
#include <ostream>
#include <string>

namespace mizwar::cli {
namespace {

const std::string kUsage = "codes [--filter TEXT] [--in description|code] [--json]"
                           "   the grammatical codes with their descriptions";

int badUsage(CommandContext& ctx, const std::string& why) {
    ctx.err << "mizwar-cli codes: " << why << "\nusage: mizwar-cli " << kUsage << "\n";
    return kBadUsage;
}

int runCodes(CommandContext& ctx) {
    bool json = false;
    std::optional<std::string> filter;
    CodesColumn column = CodesColumn::Description;
    const auto& args = ctx.args;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        if (a == "--json") {
            json = true;
        } else if (a == "--filter" || a == "--in") {
            if (k + 1 >= args.size())
                return badUsage(ctx, a + " needs a value");
            const std::string& value = args[++k];
            if (a == "--filter") {
                filter = value;
            } else if (value == "description") {
                column = CodesColumn::Description;
            } else if (value == "code") {
                column = CodesColumn::Code;
            } else {
                return badUsage(ctx, "--in takes description or code, not '" + value + "'");
            }
        } else {
            return badUsage(ctx, "unknown argument '" + a + "'");
        }
    }

    SearchOptions options;
    CodesListWindow window(options);
    window.select(0, column);
    if (filter)
        window.setFilter(utf8ToUtf16(*filter));

    if (json) {
        ctx.out << "{\"caption\":" << jsonString(utf16ToUtf8(window.caption())) << ",\"rows\":[";
        bool first = true;
        for (const auto& row : window.rows()) {
            if (row.isEmpty())
                continue;
            ctx.out << (first ? "" : ",") << "{\"number\":" << row.number
                    << ",\"description\":" << jsonString(utf16ToUtf8(row.description))
                    << ",\"code\":" << jsonString(utf16ToUtf8(row.code)) << "}";
            first = false;
        }
        ctx.out << "]}\n";
        return kOk;
    }
    for (const auto& row : window.rows())
        if (!row.isEmpty())
            ctx.out << row.number << "\t" << utf16ToUtf8(row.description) << "\t"
                    << utf16ToUtf8(row.code) << "\n";
    return kOk;
}

const CommandRegistration registration{Command{"codes", kUsage, runCodes}};

} // namespace
} // namespace mizwar::cli
