#pragma once

// What the element list shares with the rest of the session: the special list of the root
// statistics, read at start from the «.qaimj» list the settings name ([is] qa) and handed to the
// sorting window's kind «إحصاء خاص», and replaced by a double click on a list's name.

#include "element_lists/element_list_window.h"

#include <string_view>

namespace mizwar {

class IniFile;
class Session;

// At start: the elements of the list [is] qa names, from `lists`, become the special list (none
// when it names no readable «.qaimj» list).
void LoadSpecialListAtStart(Session& session, const SavedElementLists& lists);

// A double click on the name `name` while the «.qaimj» names are shown and the list (the loaded
// list) is not empty: the list becomes the special list and its file name («name.qaimj») goes to
// [is] qa. False, and nothing changed, otherwise.
bool MakeSpecialList(Session& session, std::u16string_view name);

// At exit: [is] qa written when this run changed it.
void WriteSpecialListName(const Session& session, IniFile& ini);

} // namespace mizwar
