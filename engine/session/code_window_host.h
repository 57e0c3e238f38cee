#pragma once

#include "letter_codes/code_table_window.h"

#include <functional>

namespace mizwar {

class Session;

// The parts of the main window that the code window reaches and that only the desktop has.
struct CodeWindowViewHooks {
    // "الشيفرة", the code measure item of the letters column, is shown or hidden.
    std::function<void(bool offered)> offerCodeMeasure;
    // The display box menu's "تفعيل الترتيب الرقمي" takes the state of the code window's
    // "الترتيب الرقـمـي" box.
    std::function<void(bool on)> numericOrderChanged;
    // The statement shown in the statement panel is computed again.
    std::function<void()> recomputeStatement;
    // The verse table's rows changed and are shown again.
    std::function<void()> tableChanged;
};

// The code window's host over the session: when the code feature goes off while the code is the
// letters-column measure, the measure returns to letters («الحروف»); when the table in use or the
// distinct option changes, the letters column is computed again if it shows code values (the
// other measures do not read the code state). The rest goes to the view's hooks.
CodeTableWindow::Host codeWindowHost(Session& session, CodeWindowViewHooks view);

} // namespace mizwar
