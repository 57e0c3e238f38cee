/*
 * Keeps one fixed description per rendering, in code order '1'..'6', and builds the main window
 * caption from the program version and a rendering's caption. renderingInfo finds an entry by its
 * code, so the table's order must follow the codes.
 */
#include "corpus/rendering_info.h"

#include "base/build_info.h"

#include <array>

namespace mizwar {

namespace {

constexpr std::array<RenderingInfo, 6> kRenderings{{
    {TextRendering::FirstScript, "firstScriptItem", "Shift+F1", u"الرسم الأول", false},
    {TextRendering::FirstScriptDotless, "firstScriptDotlessItem", "Shift+F2",
     u"الرسم الأول من دون تنقيط", true},
    {TextRendering::Uthmani, "uthmaniItem", "Shift+F3", u"الرسم العثماني", false},
    {TextRendering::UthmaniWithoutMarks, "uthmaniWithoutMarksItem", "Shift+F4",
     u"الرسم العثماني من دون تشكيل", false},
    {TextRendering::Standard, "standardItem", "Shift+F5", u"الرسم الإملائي", false},
    {TextRendering::StandardWithoutMarks, "standardWithoutMarksItem", "Shift+F6",
     u"الرسم الإملائي من دون تشكيل", false},
}};

} // namespace

const RenderingInfo& renderingInfo(TextRendering rendering) {
    // The code minus '1' is the index: code '3' gives 2, the Uthmani entry.
    return kRenderings[static_cast<std::size_t>(renderingCode(rendering) - u'1')];
}

std::span<const RenderingInfo> renderingItems() {
    return kRenderings;
}

std::u16string mainWindowCaption(TextRendering rendering) {
    return std::u16string(u"Mizwar - إصدار الإعراب ") + std::u16string(programVersion()) + u" - " +
           std::u16string(renderingInfo(rendering).caption);
}

} // namespace mizwar
