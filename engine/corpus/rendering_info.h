#pragma once

#include "corpus/corpus_types.h"

#include <string>
#include <string_view>

namespace mizwar {

// What the program shows of a rendering: the radio item of the menu `N44` that selects it, its
// shortcut and caption, and whether its letters are drawn without dots.
struct RenderingInfo {
    TextRendering rendering;
    std::u16string_view itemName; // "N4", "_N4", "N5", "N140", "N137", "N141"
    std::u16string_view shortcut; // "Shift+F1" .. "Shift+F6"
    std::u16string_view caption;  // "الرسم العثماني" …
    bool dotlessDisplay;          // only rendering '2': same text, letters shown without dots
};

const RenderingInfo& renderingInfo(TextRendering rendering);

// The main window's caption: "Mizwar - إصدار الإعراب 4.4.3 - " + the rendering's caption.
std::u16string mainWindowCaption(TextRendering rendering);

} // namespace mizwar
