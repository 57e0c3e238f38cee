#pragma once

#include <filesystem>
#include <functional>

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class CodeTableWindowView;
class MainFrame;
class NumericOrderWindowView;

// The letter-code commands of the main window: the item "شيفـرة الـحـروف" (Ctrl+B) in
// the tools menu opens the code window, whose model is attached here over the session's code
// state and the code tables of `codesFolder` ("shifra"). The code measure item «الشيفرة» (made with
// the measure menu, found by its name) is shown while the code feature is on. `tableChanged`
// shows the verse table again after the code window recomputed its measure column;
// `recomputeStatement` computes the statement shown again when the code state changed.
void installCodeCommands(MainFrame& frame, Session& session, CodeTableWindowView& window,
                         const std::filesystem::path& codesFolder,
                         std::function<void()> tableChanged,
                         std::function<void()> recomputeStatement = {});

// The numeric ordering of the verse table: the item "الترتيب الرقمي لآيات الجدول ..." of the
// verse table's context menu, offered for a table of verses with rows while the code window's
// numeric order box «الترتيب الرقـمـي» is on, opens the numeric-order window over the code table in
// use.
void installNumericOrderCommands(MainFrame& frame, Session& session,
                                 NumericOrderWindowView& window);

} // namespace mizwar::desktop
