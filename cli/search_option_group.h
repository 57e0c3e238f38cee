#pragma once

// The search options, taken by every command that searches: the boxes of the search options
// panel (--mode, --exact, --no-shadda, --no-dagger-alef, --unify, --ignore-spaces, --numbers,
// --word-group, --any, --between), clicked in the order given through the same engine call as the
// panel (ApplyOptionClicks), so a command searches exactly as the program does; --then, a further
// query on the rows the one before left; and, where the command shows the search table, --surahs.

#include "search/option_clicks.h"
#include "search/search_options.h"
#include "session/search_dispatch.h"
#include "session/session.h"

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace mizwar::cli {

struct SearchParts {
    bool surahs = true; // --surahs: search the surah texts instead of the verses
};

class SearchInput {
public:
    std::vector<std::string> thenQueries;
    bool surahs = false;

    // The panel after the clicks asked for; throws UsageError when the panel does not allow them
    // (a box an earlier click disabled, a click a later one undoes).
    SearchOptions options() const;

    // Searches `query` in the session's table with `options`, then each --then query in the rows
    // the one before left, as Ctrl+Enter does.
    SearchOutcome run(Session& session, const SearchOptions& options,
                      const std::string& query) const;

private:
    friend void addSearchOptions(CLI::App& app, SearchInput& input, SearchParts parts);
    // The options that are clicks on the panel, with the click of each flag.
    struct ClickOption {
        const CLI::Option* option = nullptr;
        OptionClick click;
    };
    const CLI::App* app_ = nullptr;
    std::vector<ClickOption> flags_;
    const CLI::Option* mode_ = nullptr;
    const CLI::Option* unify_ = nullptr;
};

void addSearchOptions(CLI::App& app, SearchInput& input, SearchParts parts = {});

} // namespace mizwar::cli
