// mizwar-cli notebook: the pages of the notebook saved in the data folder, in the window's order,
// or the text of one page (--page) or of the scratch page (--scratch) as the window reads it.
// Nothing is written.

#include "base/data_folder.h"
#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "output/notebook.h"
#include "output_options.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace mizwar::cli {
namespace {

// The request for the notebook command: --page and --scratch exclude each other, and with neither
// the page names are listed.
struct NotebookRequest {
    std::optional<std::string> page;
    bool scratch = false;
    OutputOptions output;
};

int runNotebook(CommandContext& ctx, const NotebookRequest& request) {
    if (request.page && request.scratch)
        throw UsageError("give --page or --scratch, not both");
    // The folder is chosen from the same three environment variables as the lists command, in the
    // same order. When none gives a folder, the command is refused.
    const auto home = DataFolder::locationFrom(std::getenv("MIZWAR_HOME"),
                                               std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!home)
        throw Refusal("notebook", u"لا يوجد مجلد للبيانات");
    // The notebook's pages live in the "saf7a" subfolder of the data folder.
    const std::filesystem::path folder = *home / "saf7a";
    if (!request.page && !request.scratch) {
        // With --json the names form the "pages" array. Otherwise each name goes on its own line.
        const auto pages = NotebookPages(folder);
        if (request.output.json) {
            Json names = Json::array();
            for (const std::u16string& name : pages)
                names.push_back(utf16ToUtf8(name));
            writeJson(ctx.out, {{"pages", names}});
        } else {
            for (const std::u16string& name : pages)
                ctx.out << utf16ToUtf8(name) << "\n";
        }
        return kOk;
    }
    // The name stays empty for the scratch page, whose file is found without one.
    const std::u16string name = request.page ? utf8ToUtf16(*request.page) : u"";
    const auto text = ReadNotebookFile(request.page ? NotebookPageFile(folder, name)
                                                    : NotebookScratchFile(folder));
    // A missing file is refused, with one sentence for a named page and another for the scratch
    // page.
    if (!text)
        throw Refusal("notebook",
                      request.page ? u"لا توجد صفحة بهذا الاسم" : u"لا توجد صفحة غير محفوظة");
    // For the scratch page, "page" holds an empty string.
    if (request.output.json)
        writeJson(ctx.out, {{"page", request.page ? *request.page : std::string()},
                            {"text", utf16ToUtf8(*text)}});
    else
        ctx.out << utf16ToUtf8(*text) << "\n";
    return kOk;
}

CommandRun defineNotebook(CLI::App& app) {
    auto request = std::make_shared<NotebookRequest>();
    addText(app, "--page", request->page, "the text of the saved page NAME", "NAME");
    addFlag(app, "--scratch", request->scratch, "the text of the unsaved (scratch) page");
    addOutputOptions(app, request->output);
    return runWith(request, runNotebook);
}

const CommandRegistration registration{{"notebook",
                                        "the pages of the notebook, or the text of one page",
                                        "mizwar-cli notebook --page ملاحظات", defineNotebook}};

} // namespace
} // namespace mizwar::cli
