/*
 * Maps the four letter-box orders to their menu items and to the one-character value the settings
 * keep, and turns any stored value it cannot read back into the default descending order.
 */
#include "letterbox/letter_order.h"

#include <array>

namespace mizwar {

namespace {

constexpr std::array<LetterOrderItem, 4> kItems{{
    {LetterOrder::Descending, "descendingOrderItem", u"ترتيب تنازلي لتكرار الحروف",
     u"ترتيب تنازلي لتكرار الحركات"},
    {LetterOrder::Ascending, "ascendingOrderItem", u"ترتيب تصاعدي لتكرار الحروف",
     u"ترتيب تصاعدي لتكرار الحركات"},
    {LetterOrder::FirstAppearance, "firstAppearanceOrderItem",
     u"ترتيب عادي للحروف ( حسب أسبقية ورودها في النص القرآني )",
     u"ترتيب عادي للحركات ( حسب أسبقية ورودها في النص القرآني )"},
    {LetterOrder::Alphabetical, "alphabeticalOrderItem", u"ترتيب ألـفبائي للحروف",
     u"ترتيب ألـفبائي للحركات"},
}};

} // namespace

std::span<const LetterOrderItem> letterOrderItems() {
    return kItems;
}

std::u16string letterOrderSettingValue(LetterOrder order) {
    // The enum's values 1..4 become the digits "1".."4", so Alphabetical (4) is stored as u'0' +
    // 4, which is "4".
    return std::u16string(1, static_cast<char16_t>(u'0' + static_cast<int>(order)));
}

LetterOrder letterOrderFromSetting(std::u16string_view value) {
    // Only a single digit from 1 to 4 is cast back; "0", "5", "12" or an empty value all fall
    // through to Descending.
    if (value.size() == 1 && value[0] >= u'1' && value[0] <= u'4')
        return static_cast<LetterOrder>(value[0] - u'0');
    return LetterOrder::Descending;
}

} // namespace mizwar
