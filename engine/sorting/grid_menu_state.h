#pragma once

// Which items of the sorting window's grid menu are shown and enabled, worked out from the window's
// state when the menu opens.

#include "sorting/sorting_window_state.h"

namespace mizwar {

struct GridMenuState {
    // The number filters (range, outside, divisible, not divisible, prime): two rows at least.
    bool numberFilters = false;
    // The filters on the repetition: shown for merged tables only.
    bool repetitionFiltersShown = false;
    // «استثناء العناصر المحددة»: two rows at least.
    bool excludeSelected = false;
    // «اختيار العناصر المحددة»: shown while the selection leaves some row out.
    bool keepSelectedShown = false;
    // The complement against the whole text: rows that are neither phrases nor letters.
    bool complementInText = false;
    // The complement against the adopted table: while «اعتماد الجدول» is offered.
    bool complementInAdopted = false;
    // The memory items and the option of its merge rule: shown for merged tables only.
    bool memoryShown = false;
    // «إضافة الجدول الحالي إلى الذاكرة»: the table holds rows.
    bool storeTable = false;
    // «إضافة المحفوظ إلى الجدول», «عرض المحفوظ كجدول معتمد», «مسح الذاكرة»: the memory holds a row.
    bool storedItems = false;
    // «الذهاب إلى الترتيب رقم ...»: shown while the search order is shown.
    bool goToSequenceShown = false;
    // «الذهاب إلى السطر رقم ...» and «نسخ العمود رقم ... »: the table holds rows.
    bool goToRow = false;
    bool copyColumn = false;
    // «إضافة كل الكلمات إلى القائمة»: the table holds rows; «مسح القائمة وإضافة كل الكلمات إليها»
    // also needs elements in the element list, as «مسح القائمة» does.
    bool addToList = false;
    bool clearAndAddToList = false;
    bool clearList = false;
    // «فرز ملخص لعناصر الجدول»: a table not already summarised, two rows at least.
    bool merge = false;
    // «فرز مفصل لحروف الجدول»: not in letters mode.
    bool letterDetail = false;
    // «نزع التشكيل»: some element holds a vowel mark.
    bool removeMarks = false;
    // «إرسال للمقارنة»: two rows at least.
    bool sendToComparison = false;
    // «شرح رموز الجدول»: shown for a table of codes of the root state with two rows at least.
    bool explainCodesShown = false;
};

// `listHoldsElements`: the element list holds elements.
GridMenuState GridMenuStateOf(const SortingWindowState& w, bool listHoldsElements);

} // namespace mizwar
