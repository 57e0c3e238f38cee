#pragma once

namespace mizwar {
class Prompts;
}

namespace mizwar::desktop {

class MainFrame;
class NumberAnalysisWindowView;

// The natural-number window's items in the tools menu: «التحليل إلى جداء عوامل أولية»
// (Tag 1, Ctrl+F12) and «قواسم عدد طبيعي» (Tag 2, Ctrl+F10) set the window's mode, apply it
// and show it. The window's model is attached here; its notices go through `prompts`.
void installNumberAnalysisCommands(MainFrame& frame, Prompts& prompts,
                                   NumberAnalysisWindowView& window);

} // namespace mizwar::desktop
