#include "output/table_recipe.h"

#include "table/verse_table.h"

namespace mizwar {

std::uint64_t tableFingerprint(const VerseTable& table) {
    // FNV-1a over the cells that say which rows stand where with which count.
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](char16_t c) {
        hash ^= static_cast<std::uint64_t>(c);
        hash *= 1099511628211ull;
    };
    add(table.mode() == TableMode::Verses ? u'v' : u's');
    if (table.isEmpty())
        return hash;
    const int number = numberColumn(table.mode());
    for (int r = 1; r <= table.rowCount(); ++r) {
        for (char16_t c : table.cell(r, number))
            add(c);
        add(u'|');
        for (char16_t c : table.cell(r, col::Repetition))
            add(c);
        add(u'\n');
    }
    return hash;
}

} // namespace mizwar
