// mizwar-cli elements: a list of elements searched together under one of the nine combination
// modes of the element list window, over the verses (or surahs), or with --words over the words
// of the text; with --roots as roots, as the window does in the root state.

#include "base/bounded_file.h"
#include "base/data_folder.h"
#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "corpus_options.h"
#include "counting_option_group.h"
#include "element_lists/element_list_window.h"
#include "output_options.h"
#include "search_option_group.h"
#include "searching_run.h"
#include "session/root_commands.h"
#include "session/session.h"
#include "sorting/word_listings.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

// The word for each of the nine --combine modes, mapped to its ElementMode.
constexpr std::pair<const char*, ElementMode> kModes[] = {
    {"begins", ElementMode::BeginsWithOne},
    {"ends", ElementMode::EndsWithOne},
    {"begins-ends", ElementMode::BeginsAndEnds},
    {"any", ElementMode::AtLeastOne},
    {"all", ElementMode::AllAnyOrder},
    {"ordered", ElementMode::AllInOrder},
    {"preceding", ElementMode::AllInOrderAfterEach},
    {"same-edge", ElementMode::BeginsAndEndsWithSame},
    {"any-once", ElementMode::AtLeastOneCountedOnce},
};

// A list file larger than this is not read.
constexpr std::size_t kMaxListFileBytes = 16u << 20;

// Elements come from positional arguments, --file, --list and --root-list, and are put together in
// that order.
struct ElementsRequest {
    std::vector<std::string> elements;
    std::optional<std::string> file;
    std::optional<std::string> list;
    std::optional<std::string> rootList;
    std::optional<ElementMode> mode;
    bool overlap = false;
    bool words = false;
    bool roots = false;
    CorpusOptions corpus;
    SearchInput search;
    CountingInput counting;
    OutputOptions output;
};

int runElements(CommandContext& ctx, const ElementsRequest& request) {
    // --combine has no default, so it must be given.
    if (!request.mode)
        throw UsageError("--combine is required");
    if (request.words && !request.search.thenQueries.empty())
        throw UsageError("--then goes with the verse rows, not with --words");
    // The positional elements come first, each converted to UTF-16.
    std::vector<std::u16string> list;
    for (const std::string& e : request.elements)
        list.push_back(utf8ToUtf16(e));
    if (request.file) {
        // Reads the file with a size bound; any state other than Read gives the same refusal as a
        // file that does not exist.
        const FileBytes file =
            readBoundedFile(std::filesystem::u8path(*request.file), kMaxListFileBytes);
        if (file.state != FileReadState::Read)
            throw Refusal("elements", kFileDoesNotExist);
        // Each element the file's lines give is appended after the positional ones.
        for (std::u16string& e : listLines(file.bytes))
            list.push_back(std::move(e));
    }
    // A list saved by the element list window, from the data folder (only read here).
    for (const auto& [name, kind] : {std::pair{request.list, SavedListKind::Ordinary},
                                     std::pair{request.rootList, SavedListKind::RootStatistics}}) {
        // A list option that was not given is skipped.
        if (!name)
            continue;
        // The data folder is worked out from MIZWAR_HOME, XDG_DATA_HOME and HOME; getenv gives
        // null for an unset variable, and locationFrom decides which one is used.
        const auto folder = DataFolder::locationFrom(
            std::getenv("MIZWAR_HOME"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        // No data folder, or no saved list of that name and kind in its qaima subfolder, leads to
        // the refusal below.
        const auto saved = folder
                               ? SavedElementLists(*folder / "qaima").load(utf8ToUtf16(*name), kind)
                               : std::nullopt;
        if (!saved)
            throw Refusal("elements", kFileDoesNotExist);
        // A saved list is appended after the file's elements, the ordinary list before the root
        // list.
        list.insert(list.end(), saved->begin(), saved->end());
    }
    ElementListWindow window;
    window.setElements(std::move(list));
    // Emptiness is checked after setElements, on the elements the window holds, so a request that
    // leaves no elements is refused before the text is built.
    if (window.size() == 0)
        throw UsageError("give the elements, a list file with --file or a saved list with --list");
    const SearchOptions options = request.search.options();
    SearchingRun run("elements", request.corpus, request.search, request.counting, options);
    Session& session = run.session();
    // Root mode is switched on only when asked for; ToggleRootState giving false means the session
    // cannot enter the root state, and the request is refused.
    if (request.roots && !ToggleRootState(session))
        throw UsageError("--roots needs the word division of the Uthmani text: --rendering 1 to 4 "
                         "and --ma 3");
    window.rootMode = request.roots;
    window.overlapChecked = request.overlap;
    window.wordScope = request.words;
    // Whether hits may overlap is asked of the window after its three fields are set, together
    // with the effective independence mode.
    const bool overlap = window.overlap(options.IndependenceMode.effective);

    // With --words the elements are listed against the words of the text, through the sorting
    // context.
    if (request.words)
        return run.writeListing(ctx,
                                SortElementWords(session.sortingContext(), window.elements(),
                                                 *request.mode, overlap, window.rootMode),
                                request.output.json);
    // The root table is passed only in root mode; otherwise the search gets nullptr.
    const TextSearchResult found =
        ElementVerseSearch(session.searchContext(), window.elements(), *request.mode, overlap,
                           false, window.rootMode ? &session.roots() : nullptr);
    // Unlike the other searching commands here, this one passes BetweenVerses and the root mode to
    // writeVerses.
    return run.writeVerses(ctx, found.searched, request.output.json, options.BetweenVerses,
                           window.rootMode);
}

CommandRun defineElements(CLI::App& app) {
    auto request = std::make_shared<ElementsRequest>();
    // Any number of positional elements; none is allowed when --file or a saved list supplies
    // them.
    app.add_option("ELEMENT", request->elements,
                   "the elements of the list, each written as in the search box");
    addText(app, "--file", request->file,
            "a text file of elements, one a line (empty and repeated lines left out)", "FILE");
    addText(app, "--list", request->list,
            "a list saved by the element list window (NAME.qaima in the data folder's qaima/)",
            "NAME");
    addText(app, "--root-list", request->rootList,
            "a saved list of the root statistics (NAME.qaimj in the data folder's qaima/)", "NAME");
    // No default is given, so mode stays empty unless --combine is used.
    addChoice(app, "--combine", request->mode, kModes, "how the elements are taken together");
    addFlag(app, "--overlap", request->overlap,
            "hits of different elements may share characters (two elements or more, not with "
            "whole words)");
    addFlag(app, "--words", request->words,
            "the words of the text the list passes, with their counts, instead of the verses "
            "(elements with a space are left out)");
    // --roots requires the session to enter the root state, which the run checks after the text is
    // built.
    addFlag(app, "--roots", request->roots,
            "search the elements as roots, as in the root state: the verses through the root "
            "search, the words as the roots of the text (--rendering 1 to 4, --ma 3)");
    addCorpusOptions(app, request->corpus);
    addSearchOptions(app, request->search);
    addCountingOptions(app, request->counting, {.once = true, .chosen = true, .measure = true});
    addOutputOptions(app, request->output);
    return runWith(request, runElements);
}

const CommandRegistration registration{
    {"elements",
     "the verses (or surahs, or with --words the words) that a list of elements passes: one of "
     "them begins or ends the text, one at least occurs, or all occur, in any order or in the "
     "list's order",
     "mizwar-cli elements \"قال\" \"موسى\" --combine preceding", defineElements}};

} // namespace
} // namespace mizwar::cli
