#pragma once

#include <string_view>

namespace mizwar {

// The three questions of the yes/no window, one per purpose of its callers.

// Erase the notebook page? "نعم" erases it.
inline constexpr std::u16string_view kConfirmErasePage = u"هل تريد فعلا مسح هذه الصفحة ؟";

// The notebook page is not saved; save it? "نعم" saves it, "لا" erases it without saving.
inline constexpr std::u16string_view kConfirmSavePage = u"هذه الصفحة غير محفوظة هل تريد حفظها ؟";

// Delete this code table from the list? "نعم" deletes it.
inline constexpr std::u16string_view kConfirmDeleteCodeTable =
    u"هل تريد فعلا مسح هذه الشيفرة من القائمة ؟";

} // namespace mizwar
