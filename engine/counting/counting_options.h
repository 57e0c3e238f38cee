#pragma once

// The options that change what the counting primitives count. Each one is the state of a menu
// item of the main window; the desktop binds the items listed here to these fields, and every
// primitive reads the options it is given at call time.

#include <span>
#include <string>
#include <string_view>

namespace mizwar {

// Which letters count as one (radio group; saved under "Nhor2" as "1".."4").
enum class AlphabetMode {
    Alphabetical, // «الحروف الهجائية الـ 29»: hamza counted on its own
    Abjad,        // «الحروف الأبجدية الـ 28»: hamza counted with the alef
    AllSeparated, // «كل الحروف مـفـصـلـة»: every written form is its own letter
    OneOfTheGreatest, // «معجزة إحدى الكُبَر» (hidden item): the counting of "one of the greatest"
};

// How an alef maqsura that is the seat of a letter (a Nabra) is counted (radio group).
enum class NabraMode {
    AsYaa,         // «احتساب النبرة ياء»: as ya, with its two dots
    AsAlefMaqsura, // «احتساب النبرة ألف مقصورة»: as alef maqsura, without dots
    NotALetter, // «عدم احتساب النبرة حرفا» (hidden item): not a letter at all
};

// What the letters column of the verse table shows (radio group under «تغيير عمود الحروف إلى»).
enum class ColumnMeasureChoice {
    Letters,          // «الحروف»
    DistinctLetters,  // «الحروف دون تكرار»
    Diacritics,       // «الحركات»
    Dots,             // «النقط»
    ChosenLettersSum, // «جمع تكرار الحروف»
    Code,             // «الشيفرة»: the code value of the text
    Luminous,         // «الحروف النورانية»
};

struct CountingOptions {
    AlphabetMode alphabetMode = AlphabetMode::Alphabetical;
    NabraMode nabraMode = NabraMode::AsAlefMaqsura;
    bool hamzaAsHamza = false;      // the hamza forms count as one hamza, alef maqsura as alef
    bool daggerAlefIsMark = false;  // the dagger alef counts among the marks
    bool marksInLetterBox = false;  // the letter box counts the marks instead of the letters
    bool chosenLettersOnce = false; // the letters of the sum box count once each
    ColumnMeasureChoice columnMeasure = ColumnMeasureChoice::Letters;
    // The code '1'..'6' of the current text rendering (Nabra and letter folding depend on it);
    // the corpus keeps it in step with its own rendering. '3' is the Uthmani text of first start.
    char16_t rendering = u'3';
    // The text of the letters-sum box.
    std::u16string chosenLetters;

    bool operator==(const CountingOptions&) const = default;
};

// ---- The menu items ----------------------------------------------------------------------------

struct AlphabetModeItem {
    AlphabetMode mode;
    std::string_view name; // the item's object name
    std::u16string_view caption;
    bool visible;
};

struct NabraModeItem {
    NabraMode mode;
    std::string_view name;
    std::u16string_view caption;
    bool visible;
};

struct ColumnMeasureItem {
    ColumnMeasureChoice choice;
    std::string_view name;
    std::u16string_view caption;
};

// A check item bound to one boolean field of CountingOptions.
struct CountingCheckItem {
    bool CountingOptions::*field;
    std::string_view name;
    std::u16string_view caption;
};

// The items in menu order.
std::span<const AlphabetModeItem> alphabetModeItems();
std::span<const NabraModeItem> nabraModeItems();
std::span<const ColumnMeasureItem> columnMeasureItems();
std::span<const CountingCheckItem> countingCheckItems();

// The submenu «تغيير عمود الحروف إلى» that holds the column measure items.
inline constexpr std::string_view kColumnMeasureMenuName = "columnMeasureMenu";
std::u16string_view columnMeasureMenuCaption();

// The caption of the letters-sum box when it is empty.
inline constexpr std::u16string_view kChosenLettersHint = u"جمع الحروف";

// ---- Choosing an item --------------------------------------------------------------------------
// Each returns true when the options changed, so the caller knows to recompute what depends on
// them; choosing the item that is already chosen changes nothing.

// In OneOfTheGreatest mode the Nabra is always counted as alef maqsura, so choosing it also chooses
// NabraMode::AsAlefMaqsura.
bool chooseAlphabetMode(CountingOptions& options, AlphabetMode mode);
// While OneOfTheGreatest is chosen the Nabra mode stays AsAlefMaqsura.
bool chooseNabraMode(CountingOptions& options, NabraMode mode);
// Also switches the letter box to marks mode for Diacritics and back to letters mode for the
// others.
bool chooseColumnMeasure(CountingOptions& options, ColumnMeasureChoice choice);

// ---- Captions of the measure -------------------------------------------------------------------

struct MeasureCaptions {
    std::u16string_view measureLabel; // information lines
    std::u16string_view shortCaption; // column headers
    std::u16string_view longCaption;  // chart and lists
    int letterBoxColumns;             // 2 or 1 when the measure sets them, 0 when it leaves them
};

MeasureCaptions measureCaptions(ColumnMeasureChoice choice);
// The label of the information lines, e.g. "    الحروف ".
std::u16string_view MeasureLabel(ColumnMeasureChoice choice);

// ---- Settings ----------------------------------------------------------------------------------

// The value kept under "Nhor2": "1" Alphabetical, "2" Abjad, "3" AllSeparated, "4"
// OneOfTheGreatest.
std::u16string alphabetModeSettingValue(AlphabetMode mode);
// Any other value gives Alphabetical.
AlphabetMode alphabetModeFromSetting(std::u16string_view value);

} // namespace mizwar
