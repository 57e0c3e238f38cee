#pragma once

// How the commands that ask where a text stands write what they found: verse (surah) rows as
// `search` writes them, word lists as `sort` writes them; and the refusal of a command, its
// sentences on stderr.

#include "command.h"
#include "counting/counting_options.h"
#include "notice_prompts.h"
#include "search/between_verses.h"
#include "session/session.h"
#include "sorting/element_table.h"
#include "table/result_row.h"

#include <optional>
#include <string>
#include <vector>

namespace mizwar::cli {

// The hits of a search that run across verse ends, when it looked for them: the window's rows
// and how many there are.
struct BetweenLines {
    const std::vector<BetweenVersesRow>& rows;
    int count = 0;
};

// What some commands add to the verse rows.
struct VerseRowsExtras {
    const BetweenLines* between = nullptr;
    // Each row also carries the words its hits took (the root searches).
    bool words = false;
    // The search mode, written after the query in the JSON document (the root searches).
    std::optional<int> mode;
    // The column written as each row's count (the repetition column, or the spare column where
    // a command writes the size of a row's group).
    int countColumn = col::Repetition;
};

// The rows of the session's verse table: "number, reference (surah label), hits" a line, then
// "between" lines and "total"; with `json` one document holding `query`.
void writeVerseRows(CommandContext& ctx, const Session& session, const std::string& query,
                    bool json, const VerseRowsExtras& extras = {});

// The sorting window's table: the information bar, the header line and the rows; with `json`
// one document that also holds the window's `caption` (when it is not empty).
void writeElementRows(CommandContext& ctx, const ElementTable& table, const std::u16string& caption,
                      const CountingOptions& counting, bool json);

// Writes the sentences the engine showed, one a line on stderr, after the command's name.
void writeNotices(CommandContext& ctx, const std::string& command, const NoticePrompts& prompts);
// The refusal of a command: the sentences the engine showed, each after the command's name.
Refusal refusalOf(const std::string& command, const NoticePrompts& prompts);

} // namespace mizwar::cli
