#pragma once

// The verse table's context menu as data, made afresh each time it opens: its items in their
// order with their captions (built from the mode's words and the measure), keys, and whether each
// is shown and enabled. The window lays its menu out from it; items that other modules install
// take their places by their id.

#include "counting/counting_options.h"
#include "table/number_filter.h"
#include "table/row_operations.h"
#include "table/temporary_memory.h"

#include <string>
#include <vector>

namespace mizwar {

class VerseTable;

enum class TableMenuItem {
    Statistics,    // «إحصائيات الـجـدول»
    ColumnMeasure, // «تغيير عمود الحروف إلى»
    NumericDescending, // «ترتيب تنـازلـي للأعمدة التي بها أرقام فقط»
    SurahsOfTable,  // surahs of the verses, or every verse of the surahs
    SelectedSurahs, // «عرض كل آيات السُور المحددة»
    AbsentSurahs, // «عرض كل آيات السُور الغائبة في جدول الآيات»
    Previous,     // the previous item of every row
    Following,    // the following item of every row
    SurahComplement,    // «عرض السُور المُكَمِّلة لسُور الجدول»
    VerseComplement,    // «عرض الآيات المُكَمِّلة لآيات الجدول»
    NumericOrder,       // «الترتيب الرقمي لآيات الجدول ...»
    Grouping,           // «تجميع جدول الآيات على شكل»
    PercentageKind,     // «اختيار نوع النسبة المئوية»
    RemoveSelected,     // Delete
    KeepSelected,       // Ctrl+Delete
    FilterRange,        // «الحصر بين عددين»
    FilterOutside,      // «استثناء حصر العددين»
    FilterDivisible,    // «قابلية القسمة على»
    FilterPrime,        // «الأعداد الأولية»
    FilterNotDivisible, // «لا يقبل القسمة على»
    MemorySave,
    MemoryAdd,
    MemoryShow,
    MemoryClear,
    SaveToDisk, // the table's list saved to disk
    ShowSaved,  // a list saved on disk
    LastRowOfPreviousRun,
    ChooseVerses,
    ChooseSurahs,
    ChooseParts,
    ChooseHizbs,
    ChoosePages,
    ToGroup1,
    ToGroup2,
    ShowComparison,
    Chart,
};

enum class TableMenuKey { None, Delete, CtrlDelete, ShiftEnter };

// One field item of a filter submenu.
struct FilterFieldItem {
    FilterField field;
    std::u16string caption;
    bool shown = true;
};

struct TableMenuEntry {
    TableMenuItem item;
    // The caption; empty where the installing module keeps its own.
    std::u16string caption;
    TableMenuKey key = TableMenuKey::None;
    bool shown = true;
    bool enabled = true;
    bool separatorBefore = false;
    // The field items of a filter submenu.
    std::vector<FilterFieldItem> fields;
};

// What the menu reads of other windows when it opens.
struct TableMenuFacts {
    ColumnMeasureChoice measure = ColumnMeasureChoice::Letters;
    bool numericOrderOn = false;  // the code window's numeric order
    bool groupingOffered = false; // the grouping of the table into surahs and others
    bool savedListsExist = false; // the saved-lists window lists a saved list
};

// The filter kind of a filter item.
NumberFilterKind filterKindOf(TableMenuItem item);

// MenuPrepare: the menu for the table and the memory as they are now.
std::vector<TableMenuEntry> MenuPrepare(const VerseTable& table, const TemporaryMemory& memory,
                                        const TableMenuFacts& facts);

// The entry of one item in a prepared menu.
const TableMenuEntry& entryOf(const std::vector<TableMenuEntry>& menu, TableMenuItem item);

} // namespace mizwar
