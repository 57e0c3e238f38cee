/*
 * Runs the sorting window's instant search over either the table's rows or its adopted copy, and
 * puts the outcome into the window. FindInTableRows only reads a source and builds result rows,
 * checking a Progress for cancellation. ShowTableSearch then writes the rows, bar, sort mark and
 * search label into the window. SearchTable chains the two without a gauge. A leading "_" in the
 * box inverts the match.
 */
#include "sorting/element_table_search.h"

#include "search/text_search.h"
#include "sorting/element_table_operations.h"

#include <utility>

namespace mizwar {

namespace {

// Rows tested between two looks at the gauge and «إيقاف».
constexpr std::size_t kRowsPerStep = 2048;

} // namespace

TableSearchText ReadTableSearchText(std::u16string_view box) {
    TableSearchText out{box, false};
    // For example, "_abc" searches for "abc" and keeps the rows that do not match; a box of only
    // "_" leaves an empty pattern.
    if (!box.empty() && box.front() == u'_') {
        out.pattern = box.substr(1);
        out.inverted = true;
    }
    return out;
}

const std::vector<ElementRow>& TableSearchSource(const SortingWindowState& w,
                                                 const SearchOptions& options) {
    // With the search-in-table option in effect, the rows shown now are searched; otherwise the
    // search starts from the adopted copy.
    return options.SearchInTable.effective ? w.table.rows : w.table.adopted;
}

TableSearchResult FindInTableRows(const std::vector<ElementRow>& source, std::u16string_view box,
                                  SearchOptions& options, bool keepSequence, Progress& progress) {
    TableSearchResult result;
    const TableSearchText text = ReadTableSearchText(box);
    // An empty pattern returns the default result without touching the progress.
    if (text.pattern.empty())
        return result;
    TextSearcher searcher(text.pattern, options);
    if (searcher.refused() || searcher.nothingToSearch()) {
        result.outcome = TableSearchResult::Outcome::Refused;
        result.notice =
            searcher.notice().empty() ? std::u16string(kWriteTextToSearch) : searcher.notice();
        return result;
    }
    // A sentence that does not stop the search (brackets left open) comes with the rows.
    result.notice = searcher.notice();
    progress.start(static_cast<long long>(source.size()));
    MatchState state;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // The check runs at row 0 and then every 2048 rows, so a cancel is seen even before the
        // first row is tested.
        if (i % kRowsPerStep == 0) {
            if (progress.cancelled()) {
                result.outcome = TableSearchResult::Outcome::GivenUp;
                // A given-up search returns no partial rows.
                result.rows.clear();
                return result;
            }
            progress.step(static_cast<long long>(i));
        }
        const ElementRow& from = source[i];
        const RowVerdict verdict = searcher.test(from.element, state);
        // Skips accepted rows in an inverted search and rejected rows in a normal one.
        if (verdict.accepted == text.inverted)
            continue;
        ElementRow row = from;
        // Without keepSequence the kept rows are numbered 1..k in source order; with it they keep
        // the source's numbers.
        if (!keepSequence)
            row.sequence = static_cast<std::int64_t>(result.rows.size()) + 1;
        // An inverted row has no hit to show, so its detail stays empty.
        row.matchDetail = text.inverted ? std::u16string() : state.HitList;
        result.rows.push_back(std::move(row));
    }
    progress.finish();
    result.outcome = result.rows.empty() ? TableSearchResult::Outcome::Emptied
                                         : TableSearchResult::Outcome::Listed;
    return result;
}

void ShowTableSearch(SortingWindowState& w, std::u16string_view box, TableSearchResult result,
                     const ElementMeasure& measure) {
    using Outcome = TableSearchResult::Outcome;
    // Refused and given-up searches leave the window exactly as it was.
    if (result.outcome == Outcome::Refused || result.outcome == Outcome::GivenUp)
        return;
    ElementTable& t = w.table;
    w.searchText = std::u16string(box);
    switch (result.outcome) {
    case Outcome::Restored:
        // Restored brings back the adopted rows together with the bar saved when they were
        // adopted.
        t.rows = t.adopted;
        t.carriedColumn = element_col::Carried;
        t.infoBar = w.adoptedBar;
        break;
    case Outcome::Listed: {
        const std::u16string plural = t.elementPlural();
        t.rows = std::move(result.rows);
        // Listed rows show their match detail where the carried value would be.
        t.carriedColumn = element_col::MatchDetail;
        t.infoBar = plural + u" " + ElementNumberText(t.totalRepetition()) + u"    النوع " +
                    ElementNumberText(t.rowCount()) + u"    " +
                    std::u16string(measureCaptions(measure.counting.columnMeasure).shortCaption) +
                    u" " + ElementNumberText(t.weightedMeasureSum());
        break;
    }
    default:
        // Any other outcome empties the rows, and RowsRewritten then turns that into a cleared
        // table.
        t.rows.clear();
        break;
    }
    // The rows stand in the order of the table they came from: the sequence column carries the
    // ascending mark.
    t.sort = ElementSort::TextOrder;
    t.descending = false;
    w.controls.headerMarkImage = 1;
    RowsRewritten(w);
    w.searchRowLabel = SearchRowLabel(w, 0);
}

TableSearchResult SearchTable(SortingWindowState& w, std::u16string_view box,
                              SearchOptions& options, const ElementMeasure& measure) {
    NoProgress progress;
    TableSearchResult result =
        FindInTableRows(TableSearchSource(w, options), box, options, w.showSearchOrder, progress);
    // The rows are moved into the window, so only the outcome and the notice are returned.
    TableSearchResult shown;
    shown.outcome = result.outcome;
    shown.notice = result.notice;
    ShowTableSearch(w, box, std::move(result), measure);
    return shown;
}

std::u16string SearchRowLabel(const SortingWindowState& w, int row) {
    if (!w.showSearchOrder || w.searchText.empty() || w.table.empty())
        return {};
    // Row 0 is labelled 1.
    return ElementNumberText(static_cast<std::int64_t>(row) + 1);
}

} // namespace mizwar
