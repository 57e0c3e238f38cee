/*
 * Switches the root search state and runs root searches for the dispatcher. Entering and leaving
 * share one reset: it ends the display box's active mode, hides the repetition column, clears both
 * root-result flags, shows the current row and the information line again, and sets the option
 * last.
 */
#include "session/root_commands.h"

#include "counting/number_text.h"
#include "roots/root_listing.h"
#include "roots/root_search.h"
#include "session/session.h"

namespace mizwar {

namespace {

void switchState(Session& session, bool on) {
    VerseTable& table = session.table();
    SearchState& st = session.searchState();
    // end is called only when the box's mode is active.
    if (st.displayBox.active())
        st.displayBox.end();
    table.hideRepetitionColumn();
    table.options().rootSearchResult = false;
    session.roots().resultShown = false;
    // An empty table has no current row to show, so only the information line is rewritten.
    if (!table.isEmpty())
        table.ShowRow(table.currentRow());
    table.setInfoLabel(table.TableInfoLine());
    session.searchOptions().setRootSearchState(on);
}

} // namespace

bool ToggleRootState(Session& session) {
    const bool on = session.searchOptions().rootSearchState();
    // Turning the state on needs the corpus' root statistics, but turning it off is always
    // allowed.
    if (!on && !session.corpus().rootsStatisticsEnabled())
        return false;
    switchState(session, !on);
    return true;
}

void LeaveRootState(Session& session) {
    if (session.searchOptions().rootSearchState())
        switchState(session, false);
}

TextSearchResult RootSearchCommand(Session& session, std::u16string_view query, bool inTable,
                                   int modeTag, int caller, int entryKind) {
    // A modeTag of 0 stands for the mode stored in the session's root state. Any entryKind other
    // than 1 searches tag entries.
    const int mode = modeTag == 0 ? session.roots().modeTag : modeTag;
    return RootSearch(session.searchContext(), session.roots(), query, inTable, mode, caller,
                      entryKind == 1 ? RootEntryKind::Roots : RootEntryKind::Tags);
}

std::u16string RootsOfDisplaySelection(const Session& session, std::size_t start, std::size_t end) {
    const VerseTable& table = session.table();
    // An empty or reversed range returns early, so the length end - start passed below is always
    // positive.
    if (end <= start)
        return {};
    return RootsOfCurrentRowSelection(session.corpus(), table, table.display().text, start,
                                      end - start, true);
}

} // namespace mizwar
