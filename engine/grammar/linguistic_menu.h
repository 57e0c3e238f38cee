#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace mizwar {

// One item of the menu «إحصائيات لغوية مهمة» (linguistic statistics): its Tag, the query it writes
// into the search box and its caption (the description of its code; for a compound query, the words
// it finds).
struct LinguisticMenuItem {
    int tag;
    std::u16string_view query;
    std::u16string_view caption;
};

// The five submenus of the linguistic statistics menu, in their order in the menu.
enum class LinguisticSubmenu {
    Prefixes,  // "سوابق"
    Suffixes,  // "لواحق"
    Nouns,     // "أسماء"
    Verbs,     // "أفعال"
    Particles, // "حروف وأدوات"
};

struct LinguisticSubmenuTable {
    LinguisticSubmenu which;
    std::string_view name; // the objectName of the submenu in the desktop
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
