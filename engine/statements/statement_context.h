#pragma once

// What the statements read of the session: the corpus (texts, counts, numbering), the verse table,
// the search options (the repetition lines count with the search matcher), the letter codes and
// the page numbering. The session hands these out together.

#include "letter_codes/code_state.h"
#include "statements/statement_line.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mizwar {

class CorpusStore;
class SearchOptions;
class VerseTable;

struct StatementContext {
    const CorpusStore& corpus;
    VerseTable& table;
    SearchOptions& search;
    const CodeState& codes;
    bool modernPageNumbering = true;
};

// The code value of a text as the statements show it (the letters column's code measure).
std::int64_t statementCodeValue(const StatementContext& ctx, std::u16string_view text);

// The counts of a text that every statement lists, in their order: letters (under `lettersLabel`),
// luminous letters, distinct letters, distinct luminous letters, the chosen-letters sum, the
// repetition when one is given, marks, dots, dotted and undotted letters, and the code value while
// the code feature is on.
void addTextCounts(StatementLines& lines, const StatementContext& ctx, std::u16string_view text,
                   std::u16string_view lettersLabel,
                   std::optional<std::int64_t> repetition = std::nullopt,
                   std::u16string_view repetitionLabel = {});

} // namespace mizwar
