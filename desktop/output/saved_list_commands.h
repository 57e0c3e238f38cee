#pragma once

#include "table/row_operation_commands.h"

#include <filesystem>

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class SavedListsWindowView;
class VerseTableView;

// The saved verse and surah lists: the window reads the lists of `verseFolder` or `surahFolder`
// as the table's mode switches, and a list it shows fills the table. Gives the verse table menu's
// two items their commands.
SavedListItems installSavedLists(Session& session, SavedListsWindowView& window,
                                 VerseTableView& tableView, std::filesystem::path verseFolder,
                                 std::filesystem::path surahFolder);

} // namespace mizwar::desktop
