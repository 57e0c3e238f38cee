/*
 * Builds the search box's context menu: a fixed table of items, each with a caption, an optional
 * caption for root mode, an action, a tag and an optional shortcut. searchBoxMenuItemState decides
 * each item's caption and whether it is shown or enabled, from the box text, the root mode and the
 * text rendering. Insert-symbol items carry a tag that SymbolOfTag turns into the symbol to
 * insert. RemoveSpaces and RemoveMarks build the edited text for the two editing actions.
 */
#include "search/search_box_menu.h"

#include "counting/letter_classes.h"

#include <algorithm>

namespace mizwar {

namespace {

using A = SearchBoxAction;

// The parameters put rootStateCaption fifth so that it and the shortcut can be left out, but it
// goes third in the returned braces to follow the member order of SearchBoxMenuItem.
constexpr SearchBoxMenuItem I(std::u16string_view name, std::u16string_view caption, A action,
                              int tag = 0, std::u16string_view rootStateCaption = {},
                              std::u16string_view shortcut = {}) {
    return {name, caption, rootStateCaption, action, tag, shortcut};
}

// SearchBoxMenuItems returns the items in this order. Each InsertSymbol tag indexes kSymbols; for
// example insertAnyRunItem has tag 9, so SymbolOfTag(9) gives "*".
constexpr SearchBoxMenuItem kItems[] = {
    I(u"removeSpacesItem", u"نزع المسافات", A::RemoveSpaces),
    I(u"removeMarksItem", u"حذف التشكيل  ( نقر مزدوج )", A::RemoveMarks),
    I(u"insertDaggerAlefItem", u"إدراج الألف الخنجرية", A::InsertSymbol, 1),
    I(u"insertSmallYaaItem", u"إدراج الياء الصغيرة", A::InsertSymbol, 2),
    I(u"insertAnyLetterItem", u"إدراج الرمز  ؟  للدلالة على حرف ما", A::InsertSymbol, 8),
    I(u"insertAnyRunItem",
      u"إدراج الرمز  *  للدلالة على صفر حرف فأكثر وإن كان بين الكلمات فيعتبر كلمة", A::InsertSymbol,
      9, u"إدراج الرمز  *  للدلالة على جذر ما"),
    I(u"insertFollowedByItem", u"إدراج الرمز  .  علامة النقطة للدلالة على وجود ما يكتب بعده مباشرة",
      A::InsertSymbol, 11),
    I(u"insertNotFollowedByItem",
      u"إدراج الرمز  -  علامة الناقص للدلالة على عدم وجود ما يكتب بعده مباشرة عكس علامة النقطة",
      A::InsertSymbol, 10),
    I(u"insertIndependenceItem", u"إدراج الرمز  /  للدلالة على الاستقلال", A::InsertSymbol, 12),
    I(u"insertAnyMarkItem", u"إدراج الرمز  ^  أحد التشكيلات الثمانية", A::InsertSymbol, 3),
    I(u"insertAnyMarkButShaddaItem",
      u"إدراج الرمز  ~  كل التشكيلات إلا الشدة مع حذف التأشيرة من خيار السماح بالشدة",
      A::InsertSymbol, 4),
    I(u"insertTanwinItem", u"إدراج الرمز  @  التنوين : ضمتين فتحتين كسرتين", A::InsertSymbol, 5),
    I(u"insertShortVowelItem", u"إدراج الرمز  %  التشكيلات الثلاثة : فتحة ضمة كسرة",
      A::InsertSymbol, 6),
    I(u"insertUnmarkedItem", u"إدراج الرمز  =  يوضع بعد الحرف للدلالة على أنه غير مشكَّل",
      A::InsertSymbol, 7),
    I(u"keyboardItem", u"لوحـة الـمـفـاتـيـح", A::Keyboard, 0, {}, u"Ctrl+D"),
    I(u"sortRootQueryWordsItem", u"فرز الكلمات/العبارات التي تحتوي على (الجذور/المتعلقات)",
      A::RootListing, 1),
    I(u"sortRootQueryRootsItem", u"فرز الجذور التي تحتوي على (الجذور/المتعلقات)", A::RootListing,
      2),
    I(u"copySearchTextItem", u"نسخ", A::Copy),
    I(u"selectSearchTextItem", u"تحديد الكل", A::SelectAll, 0, {}, u"Ctrl+Q"),
};

// The symbols by Tag; entry 0 is unused.
constexpr std::u16string_view kSymbols[] = {
    {}, u"\u0670", u"\u06E6", u"^", u"~", u"@", u"%", u"=", u"\u061F", u"*", u"-", u".", u"/",
};

// Returns true when any character of text occurs in set, so an empty text gives false.
bool holdsAny(std::u16string_view text, std::u16string_view set) {
    return std::any_of(text.begin(), text.end(),
                       [set](char16_t c) { return set.find(c) != std::u16string_view::npos; });
}

bool isUthmani(TextRendering r) {
    return r == TextRendering::Uthmani || r == TextRendering::UthmaniWithoutMarks;
}

} // namespace

std::span<const SearchBoxMenuItem> SearchBoxMenuItems() {
    return kItems;
}

// Fields this switch does not set keep the defaults of SearchBoxMenuItemState. That covers
// Keyboard and Copy items, and insert items with tags 8 and 9, whose state differs only in
// caption.
SearchBoxMenuItemState searchBoxMenuItemState(const SearchBoxMenuItem& item,
                                              std::u16string_view text, bool rootState,
                                              TextRendering rendering) {
    SearchBoxMenuItemState s;
    // Root mode takes the alternate caption only when the item has one; insertAnyRunItem is the
    // only item here that does.
    s.caption = rootState && !item.rootStateCaption.empty() ? item.rootStateCaption : item.caption;
    switch (item.action) {
    case A::RemoveSpaces:
        s.enabled = text.find(u' ') != std::u16string_view::npos;
        break;
    case A::RemoveMarks:
        // This checks the Marks8 set, while RemoveMarks itself drops characters of Marks9.
        s.enabled = holdsAny(text, Marks8);
        break;
    case A::SelectAll:
        s.enabled = !text.empty();
        break;
    case A::RootListing:
        s.shown = rootState;
        // A root listing is enabled only when at least one character passes LetterChar.
        s.enabled = std::any_of(text.begin(), text.end(), LetterChar);
        break;
    case A::InsertSymbol:
        // Tags 1 and 2 are shown only in Uthmani renderings outside root mode. Tags 10 to 12 are
        // shown only in root mode, and tags 3 to 7 only outside it.
        switch (item.tag) {
        case 1:
        case 2:
            s.shown = isUthmani(rendering) && !rootState;
            break;
        case 10:
        case 11:
        case 12:
            s.shown = rootState;
            break;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            s.shown = !rootState;
            break;
        default:
            break;
        }
        break;
    case A::Keyboard:
    case A::Copy:
        break;
    }
    return s;
}

// Tag 0, negative tags and tags of 13 or more give an empty view instead of reading past the
// table.
std::u16string_view SymbolOfTag(int tag) {
    if (tag < 1 || tag >= static_cast<int>(std::size(kSymbols)))
        return {};
    return kSymbols[tag];
}

// Only U+0020 is dropped; tabs and other spacing characters stay.
std::u16string RemoveSpaces(std::u16string_view text) {
    std::u16string out;
    for (char16_t c : text)
        if (c != u' ')
            out.push_back(c);
    return out;
}

// Drops each character found in Marks9 and keeps the rest in their order.
std::u16string RemoveMarks(std::u16string_view text) {
    std::u16string out;
    for (char16_t c : text)
        if (Marks9.find(c) == std::u16string_view::npos)
            out.push_back(c);
    return out;
}

} // namespace mizwar
