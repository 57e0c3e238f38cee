/*
 * Holds the fixed Arabic texts of the element list window as compile-time string views, with no
 * logic of its own. Two tables tie behaviour to text. kElementModeButtons pairs each ElementMode
 * with the object name and caption of its button. kElementListMenuItems pairs each
 * ElementListCommand with its object name, its caption and whether a separator comes before it.
 */
#pragma once

// The texts the element list window shows: its caption, buttons, the nine combination modes,
// the scope and overlap boxes with their hints, and the items of the list's menu.

#include "search/element_search.h"

#include <string_view>

namespace mizwar {

inline constexpr std::u16string_view kElementListCaption =
    u"قائمة الحركات والحروف والكلمات والجذور والعبارات (العناصر)";
inline constexpr std::u16string_view kAddElementCaption = u"إضافة إلى القائمة";
inline constexpr std::u16string_view kElementSearchCaption = u"بحث";
inline constexpr std::u16string_view kVerseScopeCaption = u"آيات";
inline constexpr std::u16string_view kWordScopeCaption = u"كلمات";
inline constexpr std::u16string_view kWordScopeHint =
    u"العناصر التي بها مسافة يتم تجاهلها أيضا هذا الخيار لا يأخذ بعين الاعتبار الاستقلال مهما كان "
    u"نوعه وتوابعه في البحث العادي";
inline constexpr std::u16string_view kOverlapCaption = u"تداخل";
inline constexpr std::u16string_view kOverlapHint = u"عند البحث عن عنصرين فأكثر";
inline constexpr std::u16string_view kSearchAsRootsCaption = u"البحث كـ : جذور/عادي";
inline constexpr std::u16string_view kSpecialListHint =
    u"نقر مزدوج على اسم القائمة لجعلها الافتراضية في الإحصاء الخاص بالجذور";
// The name the main window's menu «أدوات البرنامج» gives the window (Ctrl+N).
inline constexpr std::u16string_view kElementListMenuCaption =
    u"قائمة البحث المتعدد : حروف - كلمات - جذور - عبارات ...";
// The question asked for the name a list is saved under.
inline constexpr std::u16string_view kChooseListName = u"اختر اسما لهذه القائمة";

// A combination mode's button.
struct ElementModeButton {
    ElementMode mode;
    // A plain C string, unlike the UTF-16 caption and hint.
    const char* objectName;
    std::u16string_view caption;
    // The empty braces in the table give exactly this empty view.
    std::u16string_view hint; // empty: none
};

// Nine entries, one per ElementMode value. Only AtLeastOneCountedOnce carries a hint, which says
// that each element is counted once.
inline constexpr ElementModeButton kElementModeButtons[] = {
    {ElementMode::BeginsWithOne, "beginsWithOneButton", u"تبدأ بأحد العناصر", {}},
    {ElementMode::EndsWithOne, "endsWithOneButton", u"تنتهي بأحد العناصر", {}},
    {ElementMode::BeginsAndEnds, "beginsAndEndsButton", u"تبدأ بـ وتنتهي بـ", {}},
    {ElementMode::BeginsAndEndsWithSame,
     "beginsAndEndsWithSameButton",
     u"تبدأ وتنتهي بأحد العناصر",
     {}},
    {ElementMode::AtLeastOne, "atLeastOneButton", u"عنصر على الأقل", {}},
    {ElementMode::AtLeastOneCountedOnce, "atLeastOneCountedOnceButton",
     u"عنصر على الأقل ( يُحسب مرة )", u"أحد العناصر على الأقل مع احتساب العنصر مرة واحدة"},
    {ElementMode::AllAnyOrder, "allAnyOrderButton", u"معا لا يهم الترتيب", {}},
    {ElementMode::AllInOrder, "allInOrderButton", u"معا مرتبة لا يهم السبق", {}},
    {ElementMode::AllInOrderAfterEach, "allInOrderAfterEachButton", u"معا مرتبة مع السبق", {}},
};

// The items of the list's menu, in menu order.
enum class ElementListCommand {
    // The fifteen enumerators follow the rows of kElementListMenuItems one for one and in the same
    // order. ElementListWindow::commandEnabled switches on them.
    ShowRootListNames,
    ShowListNames,
    ShowWorkingList,
    ImportTextFile,
    CopyList,
    SaveList,
    SaveRootList,
    RemoveSelected,
    KeepSelected,
    FindElement,
    ClearList,
    RemoveMarks,
    SendToComparisonOne,
    SendToComparisonTwo,
    ShowComparison,
};

struct ElementListMenuItem {
    ElementListCommand command;
    const char* objectName;
    std::u16string_view caption;
    // Defaults to false, so rows with three initialisers get no separator. Five rows set it,
    // opening the import, save, remove, find and comparison groups.
    bool separatorBefore = false;
};

// The captions of RemoveSelected, KeepSelected and FindElement hold their keys (Del, Ctrl+Del, F3)
// inside the text, padded with spaces, since the struct has no field for a shortcut. ClearList
// names the minus key the same way.
inline constexpr ElementListMenuItem kElementListMenuItems[] = {
    {ElementListCommand::ShowRootListNames, "showRootListNamesItem",
     u"عرض أسماء قوائم الإحصاء الخاص بالجذور المحفوظة سابقا"},
    {ElementListCommand::ShowListNames, "showListNamesItem", u"عرض أسماء القوائم المحفوظة سابقا"},
    {ElementListCommand::ShowWorkingList, "showWorkingListItem",
     u"عرض عادي لا يخص القوائم المحفوظة"},
    {ElementListCommand::ImportTextFile, "importTextFileItem", u"إستيراد قائمة من ملف نصي ...",
     true},
    {ElementListCommand::CopyList, "copyListItem", u"نسخ القائمة الحالية"},
    {ElementListCommand::SaveList, "saveListItem", u"حفظ القائمة الحالية تحت اسم ...", true},
    {ElementListCommand::SaveRootList, "saveRootListItem",
     u"حفظ القائمة الحالية كإحصاء خاص بالجذور تحت اسم ..."},
    {ElementListCommand::RemoveSelected, "removeSelectedItem",
     u"استثناء العناصر المختارة                                      Del", true},
    {ElementListCommand::KeepSelected, "keepSelectedItem",
     u"اختيار العناصر المحددة                                Ctrl+Del"},
    {ElementListCommand::FindElement, "findElementItem",
     u"البحث عن عنصر في هذه القائمة  ( الضغط على  F3  لمتابعة البحث )", true},
    {ElementListCommand::ClearList, "clearListItem",
     u"مسح كل ما في القائمة  (الضغط على علامة الناقص -)"},
    {ElementListCommand::RemoveMarks, "removeMarksItem", u"حذف التشكيل"},
    {ElementListCommand::SendToComparisonOne, "sendToComparisonOneItem",
     u"إرسال للمقارنة  ( مجموعة رقم 1 )", true},
    {ElementListCommand::SendToComparisonTwo, "sendToComparisonTwoItem",
     u"إرسال للمقارنة  ( مجموعة رقم 2 )"},
    {ElementListCommand::ShowComparison, "showComparisonItem", u"عرض المجموعـتين"},
};

} // namespace mizwar
