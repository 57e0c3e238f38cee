/*
 * Connects the natural-number window to the tools menu: the window gets its model, built on the
 * given prompts, and each added menu item opens the window in the mode stored as that item's tag.
 */
#include "tools/number_analysis_commands.h"

#include "app/main_frame.h"
#include "app/menu_items.h"
#include "tools/number_analysis_window.h"
#include "tools/number_analysis_window_view.h"

#include <QAction>
#include <QMenu>

namespace mizwar::desktop {

namespace {

// The fourth field is each item's tag, the mode as an int; the triggered handler below casts it
// back, so these values must stay valid NumberAnalysisMode values.
const MenuItemSpec kToolItems[] = {
    {"primeFactorsItem", u"التحليل إلى جداء عوامل أولية", QKeySequence(Qt::CTRL | Qt::Key_F12),
     static_cast<int>(NumberAnalysisMode::Factors)},
    {"divisorsItem", u"قواسم عدد طبيعي", QKeySequence(Qt::CTRL | Qt::Key_F10),
     static_cast<int>(NumberAnalysisMode::Divisors)},
};

} // namespace

void installNumberAnalysisCommands(MainFrame& frame, Prompts& prompts,
                                   NumberAnalysisWindowView& window) {
    // The model is attached before any item can fire, because openIn does nothing while the window
    // has no model.
    window.attach(std::make_unique<NumberAnalysisWindow>(prompts));
    for (QAction* action : addMenuItems(*frame.menu(MainMenu::Tools), kToolItems)) {
        // The window is the connection's context, so the connection ends with the window; the
        // action is captured so the handler reads that item's own tag.
        QObject::connect(action, &QAction::triggered, &window, [action, &window] {
            window.openIn(static_cast<NumberAnalysisMode>(menuItemTag(*action)));
        });
    }
}

} // namespace mizwar::desktop
