#pragma once

// What the commands that search over the verses or list the words of the text share: a session
// set up from their corpus, search and counting options, and the way they end, writing the verse
// rows or the word list, or refusing with the engine's sentences.

#include "command.h"
#include "corpus_options.h"
#include "counting/counting_options.h"
#include "counting_option_group.h"
#include "notice_prompts.h"
#include "search_option_group.h"
#include "session/session.h"
#include "sorting/sorting_listings.h"
#include "table/result_row.h"

#include <string>

namespace mizwar::cli {

class SearchingRun {
public:
    // Checks the corpus options and opens the session with `options` in force, over the surahs
    // when --surahs was given.
    SearchingRun(const std::string& command, const CorpusOptions& corpus, const SearchInput& search,
                 const CountingInput& counting, const SearchOptions& options);
    SearchingRun(const SearchingRun&) = delete;
    SearchingRun& operator=(const SearchingRun&) = delete;

    Session& session() { return session_; }

    // Ends a verse search: runs the --then queries in the rows it left and writes the verse rows;
    // a search that was refused (or a --then query that was) is the command's refusal. With
    // `between` the hits across verse ends that the last pass over them found are written too;
    // with `words` each row's words (a root search's).
    int writeVerses(CommandContext& ctx, bool searched, bool json, bool between = false,
                    bool words = false, int countColumn = col::Repetition);
    // For a command that works on the rows a search leaves: searches `query`, then each --then
    // query in the rows left (writeVerses runs them no more). False when one was refused.
    bool searchFirst(const SearchOptions& options, const std::string& query);
    // Ends a word listing: writes the sorting window's table it filled, or refuses.
    int writeListing(CommandContext& ctx, const ListingOutcome& listed, bool json);

private:
    std::string command_;
    const SearchInput& search_;
    NoticePrompts prompts_;
    CountingOptions counting_;
    Session session_;
    bool thenDone_ = false;
};

} // namespace mizwar::cli
