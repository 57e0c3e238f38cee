#pragma once

// The commands that join the comparison window to the windows around it: the element list's
// words sent as a group, a result's words handed to the element list, and a result list sent to
// the verse table. They live in the session's layer because the element list stands above the
// tools.

#include "element_lists/element_list_window.h"
#include "output/table_export.h"
#include "tools/comparison_window.h"

namespace mizwar {

class Session;

// «إرسال للمقارنة  ( مجموعة رقم 1 / 2 )» of the element list: its elements, in order, become
// group 1 or 2 as words numbered from 1; the results are cleared.
void SendElementListToComparison(const ElementListWindow& list, ComparisonWindow& comparison,
                                 CompareGridId group);

// «مسح القائمة وإضافة كل العناصر إليها» (`clearFirst`) and «إضافة كل العناصر إلى القائمة»: the
// words of a word grid go to the element list, which keeps one copy of each. Nothing for a grid
// of verses or surahs, or an empty one.
void AddComparisonWordsToElementList(const ComparisonWindow& comparison, CompareGridId grid,
                                     ElementListWindow& list, bool clearFirst);

// A grid's button: the list into the session's verse table (see ComparisonWindow::SendToTable);
// once it is there the search box is cleared.
CompareButtonOutcome SendComparisonToTable(ComparisonWindow& comparison, CompareGridId grid,
                                           Session& session);

// «إرسال إلى ملف إكسل» of a word grid: its words and their numbers, headed «الكلمة» and
// «رقم الكلمة», as a workbook (the sheet «المصدر» after it).
SheetModel ComparisonWordsSheet(const ComparisonWindow& comparison, CompareGridId grid,
                                const SourceDetails& source);

} // namespace mizwar
