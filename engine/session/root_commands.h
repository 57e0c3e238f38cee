#pragma once

// The root state of the main window: the root state button (F1) switches it, and while it is on the
// search box runs the root search.

#include "search/text_search.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace mizwar {

class Session;

// `ToggleRootState` (F1): hides the count column and the hit lists, ends the per-hit mode of the
// display box, recomputes the information line, and switches the root state on or off. Does
// nothing while the button is disabled (the text is not of the Uthmani word division) unless
// the state is on, so that it can always be left. Returns whether the state changed.
bool ToggleRootState(Session& session);

// Leaves the root state if it is on (a rendering or an interrogative-ma mode without word data
// was chosen).
void LeaveRootState(Session& session);

// The root search of the dispatcher: the query in the checked mode (`modeTag` 0: the session's
// checked mode button), on tag entries (`entryKind` 0) or root entries (1).
TextSearchResult RootSearchCommand(Session& session, std::u16string_view query, bool inTable,
                                   int modeTag, int caller, int entryKind);

// The root entries of the current row's words that the display box selection [start, end)
// touches, joined by spaces (positions are 0-based UTF-16 offsets into the display text). Empty
// when the table is empty or the selection touches no word. The search box and the letters-sum
// box take it when they get the focus in the root state.
std::u16string RootsOfDisplaySelection(const Session& session, std::size_t start, std::size_t end);

} // namespace mizwar
