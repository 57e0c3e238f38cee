#pragma once

#include <filesystem>

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class BetweenVersesWindowView;
class ComparisonWindowView;
class ElementListWindowView;
class LetterBoxView;
class MainFrame;
class RootStateView;
class SearchOptionsPanel;
class SortingWindowCommands;
class VerseTableView;

// The element list window and what leads to it: the item «قائمة البحث المتعدد : حروف - كلمات -
// جذور - عبارات ...» (Ctrl+N) of «أدوات البرنامج», the element list items of the letter box and of
// the sorting window, and «بحث» into the verse table (on a worker behind the window's gauge) or
// into the sorting window; hits across the verse ends go to `betweenVerses`. At start the special
// list of the root statistics is read from `listsFolder`; the search options that change the
// overlap rule refresh the window. The list and the comparison window are joined both ways: the
// list's elements go to a comparison group, a word result comes back into the list.
void installElementListCommands(MainFrame& frame, Session& session, ElementListWindowView& window,
                                VerseTableView& tableView, SortingWindowCommands& sorting,
                                LetterBoxView& letterBox, SearchOptionsPanel& options,
                                BetweenVersesWindowView* betweenVerses,
                                ComparisonWindowView* comparison,
                                const std::filesystem::path& listsFolder);

} // namespace mizwar::desktop
