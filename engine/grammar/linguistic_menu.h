#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace mizwar {

// One item of the menu `N395` "إحصائيات لغوية مهمة": its Tag, the query it writes into the search
// box and its caption (the description of its code; for a compound query, the words it finds).
struct LinguisticMenuItem {
    int tag;
    std::u16string_view query;
    std::u16string_view caption;
};

// The five submenus of `N395`, in their order in the menu.
enum class LinguisticSubmenu {
    Prefixes,  // "سوابق", handler N102Click
    Suffixes,  // "لواحق", N171Click
    Nouns,     // "أسماء", N316Click
    Verbs,     // "أفعال", N364Click
    Particles, // "حروف وأدوات", N382Click
};

struct LinguisticSubmenuTable {
    LinguisticSubmenu which;
    std::string_view name;    // the objectName of the submenu in the desktop
    std::string_view handler; // the click handler its items share
    std::u16string_view caption;
    std::span<const LinguisticMenuItem> items;
};

inline constexpr std::u16string_view kLinguisticMenuCaption = u"إحصائيات لغوية مهمة";

// The submenus with their items, in menu order.
std::span<const LinguisticSubmenuTable> linguisticSubmenus();
const LinguisticSubmenuTable& linguisticSubmenu(LinguisticSubmenu which);

// The query of the item with `tag` in `which`; nothing for a Tag the submenu does not hold.
std::optional<std::u16string_view> linguisticQuery(LinguisticSubmenu which, int tag);

} // namespace mizwar
