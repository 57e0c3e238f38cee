#pragma once

// How the commands that ask where a text stands write what they found: verse (surah) rows as
// `search` writes them, word lists as `sort` writes them; and the refusal of a command, its
// sentences on stderr.

#include "command.h"
#include "counting/counting_options.h"
#include "notice_prompts.h"
#include "session/session.h"
#include "sorting/element_table.h"

#include <string>

namespace mizwar::cli {

// The rows of the session's verse table: "number, reference (surah label), hits" a line, then
// "total"; with `json` one document holding `query`.
void writeVerseRows(CommandContext& ctx, const Session& session, const std::string& query,
                    bool json);

// The sorting window's table: the information bar, the header line and the rows; with `json`
// one document that also holds the window's `caption`.
void writeElementRows(CommandContext& ctx, const ElementTable& table, const std::u16string& caption,
                      const CountingOptions& counting, bool json);

// Writes the sentences the engine showed, one a line on stderr, after the command's name.
void writeNotices(CommandContext& ctx, const std::string& command, const NoticePrompts& prompts);

} // namespace mizwar::cli
