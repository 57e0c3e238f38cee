#pragma once

// The verse searches of the menu «إحصاء الآيات» as the main window runs them: the verses that
// begin or end with the search box's text (F6, F7) or with two texts asked for (F8), in the root
// state as root searches; the verses that hold its letters and marks (Alt+F9 to Alt+F11); the
// verses that hold the nabra sign (Alt+F8).

#include "search/edge_search.h"

#include <string>
#include <string_view>

namespace mizwar {

class Session;

// The questions of F8: the text the verses (surahs) begin with, and the text they end with.
std::u16string EdgeQuestion(bool rootState, bool surahMode, EdgeMode which);

// F6, F7: the search box's text; F8: two texts asked with EdgeQuestion (a cancel stops, an empty
// answer is refused). In the root state the texts are root queries in the checked mode: F6 keeps
// the verses where a word the query takes is the first word, F7 the last word; F8 runs the first,
// then the second in the table it left, then both texts joined by a space in the mode «جذر على
// الأقل» in the table, so that the rows show the words of both.
TextSearchResult VerseEdgeCommand(Session& session, EdgeMode mode);

// Alt+F9, Alt+F10, Alt+F11 with the search box's text.
TextSearchResult VerseContainmentCommand(Session& session, ContainmentMode mode);

// Which items of the menu «إحصاء الآيات» can be chosen, by the search box's text: F6 unless it
// begins with "=" or "*", F7 unless it begins with "=" or ends with "*", the containment searches
// unless it holds one of "؟", ":", "|", "؛", "*", "/", "\", the nabra sign only with an Uthmani
// rendering. F8 asks for its own texts and is always offered.
struct VerseStatisticsMenu {
    bool begins = true;
    bool ends = true;
    bool containment = true;
    bool nabra = false;
};
VerseStatisticsMenu VerseStatisticsMenuState(std::u16string_view box, bool uthmani);

// Alt+F8: the text search of kNabraQuery with loose matching, whatever the options say.
TextSearchResult NabraVerses(Session& session);

} // namespace mizwar
