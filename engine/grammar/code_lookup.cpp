/*
 * Finds the row of the code table whose cell in one column equals the text and returns that row's
 * cell in another column. Column 0 is the 1-based row number written in decimal.
 */
#include "grammar/code_lookup.h"

namespace mizwar {

namespace {

std::u16string decimal(std::size_t n) {
    const std::string a = std::to_string(n);
    return {a.begin(), a.end()};
}

// The cell of row `index` (0-based) in `column` 1 or 2.
std::u16string_view textCell(const CodeEntry& e, int column) {
    return column == 1 ? e.description : e.code;
}

} // namespace

std::u16string TranslateCode(std::u16string_view text, int fromColumn, int toColumn,
                             const CodeVocabulary& vocabulary) {
    if (fromColumn < 0 || fromColumn > 2 || toColumn < 0 || toColumn > 2)
        return std::u16string(text);
    // Row index k is compared as k + 1 in column 0, so the text "1" finds index 0. The loop
    // returns at its first hit.
    for (std::size_t k = 0; k < vocabulary.size(); ++k) {
        const CodeEntry& e = vocabulary.at(k);
        const bool found =
            fromColumn == 0 ? decimal(k + 1) == text : textCell(e, fromColumn) == text;
        if (found)
            return toColumn == 0 ? decimal(k + 1) : std::u16string(textCell(e, toColumn));
    }
    return std::u16string(text);
}

} // namespace mizwar
