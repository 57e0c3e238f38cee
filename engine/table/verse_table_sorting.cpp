// Sorting the verse table by a column, reversing it, and the header clicks.

#include "corpus/corpus_store.h"
#include "counting/counting_options.h"
#include "counting/counting_primitives.h"
#include "counting/number_text.h"
#include "table/go_to_line.h"
#include "table/table_cells.h"
#include "table/verse_table.h"

#include <algorithm>
#include <bitset>

namespace mizwar {

using namespace cells;

// Tables of fewer than three rows, empty tables and out-of-range columns are ignored. A plain
// click reverses the table when the column is already the sort column and sorts by it otherwise. A
// statistics request instead hands a column to the columnRepetition hook, with three exceptions:
// columns that are refused, the verse text, and the verse label.
void VerseTable::HeaderClick(int column, bool statisticsRequest, Prompts& prompts) {
    if (rowCount() < 3 || isEmpty() || column < 0 || column >= kTableColumns)
        return;
    if (!statisticsRequest) {
        // A plain click ends the run of statistics clicks on the verse text, so the next such
        // click sorts by verse endings again.
        endingsClickPending_ = false;
        if (column == sort_.column)
            ReverseTable();
        else
            SortTable(column);
        return;
    }
    const bool verses = mode_ == TableMode::Verses;
    if ((!verses && column == col::Label) || column == col::Percentage) {
        prompts.showNotice(u"هذا العمود غير مناسب للإحصاء الرقمي");
        call(hooks_.focusSearchBox);
        return;
    }
    if (verses && column == col::Text) {
        // The first statistics click on the verse text sorts by verse endings. Every following one
        // reverses that order until a plain click clears the flag.
        if (!endingsClickPending_) {
            SortTable(kVerseEndingsSort);
            endingsClickPending_ = true;
        } else {
            ReverseTable();
        }
        return;
    }
    // isSort compares the clicked column, even when the label is sent on as the Spare column.
    const bool isSort = column == sort_.column;
    int target = column;
    if (verses && column == col::Label) {
        // The first three characters of each verse label are read as the surah number and written
        // into the Spare column, so the hook counts surah numbers.
        headers_[col::Spare] = u"رقم السورة";
        for (ResultRow& r : rows_)
            r[col::Spare] = dec(DigitsToInt(std::u16string_view(r[col::Label]).substr(0, 3)));
        target = col::Spare;
    }
    if (hooks_.columnRepetition)
        hooks_.columnRepetition(target, isSort, isSort && sort_.descending);
}

// Descending order applies only to columns that sort numerically, and only when the
// numericDescending option is on; the verse-endings sort is always ascending. After reordering,
// the information label is restored from rowInfoLine_.
void VerseTable::SortTable(int column) {
    if (rows_.empty() || isEmpty())
        return;
    const bool measureIsCode = corpus_.countingOptions().columnMeasure == ColumnMeasureChoice::Code;
    const bool descending = column != kVerseEndingsSort && sortsByNumericDirection(mode_, column) &&
                            options_.numericDescending;
    const std::vector<std::u16string> keys = buildSortKeys(mode_, column, rows_, measureIsCode);
    applyOrder(sortedOrder(keys, descending));
    sort_ = {column, descending};
    afterReorder();
    infoLabel_ = rowInfoLine_;
}

void VerseTable::ReverseTable() {
    if (rows_.empty() || isEmpty())
        return;
    // The indices run backwards: with 3 rows the order is 2, 1, 0. Reversing also flips the
    // recorded direction, so a later reversal of the same column restores it.
    std::vector<std::size_t> order(rows_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = order.size() - 1 - i;
    applyOrder(order);
    sort_.descending = !sort_.descending;
    afterReorder();
}

// `order` must list every index of rows_ once, since each row is moved out of its old place and
// the old vector is then replaced. The position cell is renumbered 1..n, so it numbers the grid
// rows rather than following the moved data.
void VerseTable::applyOrder(const std::vector<std::size_t>& order) {
    const int pos = positionColumn(mode_);
    std::vector<ResultRow> sorted;
    sorted.reserve(rows_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(rows_[order[i]]));
        // The position cell stays with the grid row.
        sorted.back()[pos] = dec(static_cast<std::int64_t>(i + 1));
    }
    rows_ = std::move(sorted);
}

// Every reorder puts the current row and the selection on the first row and returns the focus to
// the table.
void VerseTable::afterReorder() {
    currentRow_ = 1;
    selectionTop_ = selectionBottom_ = 1;
    ShowRow(1);
    call(hooks_.focusTable);
}

} // namespace mizwar
