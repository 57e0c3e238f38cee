/*
 * Holds what a searching or listing command needs from start to finish. The constructor checks the
 * corpus options and derives the counting options before the session is built from them. A verse
 * command either calls searchFirst and later writeVerses, or calls only writeVerses, which then
 * runs the --then queries itself. thenDone_ is what keeps those queries from running twice. Either
 * way of ending writes the gathered notices first, or throws the command's refusal built from the
 * same prompts.
 */
#include "searching_run.h"

#include "base/utf.h"
#include "corpus/corpus_store.h"
#include "listing_output.h"
#include "then_searches.h"

namespace mizwar::cli {
namespace {

// The counting options of the command, once its corpus options are known to be sound.
CountingOptions checkedCounting(const CorpusOptions& corpus, const CountingInput& counting) {
    // Runs first, so that a bad corpus option is reported before any counting options are derived
    // from its rendering.
    checkCorpusOptions(corpus);
    return counting.options(renderingCode(corpus.rendering));
}

} // namespace

SearchingRun::SearchingRun(const std::string& command, const CorpusOptions& corpus,
                           const SearchInput& search, const CountingInput& counting,
                           const SearchOptions& options)
    : command_(command), search_(search), counting_(checkedCounting(corpus, counting)),
      session_(Settings{}, prompts_, corpusFor(corpus, counting_)) {
    // Replaces the search options the session took from its default Settings.
    session_.searchOptions() = options;
    if (search.surahs)
        session_.table().ShowAllSurahs();
}

bool SearchingRun::searchFirst(const SearchOptions& options, const std::string& query) {
    // Set whether the search succeeds or not, so writeVerses never calls thenSearches after
    // searchFirst.
    thenDone_ = true;
    return search_.run(session_, options, query).text.searched;
}

int SearchingRun::writeVerses(CommandContext& ctx, bool searched, bool json, bool between,
                              bool words, int countColumn) {
    // Short-circuits: thenSearches runs only for a search that succeeded and only if searchFirst
    // has not already run the queries.
    if (!searched || (!thenDone_ && !thenSearches(session_, search_)))
        throw refusalOf(command_, prompts_);
    writeNotices(ctx, command_, prompts_);
    const auto& rows = session_.searchState().betweenVerses.rows;
    // The count is the whole row vector, so every row of the last pass is passed on.
    const BetweenLines across{rows, static_cast<int>(rows.size())};
    VerseRowsExtras extras;
    // A null pointer tells writeVerseRows to leave out the rows across verse ends.
    extras.between = between ? &across : nullptr;
    extras.words = words;
    extras.countColumn = countColumn;
    writeVerseRows(ctx, session_, utf16ToUtf8(session_.searchState().lastSearchText), json, extras);
    return kOk;
}

int SearchingRun::writeListing(CommandContext& ctx, const ListingOutcome& listed, bool json) {
    if (!listed.filled)
        throw refusalOf(command_, prompts_);
    writeNotices(ctx, command_, prompts_);
    writeElementRows(ctx, session_.sorting().table, session_.sorting().caption, counting_, json);
    return kOk;
}

} // namespace mizwar::cli
