#pragma once

// What the root state keeps: the checked button of the root modes, the checked statistics kind of
// the panel «خيارات الإحصاء», and what the last root search leaves for the display boxes and the
// archive. Owned by the session. (Whether the root state is on is kept with the search options,
// whose panel changes with it.)

#include "roots/root_query.h"

#include <span>
#include <string>
#include <string_view>

namespace mizwar {

// One radio button of the root modes or of the statistics kinds.
struct RootButtonText {
    int tag;
    std::u16string_view name; // the button's object name
    std::u16string_view caption;
    std::u16string_view hint; // empty: none
};

// The eleven buttons of the root modes, in their order on screen.
std::span<const RootButtonText> RootModeButtons();
// The eight statistics kinds of the panel «خيارات الإحصاء» in the root state, Tags 1..8.
std::span<const RootButtonText> RootStatisticsKinds();
// The caption of a mode (empty for a Tag that is none).
std::u16string_view RootModeCaption(int tag);

// The words the captions use: «الجذور», «جذور», «جذر», «الجذر» in the root state, «الكلمات»,
// «كلمات», «كلمة», «الكلمة» in the ordinary one.
struct CaptionWords {
    std::u16string_view theWords; // الكلمات / الجذور
    std::u16string_view words;    // كلمات / جذور
    std::u16string_view word;     // كلمة / جذر
    std::u16string_view theWord;  // الكلمة / الجذر
};
CaptionWords captionWords(bool rootState);

// The caption of the root-state button (F1) in each state, and its hint.
std::u16string_view RootButtonCaption(bool rootState);
inline constexpr std::u16string_view kRootButtonHint =
    u"يعمل مع الرسم الأول والرسم العثماني مع خيار القرآن الكريم الافتراضي";
// The hint of the search box in the root state.
inline constexpr std::u16string_view kRootSearchBoxHint =
    u"هذا مربع البحث : أدخل الجذر أو الجذور أو المتعلقات التي تريد البحث عنها\n"
    u"يمكنك استخدام الرمز  ؟  للدلالة على حرف ما\n"
    u"يمكنك استخدام الرمز  *  للدلالة على جذر ما";
// The caption of the menu «إحصاء الكلمات والحروف» in each state.
std::u16string RootStatisticsMenuCaption(bool rootState);

struct RootSearchState {
    // The Tag of the checked mode button («جذر على الأقل», mode 1, at start).
    int modeTag = 1;
    // The Tag of the checked statistics kind («جذور», 1, at start).
    int statisticsKind = 1;

    // ---- The last root search ----------------------------------------------------------------
    // The table holds its result.
    bool resultShown = false;
    RootQuery query;        // its items (for the small display box)
    int mode = 1;           // the mode it used
    std::u16string letters; // each item's colour letter
    // "caption: query" or "جذر: query", as the search archive keeps it.
    std::u16string archiveText;

    // A click on a mode button (a Tag that is none changes nothing).
    void chooseMode(int tag);
    // A click on a statistics kind (a Tag that is none changes nothing).
    void chooseStatisticsKind(int tag);
};

} // namespace mizwar
