#pragma once

// The verse table a command builds from its steps (see table_steps.h): the options it is read
// with and the session that holds it once the steps ran. Taken by `table` and `export`.

#include "corpus_options.h"
#include "counting_option_group.h"
#include "notice_prompts.h"
#include "search_option_group.h"
#include "session/session.h"
#include "table_steps.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <string>

namespace mizwar::cli {

struct TableInput {
    TableSteps steps;
    bool surahs = false;
    CorpusOptions corpus;
    SearchInput search;
    CountingInput counting;
};

// Adds --surahs, the corpus, search and counting options and the steps to `app`.
void addTableInput(CLI::App& app, TableInput& input);

// The session after the table started with every verse (--surahs: every surah) and the steps
// ran, kept in `recipe` when given; a refused step throws the command's refusal. Adds --sort and
// --reverse to the steps.
std::unique_ptr<Session> runTableInput(const TableInput& input, NoticePrompts& prompts,
                                       const std::string& command, TableRecipe* recipe = nullptr);

} // namespace mizwar::cli
