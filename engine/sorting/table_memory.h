#pragma once

// The memory of the sorting window: a list of elements with their measures and repetitions that
// gathers tables one after another («إضافة الجدول الحالي إلى الذاكرة»), can be added back to the
// table («إضافة المحفوظ إلى الجدول») or shown as the table («عرض المحفوظ كجدول معتمد»), and is
// emptied on demand («مسح الذاكرة»). Equal elements are compared exactly; an element met again
// gets the sum of the two repetitions, or the larger one while «تفعيل خاصية (جمع التكرار/أخذ أكبر
// تكرار) …» is off. The memory commands are offered for merged tables only.

#include "sorting/element_fill.h"
#include "sorting/sorting_window_state.h"

namespace mizwar {

// «إضافة الجدول الحالي إلى الذاكرة»: the table's rows go into the memory.
void StoreTable(SortingWindowState& w);

// «إضافة المحفوظ إلى الجدول»: the memory's rows go into the table (rows appended take their row
// number as order key and sequence); the bar reads the table's totals with the kinds, and the
// table is shown as after a summary filling (it becomes the adopted one). Nothing happens while
// the memory is empty.
void AddStoredToTable(SortingWindowState& w, const ElementMeasure& measure);

// «عرض المحفوظ كجدول معتمد»: the table becomes the memory's rows, numbered from 1, shown as after a
// summary filling. Nothing happens while the memory is empty.
void ShowStoredAsTable(SortingWindowState& w, const ElementMeasure& measure);

// «مسح الذاكرة».
void ClearStore(SortingWindowState& w);

} // namespace mizwar
