/*
 * Holds the captions of the root state's mode and statistics-kind buttons, and the wording that
 * changes with the root state. Each entry pairs a tag with a button name, a caption and an
 * optional hint. RootModeCaption looks a tag up among the modes. RootSearchState's setters accept
 * only root mode tags or kinds 1 to 8, and ignore anything else.
 */
#include "roots/root_search_state.h"

#include "roots/root_modes.h"

#include <algorithm>
#include <array>

namespace mizwar {

namespace {

constexpr std::u16string_view kFirstPositionsHint = u"المواقع الأولى فقط للجذور المطلوبة";

// The entries are in button order, not tag order (1, 10, 12, 2, 9 …). Modes 3 and 4 alone carry
// the first-positions hint.
constexpr std::array<RootButtonText, 11> kModes{{
    {1, u"atLeastOneRootButton", u"جذر على الأقل", {}},
    {10, u"atLeastOnePositionOnceButton", u"جذر على الأقل : الموضع مرة واحدة", {}},
    {12, u"atLeastOneRootOnceButton", u"جذر على الأقل : الجذر مرة واحدة", {}},
    {2, u"allTogetherButton", u"الجذور معا", {}},
    {9, u"allTogetherPositionOnceButton", u"الجذور معا : الموضع مرة واحدة", {}},
    {3, u"inOrderButton", u"الجذور مرتبة لا يهم السبق", kFirstPositionsHint},
    {4, u"inOrderFirstPositionsButton", u"الجذور مرتبة مع السبق", kFirstPositionsHint},
    {5, u"consecutiveButton", u"الجذور متتالية", {}},
    {6, u"consecutiveNoOverlapButton", u"الجذور متتالية دون تداخل", {}},
    {7, u"consecutiveOrderedButton", u"الجذور متتالية مرتبة", {}},
    {8, u"consecutiveOrderedNoOverlapButton", u"الجذور متتالية مرتبة دون تداخل", {}},
}};

constexpr std::array<RootButtonText, 8> kKinds{{
    {1, u"rootsKindButton", u"جذور", {}},
    {2, u"prefixesKindButton", u"سوابق", {}},
    {3, u"suffixesKindButton", u"لواحق", {}},
    {4, u"affixesKindButton", u"سوابق ولواحق", {}},
    {5, u"rootsAndAffixesKindButton", u"جذور وسوابق ولواحق", {}},
    {6, u"attachedKindButton", u"متعلقات", {}},
    {7, u"everythingKindButton", u"الكل", {}},
    {8, u"specialKindButton", u"إحصاء خاص",
     u"قائمة البحث المتعدد هي المسؤولة عن إنشاء قوائم خاصة للجذور Ctrl+N"},
}};

} // namespace

std::span<const RootButtonText> RootModeButtons() {
    return kModes;
}

std::span<const RootButtonText> RootStatisticsKinds() {
    return kKinds;
}

// A tag that no mode button uses gives an empty view.
std::u16string_view RootModeCaption(int tag) {
    for (const RootButtonText& m : kModes)
        if (m.tag == tag)
            return m.caption;
    return {};
}

// The four forms come in the same order for both states, so fields such as theWords pick the
// matching word in either state.
CaptionWords captionWords(bool rootState) {
    if (rootState)
        return {u"الجذور", u"جذور", u"جذر", u"الجذر"};
    return {u"الكلمات", u"كلمات", u"كلمة", u"الكلمة"};
}

std::u16string_view RootButtonCaption(bool rootState) {
    return rootState ? u"الإحصاء العادي\nF1" : u"إحصاء الجذور\nF1";
}

std::u16string RootStatisticsMenuCaption(bool rootState) {
    return u"إحصاء " + std::u16string(captionWords(rootState).theWords) + u" والحروف    ";
}

void RootSearchState::chooseMode(int tag) {
    // A tag that is not a root mode leaves the current mode unchanged.
    if (isRootMode(tag))
        modeTag = tag;
}

void RootSearchState::chooseStatisticsKind(int tag) {
    if (tag >= 1 && tag <= 8)
        statisticsKind = tag;
}

} // namespace mizwar
