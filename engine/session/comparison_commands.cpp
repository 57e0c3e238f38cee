/*
 * Thin bridges between the comparison window, the element list, the session's verse table and the
 * workbook export. Each forwards to one window's method and adds only the session-side step.
 */
#include "session/comparison_commands.h"

#include "session/session.h"

namespace mizwar {

void SendElementListToComparison(const ElementListWindow& list, ComparisonWindow& comparison,
                                 CompareGridId group) {
    comparison.FillGroupWithWords(group, list.elements());
}

void AddComparisonWordsToElementList(const ComparisonWindow& comparison, CompareGridId grid,
                                     ElementListWindow& list, bool clearFirst) {
    // A grid the comparison window does not offer to the element list leaves the list untouched,
    // even when clearFirst is set.
    if (!comparison.toElementListEnabled(grid))
        return;
    if (clearFirst)
        list.clear();
    for (const std::u16string& word : comparison.words(grid))
        list.add(word);
}

CompareButtonOutcome SendComparisonToTable(ComparisonWindow& comparison, CompareGridId grid,
                                           Session& session) {
    const CompareButtonOutcome outcome = comparison.SendToTable(grid, session.table());
    // The search box is cleared only when the table was filled; any other outcome leaves the typed
    // text.
    if (outcome == CompareButtonOutcome::TableFilled)
        session.searchState().searchBoxText.clear();
    return outcome;
}

SheetModel ComparisonWordsSheet(const ComparisonWindow& comparison, CompareGridId grid,
                                const SourceDetails& source) {
    return ExportWholeGridToExcel(comparison.shownRows(grid), source);
}

} // namespace mizwar
