#pragma once

// The four actions of the choosers of surahs, parts, hizbs, pages and verses: how a choice turns
// into rows of the verse table.

#include <array>
#include <string_view>

namespace mizwar {

enum class ChooserAction {
    Show,    // «عرض»: the table becomes the chosen verses or surahs
    Isolate, // «عزل»: keep only the table's rows that were chosen
    Add,     // «إضافة»: append the chosen verses or surahs the table lacks
    Exclude, // «استثناء»: remove the chosen rows from the table
};

inline constexpr std::array<ChooserAction, 4> kChooserActions = {
    ChooserAction::Show, ChooserAction::Isolate, ChooserAction::Add, ChooserAction::Exclude};

// The caption of an action's radio button.
inline std::u16string_view chooserActionCaption(ChooserAction a) {
    switch (a) {
    case ChooserAction::Isolate:
        return u"عزل";
    case ChooserAction::Add:
        return u"إضافة";
    case ChooserAction::Exclude:
        return u"استثناء";
    case ChooserAction::Show:
        break;
    }
    return u"عرض";
}

// The enabled state of the four actions before a chooser is shown: every action while the table
// has rows (or, for the verse chooser, while the display box holds text); on an empty table only
// «عرض», which becomes the checked one.
struct ChooserActions {
    ChooserAction checked = ChooserAction::Isolate;
    bool othersEnabled = true; // «عزل», «إضافة» and «استثناء»

    bool enabled(ChooserAction a) const { return a == ChooserAction::Show || othersEnabled; }
    void shownOver(bool tableHasRows) {
        othersEnabled = tableHasRows;
        if (!tableHasRows)
            checked = ChooserAction::Show;
    }
};

} // namespace mizwar
