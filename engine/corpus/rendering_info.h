#pragma once

#include "corpus/corpus_types.h"

#include <span>
#include <string>
#include <string_view>

namespace mizwar {

// What the program shows of a rendering: the radio item of the menu «اختيار الرسم القرآني» that
// selects it, its shortcut and caption, and whether its letters are drawn without dots.
struct RenderingInfo {
    TextRendering rendering;
    std::string_view itemName;   // the item's object name: "firstScriptItem", "uthmaniItem" …
    std::string_view shortcut;   // "Shift+F1" .. "Shift+F6"
    std::u16string_view caption; // "الرسم العثماني" …
    bool dotlessDisplay;         // only rendering '2': same text, letters shown without dots
};

const RenderingInfo& renderingInfo(TextRendering rendering);
// The six renderings in menu order ('1'..'6').
std::span<const RenderingInfo> renderingItems();

// The menu «اختيار الرسم القرآني» that holds the rendering items.
inline constexpr std::string_view kRenderingMenuName = "renderingMenu";
inline constexpr std::u16string_view kRenderingMenuCaption = u"اختيار الرسم القرآني";

// The main window's caption: "Mizwar - إصدار الإعراب " + the program's version + " - " + the
// rendering's caption.
std::u16string mainWindowCaption(TextRendering rendering);

} // namespace mizwar
