/*
 * Holds the menu tables for the counting options and the rules applied when an item is chosen.
 * Each table lists its items in menu order with the object name and Arabic caption the desktop
 * uses. The accessors hand them out as spans over static storage, so the views stay valid for the
 * whole run. The choose functions apply the choice and any option it forces to the options, and
 * report a change by comparing the whole struct before and after. The rest map a measure to its
 * captions and an alphabet mode to and from its saved setting value.
 */
#include "counting/counting_options.h"

#include <array>

namespace mizwar {

namespace {

// The fourth item is hidden (visible false). Its mode can still be reached through
// chooseAlphabetMode and the setting value "4".
constexpr std::array<AlphabetModeItem, 4> kAlphabetModeItems{{
    {AlphabetMode::Alphabetical, "alphabeticalItem",
     u"الحروف الهجائية الـ 29 ( مثل الرسم الأول مع زيادة إحصاء الهمزة )", true},
    {AlphabetMode::Abjad, "abjadItem", u"الحروف الأبجدية الـ 28 ( احتساب الهمزة مع الألف )", true},
    {AlphabetMode::AllSeparated, "allFormsSeparatedItem", u"كل الحروف مـفـصـلـة", true},
    {AlphabetMode::OneOfTheGreatest, "oneOfTheGreatestItem", u"معجزة إحدى الكُبَر", false},
}};

// NotALetter is the hidden item of this group.
constexpr std::array<NabraModeItem, 3> kNabraModeItems{{
    {NabraMode::AsYaa, "nabraAsYaaItem", u"احتساب النبرة ياء", true},
    {NabraMode::AsAlefMaqsura, "nabraAsAlefMaqsuraItem", u"احتساب النبرة ألف مقصورة", true},
    {NabraMode::NotALetter, "nabraNotALetterItem", u"عدم احتساب النبرة حرفا", false},
}};

constexpr std::array<ColumnMeasureItem, 7> kColumnMeasureItems{{
    {ColumnMeasureChoice::Letters, "lettersMeasureItem", u"الحروف"},
    {ColumnMeasureChoice::DistinctLetters, "distinctLettersMeasureItem", u"الحروف دون تكرار"},
    {ColumnMeasureChoice::Diacritics, "diacriticsMeasureItem", u"الحركات"},
    {ColumnMeasureChoice::Dots, "dotsMeasureItem", u"النقط"},
    {ColumnMeasureChoice::ChosenLettersSum, "chosenLettersSumMeasureItem", u"جمع تكرار الحروف"},
    {ColumnMeasureChoice::Code, "codeMeasureItem", u"الشيفرة"},
    {ColumnMeasureChoice::Luminous, "luminousMeasureItem", u"الحروف النورانية"},
}};

// Each item holds a pointer to a bool member, so one piece of code can read and write
// options.*field for any check item.
const std::array<CountingCheckItem, 4> kCheckItems{{
    {&CountingOptions::hamzaAsHamza, "hamzaAsHamzaItem",
     u"احتساب الحروف ( أ إ آ ئ ؤ ء ) همزة واحتساب الألف مقصورة ( ى ) ألفا"},
    {&CountingOptions::daggerAlefIsMark, "daggerAlefIsMarkItem",
     u"احتساب الألف الخنجرية مع حركات التشكيل"},
    {&CountingOptions::marksInLetterBox, "marksInLetterBoxItem",
     u"إحصاء حركات التشكيل بدل الحروف في مربع الحروف"},
    {&CountingOptions::chosenLettersOnce, "chosenLettersOnceItem",
     u"عدم تكرار الحروف  :  لحساب مجموع تكرار الحروف"},
}};

} // namespace

std::span<const AlphabetModeItem> alphabetModeItems() {
    return kAlphabetModeItems;
}
std::span<const NabraModeItem> nabraModeItems() {
    return kNabraModeItems;
}
std::span<const ColumnMeasureItem> columnMeasureItems() {
    return kColumnMeasureItems;
}
std::span<const CountingCheckItem> countingCheckItems() {
    return kCheckItems;
}

std::u16string_view columnMeasureMenuCaption() {
    // The submenu shows the chosen item's caption after these trailing spaces.
    return u"تغيير عمود الحروف إلى    ";
}

bool chooseAlphabetMode(CountingOptions& options, AlphabetMode mode) {
    // Comparing whole structs reports a change made only by the forced Nabra mode, and reports
    // false when nothing moved.
    const CountingOptions before = options;
    options.alphabetMode = mode;
    if (mode == AlphabetMode::OneOfTheGreatest)
        options.nabraMode = NabraMode::AsAlefMaqsura;
    return !(options == before);
}

bool chooseNabraMode(CountingOptions& options, NabraMode mode) {
    const CountingOptions before = options;
    // The requested mode is ignored while OneOfTheGreatest is chosen. For example, asking for
    // AsYaa leaves AsAlefMaqsura and returns false if that was already set.
    options.nabraMode =
        options.alphabetMode == AlphabetMode::OneOfTheGreatest ? NabraMode::AsAlefMaqsura : mode;
    return !(options == before);
}

bool chooseColumnMeasure(CountingOptions& options, ColumnMeasureChoice choice) {
    const CountingOptions before = options;
    options.columnMeasure = choice;
    // Every choice writes this flag, so choosing Letters while the box counts marks returns true
    // even when columnMeasure was already Letters.
    options.marksInLetterBox = choice == ColumnMeasureChoice::Diacritics;
    return !(options == before);
}

MeasureCaptions measureCaptions(ColumnMeasureChoice choice) {
    switch (choice) {
    // Letters and DistinctLetters share captions. Only they set the letter box to 2 columns,
    // Diacritics sets 1, and the rest leave it unchanged (0).
    case ColumnMeasureChoice::Letters:
    case ColumnMeasureChoice::DistinctLetters:
        return {u"    الحروف ", u"الحروف", u"عدد الحروف", 2};
    case ColumnMeasureChoice::Diacritics:
        return {u"    الحركات ", u"الحركات", u"عدد الحركات", 1};
    case ColumnMeasureChoice::Dots:
        return {u"    النقط ", u"النقط", u"عدد النقط", 0};
    case ColumnMeasureChoice::ChosenLettersSum:
        return {u"    جمع التكرار ", u"جمع التكرار", u"جمع التكرار", 0};
    case ColumnMeasureChoice::Code:
        return {u"    الشيفرة ", u"الشيفرة", u"الشيفرة", 0};
    case ColumnMeasureChoice::Luminous:
        return {u"    النورانية ", u"النورانية", u"الحروف النورانية", 0};
    }
    // Reached only for a value outside the enumerators; it repeats the Letters captions.
    return {u"    الحروف ", u"الحروف", u"عدد الحروف", 2};
}

std::u16string_view MeasureLabel(ColumnMeasureChoice choice) {
    return measureCaptions(choice).measureLabel;
}

std::u16string alphabetModeSettingValue(AlphabetMode mode) {
    switch (mode) {
    case AlphabetMode::Alphabetical:
        return u"1";
    case AlphabetMode::Abjad:
        return u"2";
    case AlphabetMode::AllSeparated:
        return u"3";
    case AlphabetMode::OneOfTheGreatest:
        return u"4";
    }
    // Only a value outside the enumerators reaches this.
    return u"1";
}

AlphabetMode alphabetModeFromSetting(std::u16string_view value) {
    if (value == u"2")
        return AlphabetMode::Abjad;
    if (value == u"3")
        return AlphabetMode::AllSeparated;
    if (value == u"4")
        return AlphabetMode::OneOfTheGreatest;
    // The comparison is exact: "1", an empty value or " 2" all give Alphabetical.
    return AlphabetMode::Alphabetical;
}

} // namespace mizwar
