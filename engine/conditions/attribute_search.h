#pragma once

// The searches by attribute conditions: the verse filter ("=" and conditions on the whole text
// of each verse or surah), word conditions ("==", each word of a row) and letter conditions
// ("===", each letter of a row). Each compiles and checks its conditions before the table is
// touched, so a refused query leaves the table as it was. The rows are then gone over as long
// work through `runner` (a window's worker, behind its gauge and «إيقاف»); work given up leaves
// the table, the last search text and the options as they were.

#include "base/prompts.h"
#include "conditions/attribute_conditions.h"
#include "search/search_context.h"
#include "search/text_search.h"

#include <string_view>

namespace mizwar {

// `=` + conditions: keeps the rows whose whole text satisfies `conditions` (the text after the
// "="). A condition on the repetition ("ت") searches the table's rows whatever `inTable` says;
// the old repetition counts and hit lists are kept when the table's rows were searched with the
// repetition column shown, otherwise the column is hidden. The archive is not offered. Conditions
// longer than kMaxConditionsLength are refused with kConditionsTooLong.
TextSearchResult AttributeFilter(SearchContext session, std::u16string_view conditions,
                                 bool inTable, const LongWorkRunner& runner = RunHere);

// The condition search in modes 1 and 3: `conditions` (the text after "==" or "===") tried on each
// word (`ConditionScope::Words`) or letter (`ConditionScope::Letters`) of each row; a row with at
// least one item that satisfies them is kept with the number of such items as its repetition and
// their places as its hit list (verse mode). Conditions longer than kMaxConditionsLength are
// refused with kConditionsTooLong.
TextSearchResult ConditionSearch(SearchContext session, std::u16string_view conditions,
                                 bool inTable, ConditionScope scope,
                                 const LongWorkRunner& runner = RunHere);

} // namespace mizwar
