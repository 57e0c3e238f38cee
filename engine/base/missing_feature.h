#pragma once

#include <string_view>

namespace mizwar {

// What a control says while the feature behind it is not part of this version yet: one sentence
// in the message window, in the words of the search kinds that are missing
// (kSearchKindMissing), so that no enabled control is silent.
inline constexpr std::u16string_view kFeatureMissing =
    u"هذه الخاصية غير متوفرة في هذه النسخة من البرنامج";

} // namespace mizwar
