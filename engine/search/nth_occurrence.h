#pragma once

// «البحث عن حرف أو كلمة أو عبارة معينة ذات رقم معين في جدول الآيات ...» (Ctrl+U): the phrase of the
// search box with a given number among all its occurrences in the verse table, taken in table
// order; its row becomes the current row and the information line tells where it stands as a share
// of the table's letters and words.

#include "search/hit_list.h"
#include "search/search_context.h"

#include <string>
#include <string_view>

namespace mizwar {

inline constexpr std::u16string_view kWritePhrase = u"اكتب عبارة في مربع البحث";
inline constexpr std::u16string_view kAskPhraseNumber =
    u"أدخل رقم العبارة المراد البحث عنها في جدول الآيات";
inline constexpr std::u16string_view kNotANumber = u"ما كتبته غير صحيح";
inline constexpr std::u16string_view kBeyondPhrases =
    u"قد تجاوزت عدد العبارات الموجودة في جدول الآيات";

struct NthOccurrence {
    bool found = false;
    // The sentence shown asks for a phrase in the search box: focus it.
    bool focusSearchBox = false;
    int row = 0;          // the table row (1-based) that holds the occurrence; it is now current
    HitRange hit;         // where it stands in the row's text, to select and colour
    std::u16string label; // the information line, also written to the table's label
};

// Asks the number with the text box, finds that occurrence (counted from the end with
// `ReverseCount`) and makes its row current. Refusals show their sentence and change nothing.
NthOccurrence FindNthOccurrence(SearchContext session);

} // namespace mizwar
