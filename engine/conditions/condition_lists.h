#pragma once

// The words or letters of the verse table's rows that satisfy attribute conditions, gathered into
// a list for the sorting window: the statistics of a «==» or «===» query, and the lists of the
// word or letter at a given place in each row ("the last word of each verse").

#include "conditions/attribute_conditions.h"
#include "search/search_context.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// One distinct word or letter (or, listed one by one, one occurrence).
struct ConditionListEntry {
    std::u16string item;
    std::int64_t occurrences = 0;
    // The item's measure (`ColumnMeasureB`).
    std::int64_t measure = 0;
};

struct ConditionElementList {
    std::u16string heading;
    std::vector<ConditionListEntry> entries;
    std::int64_t occurrences = 0;
    // The totals line under the list.
    std::u16string totals;
};

// How a list is laid out: one entry per distinct item in order of first occurrence, or one entry
// per occurrence in the order met.
enum class ConditionListForm { Summarised, OneByOne };

// «إحصاء الكلمات التي يوجد بها» (Ctrl+F5): the words ("==") or letters ("===") of the table's rows
// that satisfy the conditions of `query`. A query with another prefix, conditions that cannot be
// read or are longer than kMaxConditionsLength, or an empty table give nothing and show their
// sentence.
std::optional<ConditionElementList>
ConditionStatistics(SearchContext session, std::u16string_view query,
                    ConditionListForm form = ConditionListForm::Summarised);

// The conditions that an entry of the place box stands for: an entry beginning with a letter
// other than "ع" is used after "ع÷1.", one beginning with "ع" as it is, any other is put after
// "ع" (so «3», «-1», «÷7», «×» select
// the third, the last, every seventh and the prime-numbered places).
std::u16string PlaceEntryConditions(std::u16string_view entry);

// The listings «ملخصة» (Ctrl+Alt+L) / «كلمة كلمة» (Ctrl+Alt+B) of words and «ملخصة»
// (Ctrl+Alt+R) / «حرف حرف» (Ctrl+Alt+S) of letters: the items at the places of `entry`
// (`PlaceEntryConditions`) in every row of the table. An entry longer than kMaxConditionsLength
// is refused with kConditionsTooLong.
std::optional<ConditionElementList> PlaceList(SearchContext session, std::u16string_view entry,
                                              ConditionScope scope, ConditionListForm form);

} // namespace mizwar
