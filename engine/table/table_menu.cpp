/*
 * Builds the verse table's context menu afresh as a list of entries. It reads the table's mode,
 * row count, selection and distinct surahs, whether the temporary memory has marks in that mode,
 * and the facts gathered from other windows. Captions are put together from the mode's plural and
 * singular words, so the same items read as verses or as surahs. entryOf then looks up one item in
 * a list that MenuPrepare returned.
 */
#include "table/table_menu.h"

#include "table/verse_table.h"

#include <algorithm>

namespace mizwar {

// Any item that is not one of the four named filters falls to Range, FilterRange included.
NumberFilterKind filterKindOf(TableMenuItem item) {
    switch (item) {
    case TableMenuItem::FilterOutside:
        return NumberFilterKind::Outside;
    case TableMenuItem::FilterDivisible:
        return NumberFilterKind::Divisible;
    case TableMenuItem::FilterPrime:
        return NumberFilterKind::Prime;
    case TableMenuItem::FilterNotDivisible:
        return NumberFilterKind::NotDivisible;
    default:
        return NumberFilterKind::Range;
    }
}

std::vector<TableMenuEntry> MenuPrepare(const VerseTable& table, const TemporaryMemory& memory,
                                        const TableMenuFacts& facts) {
    using I = TableMenuItem;
    const TableMode mode = table.mode();
    const bool verses = mode == TableMode::Verses;
    const bool rows = !table.isEmpty();
    // An empty table counts as zero rows, whatever rowCount reports.
    const int n = rows ? table.rowCount() : 0;
    const std::u16string x(modeItemsWord(mode));
    const std::u16string y(modeItemWord(mode));
    // The table counts as full when it has at least as many rows as the mode has items, e.g. 114
    // rows in surah mode. A full table hides the complement and saving items.
    const bool full = n >= lastItemOf(mode);
    const bool marks = memory.any(mode);

    std::vector<TableMenuEntry> menu;
    // add appends an entry that is always enabled and has no separator. It returns the entry so
    // the caller can change enabled or fill in fields.
    const auto add = [&menu](I item, std::u16string caption, bool shown,
                             TableMenuKey key = TableMenuKey::None) -> TableMenuEntry& {
        menu.push_back({item, std::move(caption), key, shown, true, false, {}});
        return menu.back();
    };
    // group puts the separator before the entry just added, so each call opens a new group at that
    // entry.
    const auto group = [&menu] { menu.back().separatorBefore = true; };

    add(I::Statistics, {}, rows);
    add(I::ColumnMeasure, {}, rows);
    add(I::NumericDescending, {}, true);

    add(I::SurahsOfTable, verses ? u"عرض سُور آيات الجدول" : u"عرض كل آيات سُور الجدول", rows);
    group();
    add(I::SelectedSurahs, u"عرض كل آيات السُور المحددة     ", rows, TableMenuKey::ShiftEnter);
    add(I::AbsentSurahs, u"عرض كل آيات السُور الغائبة في جدول الآيات",
        verses && rows && table.distinctSurahs() < kSurahTotal);
    // A single row hides Previous when it is item 1 and Following when it is the mode's last item,
    // since no neighbour exists on that side. With two or more rows both are shown.
    const bool single = n == 1;
    add(I::Previous, u"عرض ال" + x + u" السابقة ل" + x + u" الجدول حسب ترتيب المصحف",
        rows && !(single && RowKey(table, 1) == 1));
    add(I::Following, u"عرض ال" + x + u" اللاحقة ل" + x + u" الجدول حسب ترتيب المصحف",
        rows && !(single && RowKey(table, 1) == lastItemOf(mode)));
    add(I::SurahComplement, u"عرض السُور المُكَمِّلة لسُور الجدول", !verses && rows && !full);
    add(I::VerseComplement, u"عرض الآيات المُكَمِّلة لآيات الجدول", verses && rows && !full);

    add(I::NumericOrder, {}, verses && rows && facts.numericOrderOn);
    group();
    add(I::Grouping, {}, facts.groupingOffered);
    add(I::PercentageKind, {}, rows);

    add(I::RemoveSelected, u"استثناء ال" + x + u" المحددة", rows, TableMenuKey::Delete);
    group();
    // When the selection covers rows 1 to rowCount, keeping it would change nothing. KeepSelected
    // therefore needs a partial selection of a table with at least two rows.
    const bool wholeSelection =
        table.selectionTop() <= 1 && table.selectionBottom() >= table.rowCount();
    add(I::KeepSelected, u"اختيار ال" + x + u" المحددة", n >= 2 && !wholeSelection,
        TableMenuKey::CtrlDelete);
    const std::u16string measure(measureCaptions(facts.measure).longCaption);
    for (I item : {I::FilterRange, I::FilterOutside, I::FilterDivisible, I::FilterPrime,
                   I::FilterNotDivisible}) {
        const NumberFilterKind kind = filterKindOf(item);
        TableMenuEntry& e = add(item, std::u16string(numberFilterCaption(kind)), n >= 2);
        for (const FilterFieldTexts& f : filterFields()) {
            // Percentage appears only in the Range and Outside submenus. Every other field appears
            // in all five, shown as filterFieldOffered decides, and Measure takes the current
            // measure's long caption.
            if (f.field == FilterField::Percentage && kind != NumberFilterKind::Range &&
                kind != NumberFilterKind::Outside)
                continue;
            e.fields.push_back(
                {f.field, f.field == FilterField::Measure ? measure : std::u16string(f.caption),
                 filterFieldOffered(f.field, kind, table)});
        }
    }

    // When the mode already has marks, the save caption says the rows are added to the memory.
    // MemoryAdd also needs saving to be allowed.
    const bool saveShown = rows && !full;
    add(I::MemorySave,
        marks ? u"إضافة " + x + u" الجدول إلى ال" + x + u" المحفوظة في الذاكرة المؤقتة"
              : u"حفظ " + x + u" الجدول في الذاكرة المؤقتة",
        saveShown);
    group();
    add(I::MemoryAdd, u"إضافة ال" + x + u" المحفوظة في الذاكرة المؤقتة إلى " + x + u" الجدول",
        saveShown && marks);
    add(I::MemoryShow, u"عرض كل ال" + x + u" المحفوظة في الذاكرة", marks);
    add(I::MemoryClear, u"إفراغ الذاكرة", marks);
    add(I::SaveToDisk, u"حفظ " + x + u" الجدول في الجهاز", saveShown);
    add(I::ShowSaved, u"عرض " + x + u" محفوظة في الجهاز", facts.savedListsExist);

    add(I::LastRowOfPreviousRun, u"عرض آخر " + y + u" قُرأت في الجلسة السابقة", rows);
    group();

    add(I::ChooseVerses, {}, verses);
    group();
    add(I::ChooseSurahs, {}, true);
    // These three are always shown but are enabled only in verse mode.
    for (I item : {I::ChooseParts, I::ChooseHizbs, I::ChoosePages})
        add(item, {}, true).enabled = verses;

    add(I::ToGroup1, {}, rows);
    group();
    add(I::ToGroup2, {}, rows);
    add(I::ShowComparison, {}, true);
    add(I::Chart, {}, true);
    group();
    return menu;
}

// MenuPrepare adds an entry for every item, hidden ones included, so the menu passed here must
// come from it for the search to find one.
const TableMenuEntry& entryOf(const std::vector<TableMenuEntry>& menu, TableMenuItem item) {
    return *std::find_if(menu.begin(), menu.end(),
                         [item](const TableMenuEntry& e) { return e.item == item; });
}

} // namespace mizwar
