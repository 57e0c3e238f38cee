#pragma once

// The context menu of the search box: items that insert the symbols of the query
// language at the caret and items that edit the query. Which items are shown and enabled follows
// the box's text, the root-search state and the text rendering.

#include "corpus/corpus_types.h"

#include <span>
#include <string>
#include <string_view>

namespace mizwar {

enum class SearchBoxAction {
    RemoveSpaces, // «نزع المسافات»
    RemoveMarks,  // «حذف التشكيل», also a double click on the box
    InsertSymbol, // the Tag says which symbol
    Keyboard,     // «لوحـة الـمـفـاتـيـح»: the on-screen keyboard
    Copy,         // «نسخ»
    SelectAll,    // «تحديد الكل»
    RootListing,  // the word and root listings of the root search (Tag 1 words, 2 roots)
};

struct SearchBoxMenuItem {
    std::u16string_view name; // the item's object name
    std::u16string_view caption;
    std::u16string_view rootStateCaption; // empty: the same caption in the root state
    SearchBoxAction action;
    int tag = 0;
    std::u16string_view shortcut; // as the menu shows it ("Ctrl+D"); empty for none
};

// The items in menu order.
std::span<const SearchBoxMenuItem> SearchBoxMenuItems();

struct SearchBoxMenuItemState {
    bool shown = true;
    bool enabled = true;
    std::u16string_view caption;
};

// How an item looks when the menu opens over a box holding `text`.
SearchBoxMenuItemState searchBoxMenuItemState(const SearchBoxMenuItem& item,
                                              std::u16string_view text, bool rootState,
                                              TextRendering rendering);

// The symbol an insert item puts at the caret, by its Tag (1..12); empty for any other Tag.
std::u16string_view SymbolOfTag(int tag);

// «نزع المسافات»: the text without its spaces.
std::u16string RemoveSpaces(std::u16string_view text);
// «حذف التشكيل»: the text without the marks of `Marks9` (the eight marks and the dagger alef).
std::u16string RemoveMarks(std::u16string_view text);

} // namespace mizwar
