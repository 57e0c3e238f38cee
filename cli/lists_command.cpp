// mizwar-cli lists: the verse lists (--surahs: surah lists) saved in the data folder, as the
// window of saved lists shows them; --open shows a list's rows as `search` prints them, --save
// keeps the rows of a search or of the verses named, --delete removes a list.

#include "base/data_folder.h"
#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "corpus_options.h"
#include "counting_option_group.h"
#include "listing_output.h"
#include "notice_prompts.h"
#include "output/saved_lists.h"
#include "output_options.h"
#include "search_option_group.h"
#include "searching_run.h"
#include "session/session.h"
#include "table/verse_table.h"
#include "verse_spec.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

// The parsed command line. runLists allows at most one of open, save and remove. It also requires
// that query and rows come only with save, and never together.
struct ListsRequest {
    std::optional<std::string> open;
    std::optional<std::string> save;
    std::optional<std::string> remove;
    std::optional<std::string> query;
    std::vector<std::string> rows; // S:V, S:V-S:V (S, S-S with --surahs)
    CorpusOptions corpus;
    SearchInput search;
    CountingInput counting;
    OutputOptions output;
};

// Hands the three environment variables to DataFolder in this order, and DataFolder makes the
// choice. When no folder results, the command is refused with the sentence, before any window is
// read.
std::filesystem::path dataFolder() {
    const auto folder = DataFolder::locationFrom(std::getenv("MIZWAR_HOME"),
                                                 std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!folder)
        throw Refusal("lists", u"لا يوجد مجلد للبيانات");
    return *folder;
}

// The table filled with the rows named on the command line, in their order.
void showNamedRows(Session& session, const std::vector<std::string>& rows, bool surahs) {
    // n numbers the rows across every argument in the order given. For example, with --surahs,
    // "112-114 1" fills rows 1, 2 and 3 with surahs 112 to 114, then row 4 with surah 1.
    VerseTable& table = session.table();
    int n = 0;
    for (const std::string& r : rows) {
        if (surahs) {
            // The text is split at its first dash. With no dash, substr(0, npos) takes the whole
            // argument, and the range is that one surah.
            const auto dash = r.find('-');
            const auto from = surahOf(r.substr(0, dash));
            const auto to = dash == std::string::npos ? from : surahOf(r.substr(dash + 1));
            // A surah that does not read, or a reversed range such as "114-112", refuses the whole
            // command line.
            if (!from || !to || *to < *from)
                throw UsageError("not a surah or a range of surahs: " + r);
            for (int s = *from; s <= *to; ++s)
                table.setSurahRow(++n, s);
        } else {
            const auto range = verseRangeOf(r);
            if (!range)
                throw UsageError("not a verse or a range of verses: " + r);
            for (int v = range->from; v <= range->to; ++v)
                table.setVerseRow(++n, v, session.corpus().ActiveLine(v));
        }
    }
    // The rows keep the command line's order: the table is marked unsorted, only the n rows set
    // above are kept, and the fill is finished with that same count.
    table.hideRepetitionColumn();
    table.markUnsorted();
    table.keepRows(n, false);
    table.finishFill(n, false);
}

// With --json, one document holds the window's caption and its names. Otherwise each name is
// written on its own line, in the window's order.
void writeNames(CommandContext& ctx, const SavedListsWindow& window, bool json) {
    if (json) {
        Json names = Json::array();
        for (const std::u16string& name : window.names())
            names.push_back(utf16ToUtf8(name));
        writeJson(ctx.out, {{"caption", utf16ToUtf8(window.caption())}, {"lists", names}});
        return;
    }
    for (const std::u16string& name : window.names())
        ctx.out << utf16ToUtf8(name) << "\n";
}

// Checks the combinations first, then reads the saved lists for the mode chosen by --surahs. It
// then deletes, lists, opens or saves. Only opening and saving build a search session.
int runLists(CommandContext& ctx, const ListsRequest& request) {
    // No action at all means the saved names are listed.
    const int actions = givenCount(request.open, request.save, request.remove);
    if (actions > 1)
        throw UsageError("give one of --open, --save and --delete");
    if (request.save && !request.query && request.rows.empty())
        throw UsageError("--save needs --query or the verses (surahs) to keep");
    if (!request.save && (request.query || !request.rows.empty()))
        throw UsageError("--query and the verses go with --save");
    if (request.query && !request.rows.empty())
        throw UsageError("give --query or the verses, not both");
    const std::filesystem::path folder = dataFolder();
    // The window reads both subfolders of the data folder. refresh(mode) chooses between verse
    // lists and surah lists.
    SavedListsWindow window(folder / "ayate", folder / "souar");
    const TableMode mode = request.search.surahs ? TableMode::Surahs : TableMode::Verses;
    window.refresh(mode);

    // The name must equal a saved name exactly once both are UTF-16. Its index selects the list.
    // NoticePrompts answers no to any confirmation, and the window's sentences become the refusal.
    if (request.remove) {
        const auto at =
            std::find(window.names().begin(), window.names().end(), utf8ToUtf16(*request.remove));
        NoticePrompts prompts;
        if (at == window.names().end())
            throw Refusal("lists", u"لا توجد قائمة بهذا الاسم");
        window.select(static_cast<int>(at - window.names().begin()));
        if (!window.removeSelected(prompts))
            throw refusalOf("lists", prompts);
        writeNames(ctx, window, request.output.json);
        return kOk;
    }
    if (!request.open && !request.save) {
        writeNames(ctx, window, request.output.json);
        return kOk;
    }

    const SearchOptions options = request.search.options();
    // Built only after the delete and list branches have returned.
    SearchingRun run("lists", request.corpus, request.search, request.counting, options);
    Session& session = run.session();
    if (request.open) {
        const auto at =
            std::find(window.names().begin(), window.names().end(), utf8ToUtf16(*request.open));
        if (at == window.names().end())
            throw Refusal("lists", u"لا توجد قائمة بهذا الاسم");
        window.select(static_cast<int>(at - window.names().begin()));
        NoticePrompts prompts;
        if (!window.openSelected(session.table(), session.corpus(), prompts))
            throw refusalOf("lists", prompts);
        return run.writeVerses(ctx, true, request.output.json);
    }
    // When the search does not succeed, nothing is saved, and the run writes its own output and
    // returns its code.
    if (request.query) {
        if (!run.searchFirst(options, *request.query))
            return run.writeVerses(ctx, false, request.output.json);
    } else {
        showNamedRows(session, request.rows, request.search.surahs);
    }
    // Covers a search that found no rows, so an empty list is never saved.
    if (session.table().isEmpty())
        throw Refusal("lists", u"لا يوجد ما تحفظه ");
    NoticePrompts prompts;
    // A failure with no sentence from the window is read as a missing name and reported as a usage
    // error. A failure with sentences is reported as a refusal carrying them.
    if (!window.saveTableAs(session.table(), utf8ToUtf16(*request.save), prompts)) {
        if (prompts.notices.empty())
            throw UsageError("--save needs a name");
        throw refusalOf("lists", prompts);
    }
    writeNames(ctx, window, request.output.json);
    return kOk;
}

// The request sits in a shared pointer, so the parsed values outlive this function and reach
// runLists through runWith.
CommandRun defineLists(CLI::App& app) {
    auto request = std::make_shared<ListsRequest>();
    app.add_option("ROWS", request->rows,
                   "with --save: the verses to keep (S:V or S:V-S:V; surahs S or S-S with "
                   "--surahs), in this order");
    addText(app, "--open", request->open, "the rows of the saved list NAME, as search prints them",
            "NAME");
    addText(app, "--save", request->save,
            "keep the rows of --query (or the verses given) as the list NAME; a name already "
            "saved is refused, never written over",
            "NAME");
    addText(app, "--delete", request->remove, "remove the saved list NAME", "NAME");
    addText(app, "--query", request->query, "with --save: the search whose rows are kept", "QUERY");
    addCorpusOptions(app, request->corpus);
    addSearchOptions(app, request->search);
    addCountingOptions(app, request->counting, {.once = true, .chosen = true, .measure = true});
    addOutputOptions(app, request->output);
    return runWith(request, runLists);
}

const CommandRegistration registration{
    {"lists", "the verse and surah lists saved in the data folder: list, show, save, delete",
     "mizwar-cli lists --save mine --query الصمد", defineLists}};

} // namespace
} // namespace mizwar::cli
