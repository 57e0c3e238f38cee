#pragma once

#include <filesystem>

namespace mizwar {
class Prompts;
class Session;
} // namespace mizwar

namespace mizwar::desktop {

class GroupingWindowView;
class MainFrame;
class NotebookWindowView;
class SortingWindowView;

// «دفـتـر الملاحظات» (Ctrl+Alt+C) in «أدوات البرنامج» shows the notebook kept in `folder`. Its
// «لصق شريط النتائج في آخر الصفحة» takes the information line of the sorting window when it is
// shown, else of the grouping window when it is shown, else the main window's.
void installNotebookCommands(MainFrame& frame, Session& session, NotebookWindowView& window,
                             const SortingWindowView& sorting, const GroupingWindowView& grouping,
                             std::filesystem::path folder, Prompts& prompts);

} // namespace mizwar::desktop
