#pragma once

#include <functional>

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class MainFrame;
class VerseTableView;

// The display box `RichEdit1`: read-only, with its own context menu `PopupMenu4` (prepared at
// each opening): `N160` the numeric order switch, `N6` and `ar9am_ayat` (surah mode: the surah
// in the box, with verse numbers), `N114`, `N105` and `N262` (sorting of the selection: the actions
// of those names that the sorting window's installer puts on the box, enabled over a selection),
// `N145` the general form of the selection (run by
// `generalForm`), `Copy1` and `N100` select all (Ctrl+Q).
void installDisplayBoxMenu(MainFrame& frame, Session& session, VerseTableView& table,
                           std::function<void()> generalForm);

} // namespace mizwar::desktop
