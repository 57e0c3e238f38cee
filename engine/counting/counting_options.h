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
    Alphabetical,     // `hija`: the 29 letters of the alphabet (hamza counted on its own)
    Abjad,            // `abjad`: the 28 letters (hamza counted with the alef)
    AllSeparated,     // `N274`: every written form is its own letter
    OneOfTheGreatest, // `kubar` (hidden item): the counting of "one of the greatest"
};

// How an alef maqsura that is the seat of a letter (a Nabra) is counted (radio group).
enum class NabraMode {
    AsYaa,         // `N304`: as ya, with its two dots
    AsAlefMaqsura, // `N305`: as alef maqsura, without dots
    NotALetter,    // `N306` (hidden item): not a letter at all
};

// What the letters column of the verse table shows (radio group under `N301`).
enum class ColumnMeasureChoice {
    Letters,          // `N302`
    DistinctLetters,  // `N184`
    Diacritics,       // `N297`
    Dots,             // `N328`
    ChosenLettersSum, // `N341`
    Code,             // `N280`: the code value of the text
    Luminous,         // `N286`
};

struct CountingOptions {
    AlphabetMode alphabetMode = AlphabetMode::Alphabetical;
    NabraMode nabraMode = NabraMode::AsAlefMaqsura;
    bool hamzaAsHamza = false;      // `N307`
    bool daggerAlefIsMark = false;  // `N183`
    bool marksInLetterBox = false;  // `ttachkeel`
    bool chosenLettersOnce = false; // `onc`
    ColumnMeasureChoice columnMeasure = ColumnMeasureChoice::Letters;
    // The code '1'..'6' of the current text rendering (Nabra and letter folding depend on it);
    // the corpus keeps it in step with its own rendering. '3' is the Uthmani text of first start.
    char16_t rendering = u'3';
    // The text of the letters-sum box `Ed2F1`.
    std::u16string chosenLetters;

    bool operator==(const CountingOptions&) const = default;
};

// ---- The menu items ----------------------------------------------------------------------------

struct AlphabetModeItem {
    AlphabetMode mode;
    std::string_view name; // the item's component name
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

// The submenu `N301` that holds the column measure items.
inline constexpr std::string_view kColumnMeasureMenuName = "N301";
std::u16string_view columnMeasureMenuCaption();

// The caption of the letters-sum box `Ed2F1` when it is empty.
inline constexpr std::u16string_view kChosenLettersHint = u"جمع الحروف";

// ---- Choosing an item --------------------------------------------------------------------------
// Each returns true when the options changed, so the caller knows to recompute what depends on
// them; choosing the item that is already chosen changes nothing.

// In `kubar` mode the Nabra is always counted as alef maqsura, so choosing `kubar` also chooses
// `N305`.
bool chooseAlphabetMode(CountingOptions& options, AlphabetMode mode);
// While `kubar` is chosen the Nabra mode stays `N305`.
bool chooseNabraMode(CountingOptions& options, NabraMode mode);
// Also switches the letter box to marks mode for `N297` and back to letters mode for the others.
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

// The value kept under "Nhor2": "1" hija, "2" abjad, "3" N274, "4" kubar.
std::u16string alphabetModeSettingValue(AlphabetMode mode);
// Any other value gives `hija`.
AlphabetMode alphabetModeFromSetting(std::u16string_view value);

} // namespace mizwar
