#pragma once

// The searches by attribute conditions: the verse filter ("=" and conditions on the whole text
// of each verse or surah), word conditions ("==", each word of a row) and letter conditions
// ("===", each letter of a row). Each compiles and checks its conditions before the table is
// touched, so a refused query leaves the table as it was.

#include "conditions/attribute_conditions.h"
#include "search/search_context.h"
#include "search/text_search.h"

#include <string_view>

namespace mizwar {

// `=` + conditions: keeps the rows whose whole text satisfies `conditions` (the text after the
// "="). A condition on the repetition ("ت") searches the table's rows whatever `inTable` says;
// the old repetition counts and hit lists are kept when the table's rows were searched with the
// repetition column shown, otherwise the column is hidden. The archive is not offered.
TextSearchResult AttributeFilter(SearchContext session, std::u16string_view conditions,
                                 bool inTable);

// The condition search in modes 1 and 3: `conditions` (the text after "==" or "===") tried on each
// word
// (`ConditionScope::Words`) or letter (`ConditionScope::Letters`) of each row; a row with at
// least one item that satisfies them is kept with the number of such items as its repetition and
// their places as its hit list (verse mode).
TextSearchResult ConditionSearch(SearchContext session, std::u16string_view conditions,
                                 bool inTable, ConditionScope scope);

} // namespace mizwar
