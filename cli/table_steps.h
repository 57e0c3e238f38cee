#pragma once

// The verse table as a command builds it: steps run in the order written. --query searches the
// whole text, --then the rows the step before left (as Ctrl+Enter does), --roots searches in the
// root state (in the mode of the last --root-mode), and --show, --isolate, --add and --exclude
// turn a choice of surahs, parts, hizbs, pages or verses into rows as the choosers do. The table
// starts with every verse (--surahs: every surah). The row operations of the table's menu follow
// as steps too: --whole-surahs, --absent-surahs, --surahs-of-rows, --previous, --following,
// --complement, --remove, --keep, --filter and --memory. Taken by `table` and `group`.

#include "notice_prompts.h"
#include "output/table_recipe.h"
#include "output/verse_quotations.h"
#include "search_option_group.h"
#include "session/session.h"

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace mizwar::cli {

struct TableStep {
    enum class Kind {
        Query,
        Then,
        Roots,
        RootMode,
        Show,
        Isolate,
        Add,
        Exclude,
        Sort,
        Reverse,
        WholeSurahs,
        AbsentSurahs,
        SurahsOfRows,
        Previous,
        Following,
        Complement,
        Remove,
        Keep,
        Filter,
        Memory,
    };
    Kind kind = Kind::Query;
    std::string value;
};

struct TableSteps {
    std::vector<TableStep> steps;
    bool olderPages = false;

    // Whether a step fills the table (anything but a root mode).
    bool fillsTable() const;
    // Runs the steps on the session's table (which holds its starting rows) with `options` for
    // the searches. Throws the command's refusal after a step the program refuses.
    // The searches and sorts are kept in `recipe` as the window keeps them.
    void run(Session& session, const SearchOptions& options, NoticePrompts& prompts,
             const std::string& command, TableRecipe* recipe = nullptr) const;
};

// "A-B" (or "A") as rows of the table, for `option`; a usage error outside its rows.
RowSpan rowsOfTable(const std::string& text, const VerseTable& table, const std::string& option);

// Adds the steps' options to `app`; --then takes over the search options' --then, so add them
// after addSearchOptions. `pagesFlag`: whether --old-pages is added here.
void addTableSteps(CLI::App& app, TableSteps& steps, bool pagesFlag = true);

} // namespace mizwar::cli
