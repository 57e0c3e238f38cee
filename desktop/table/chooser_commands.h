#pragma once

#include <QString>

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class GroupingWindowView;
class MainFrame;
class SortingWindowCommands;
class VerseTableView;
class WindowSet;

// The choosers of the main window: the go-to window (the go-to button, F5), in the verse table's
// menu «اختيار آيات ...» (verse mode), «اختيار سُور ...», «اختيار أجزاء ...», «اختيار أحزاب ...»
// and «اختيار صفحات ...» (enabled in verse mode), in «إحصاء الكلمات والحروف» the distinctive words
// of a surah (Ctrl+Y), and the grouping window's «نقل ما في الجدول إلى نافذة الاختيارات ...».
// The go-to window's lists follow the table's show-all commands; the verse chooser, and the
// chooser of parts, hizbs and pages, close when the table lists surahs.
void installChooserCommands(MainFrame& frame, Session& session, const WindowSet& windows,
                            VerseTableView& tableView, SortingWindowCommands& sorting);

// For a picture (--screenshot): `script` opens a chooser and works it as a user would, its words
// separated by spaces: "goTo [SURAH VERSE [ok]]", "units KIND [N,N… [show|isolate|add|exclude]]",
// "verses [last [show]]", "distinctive [SURAH [MODE [ok]]]".
void runChooserScript(const QString& script, const WindowSet& windows);

} // namespace mizwar::desktop
