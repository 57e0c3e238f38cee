#pragma once

// The four orders of the letter box (a radio group of its menu `letterBoxMenu`, kept in the
// settings under "Nhor" as the item's Tag).

#include <span>
#include <string>
#include <string_view>

namespace mizwar {

enum class LetterOrder {
    Descending = 1,      // by count, most frequent first (default)
    Ascending = 2,       // by count, least frequent first
    FirstAppearance = 3, // in the order the letters first occur in the text
    Alphabetical = 4,    // in the Arabic locale's order of the letters
};

struct LetterOrderItem {
    LetterOrder order;
    std::string_view name; // the item's object name
    // The caption in letters mode; in marks mode "حروف" reads "حركات".
    std::u16string_view lettersCaption;
    std::u16string_view marksCaption;
};

// The items in menu order.
std::span<const LetterOrderItem> letterOrderItems();

// The value kept under "Nhor": the item's Tag, "1".."4".
std::u16string letterOrderSettingValue(LetterOrder order);
// Any other value gives Descending.
LetterOrder letterOrderFromSetting(std::u16string_view value);

} // namespace mizwar
