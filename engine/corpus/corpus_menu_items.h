#pragma once

// The menu items and buttons of the main window that switch the corpus options, as data: the
// desktop builds its items from these and calls the `CorpusStore` setters.

#include "corpus/corpus_types.h"

#include <span>
#include <string_view>

namespace mizwar {

// The three radio items of the interrogative-ma modes, in menu order.
struct InterrogativeMaItem {
    InterrogativeMaMode mode;
    std::string_view name; // the item's object name
    std::u16string_view caption;
    std::string_view shortcut;
    int tag; // the item's Tag value (0 when it has none)
};
std::span<const InterrogativeMaItem> interrogativeMaItems();

// The check item of the basmala option.
inline constexpr std::string_view kBasmalaItemName = "basmalaItem";
inline constexpr std::u16string_view kBasmalaItemCaption =
    u"جعل البسملة في بداية كل سورة عدا سورة التوبة";
inline constexpr std::string_view kBasmalaItemShortcut = "Ctrl+Alt+K";

// The waw button (F2); its caption is `CorpusStore::wawButtonCaption`.
inline constexpr std::string_view kWawButtonName = "wawButton";
inline constexpr std::u16string_view kWawButtonHint =
    u"عرض كل آيات وسور القرآن الكريم بدمج واو العطف أو فصلها حسب ما هو مكتوب على هذا الزر";

// The roots statistics button (F1), the root state's switch; enabled by
// `CorpusStore::rootsStatisticsEnabled`.
inline constexpr std::string_view kRootsButtonName = "rootStateButton";
inline constexpr std::u16string_view kRootsButtonCaption = u"إحصاء الجذور\nF1";
inline constexpr std::u16string_view kRootsButtonHint =
    u"يعمل مع الرسم الأول والرسم العثماني مع خيار القرآن الكريم الافتراضي";

} // namespace mizwar
