#include "table/keep_rows.h"

#include "table/verse_table.h"

namespace mizwar {

int KeepRowsWhere(VerseTable& table, const std::function<bool(const ResultRow&)>& keep) {
    if (table.isEmpty())
        return 0;
    int kept = 0;
    for (int r = 1; r <= table.rowCount(); ++r) {
        if (!keep(table.row(r)))
            continue;
        ++kept;
        if (kept == r)
            continue;
        // The rows above r are written over only once they are taken, so row r is still whole.
        // setCell leaves the position cell where it is.
        const ResultRow row = table.row(r);
        for (int c = 0; c < kTableColumns; ++c)
            table.setCell(kept, c, row[c]);
    }
    return kept;
}

} // namespace mizwar
