#pragma once

// What the searches of the main window keep between two searches: the text of the search box,
// the last search text, the kind of the last result, the rows of the between-verses window and
// the display-box search. Owned by the session.

#include "search/between_verses.h"
#include "search/display_box_search.h"
#include "search/text_search.h"

#include <functional>
#include <string>
#include <string_view>

namespace mizwar {

class Session;

// The kinds of search that `RunSearch` hands to other modules. A module that is not there leaves
// its entry empty, and the dispatcher then refuses the query with one sentence.
struct SearchHandlers {
    // The root search (the root state is on); the session sets it.
    std::function<TextSearchResult(Session&, std::u16string_view query, bool inTable,
                                   int rootModeTag, int caller, int value)>
        rootSearch;
};

struct SearchState {
    // The text of the search box, kept in step by the window.
    std::u16string searchBoxText;
    // The text of the last search (from the box, or the query when it came from elsewhere); the
    // search archive and history read it.
    std::u16string lastSearchText;
    // The table holds the result of a word search (not of a root search).
    bool wordSearchResult = false;
    // The between-verses rows of the last search that made that pass.
    BetweenVersesResult betweenVerses;
    // Shift+F.
    DisplayBoxSearch displayBox;
    // The searches built elsewhere.
    SearchHandlers handlers;
};

} // namespace mizwar
