#pragma once

// «عرض كل الكلمات المكمِّلة بالنسبة لكلمات القرآن كاملا»: the elements of the text that the sorting
// window's table does not hold, with their counts, in order of first appearance. The text is the
// whole text in the active rendering (its roots or tag strings for a table of the root state), or
// while «البحث في الجدول» is on the verses of the verse table, or for a table of surahs the surah
// of its selected row. It is cut into elements as the table was filled (an entry of two bases
// such as «إنّ/ما» stays one root).

#include "sorting/sorting_context.h"

namespace mizwar {

// Whether the complement is offered: the table holds rows that are neither phrases nor letters.
bool TextComplementAvailable(const ElementTable& table);

// Puts the complement into the window (caption «إحصاء كل الكلمات المكمِّلة …», the totals on the
// bar). No element left empties the table, whose bar reads «لا يوجد نتائج». Returns the rows.
int ComplementInText(SortingContext ctx);

} // namespace mizwar
