#pragma once

#include "grammar/code_vocabulary.h"

#include <string>
#include <string_view>

namespace mizwar {

// TranslateCode: a code's description, or a description's code, as the codes window lists them
// (column 0 the row number, 1 the description, 2 the code). The first row of the whole code
// table whose cell in `fromColumn` is exactly `text` gives its cell in `toColumn`; a text that no
// row holds, or a column out of range, gives `text` unchanged. The duplicated code «هَا» yields
// the description of its first row. The filter of the codes window plays no part: a lookup must
// not change with what the user last typed there.
std::u16string TranslateCode(std::u16string_view text, int fromColumn, int toColumn,
                             const CodeVocabulary& vocabulary = CodeVocabulary::instance());

} // namespace mizwar
