#pragma once

// The operations `mizwar-cli sort` applies to its table, in the order written, as the sorting
// window's grid menu and search box apply them: number filters, the search box, dropping or
// keeping rows, the complements, adopting, merging, removing the marks and the memory.

#include "notice_prompts.h"
#include "session/session.h"

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace mizwar::cli {

struct SortOperation {
    enum class Kind {
        Filter,
        Find,
        Drop,
        Keep,
        Complement,
        ComplementAdopted,
        Adopt,
        Merge,
        StripMarks,
        Remember,
        Recall,
        AddRemembered,
    };
    Kind kind = Kind::Filter;
    std::string value;
};

// Adds --filter, --find, --drop, --keep, --complement, --complement-adopted, --adopt, --merge,
// --strip-marks, --remember, --recall and --add-remembered; each given one is appended to `into`
// in the order of the command line.
void addSortOperations(CLI::App& app, std::vector<SortOperation>& into);

// Runs `operations` on the session's sorting window, which holds the filled table; --find
// searches with `options`. A refused operation throws the command's refusal (exit 1) with the
// program's sentence; a table emptied by an operation stays empty («لا يوجد نتائج»).
void runSortOperations(Session& session, const std::vector<SortOperation>& operations,
                       const SearchOptions& options, NoticePrompts& prompts);

} // namespace mizwar::cli
