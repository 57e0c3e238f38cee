#pragma once

#include "base/ini_file.h"
#include "base/vcl_colour.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mizwar {

// Height, width, top and left of a window in pixels (keys "h", "w", "t", "l").
struct WindowGeometry {
    std::int32_t height = 800;
    std::int32_t width = 800;
    std::int32_t top = 30;
    std::int32_t left = 100;
    friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

// The windows whose place and size the settings file keeps, in the order they are written at exit.
// The section of each is in the table of geometry sections in settings.cpp.
enum class SavedWindow {
    GoToWindow,                    // the go-to dialog «اختيار»
    SortingWindow,                 // «فرز الكلمات والحروف»
    ElementListWindow,             // the element lists
    VerseChooserWindow,            // «اختيار الآيات»
    CodeTableWindow,               // «جـدول الشيفرات»
    SavedListsWindow,              // the saved verse lists
    CodesListWindow,               // the list of the grammatical codes
    GroupingWindow,                // grouping the table into surahs, parts …
    RepetitionWindow,              // «تكرار التكرار»
    DistinctiveWordsChooserWindow, // the surah chooser of the distinctive words «اختر سُورة»
    TableStatisticsWindow,         // «إحصائيات الـجـدول»
};
inline constexpr size_t kSavedWindowCount = 11;

// The largest size or distance in pixels a stored value may give (far beyond any screen), and the
// largest font size; a stored value beyond them reads as damaged, that is as its default.
inline constexpr std::int32_t kMaxStoredPixels = 16384;
inline constexpr std::int32_t kMaxStoredFontSize = 200;

// Everything the settings file "ini.ini" holds, with the defaults that a missing file, section
// or key (or a value that cannot be read) gives. The comment of each field names its key as
// [section] key. The file itself is an IniFile; this is its typed reading.
struct Settings {
    // The main window and its options.
    struct Main {
        std::u16string renderingCode = u"3";       // [F1] NR: text rendering '1'..'6'
        std::u16string interrogativeMaCode = u"3"; // [F1] NI: interrogative ma '1'..'3'
        bool wawMerged = true;                     // [F1] waw: conjunction waw merged
        bool basmala = false;                      // [F1] BS: the basmala option
        std::u16string alphabetMode = u"1";        // [F1] Nhor2: '1'..'4' (AlphabetMode)
        std::u16string letterBoxOrder = u"1";      // [F1] Nhor: '1'..'4' (LetterOrder)
        std::u16string lastVerse = u"1";           // [F1] AA: VerseNo of the last current row
        std::u16string lastSurah = u"1";           // [F1] AS: SurahNo of the last current row
        std::int32_t verseColumnWidth = 300;       // [F1] Cw4: verse-text column (<= 0 means 300)
        std::int32_t upperPanelHeight = 490;       // [F1] P6h: display box and chart panel
        std::int32_t chartHeight = 225;            // [F1] chart
        bool chartShown = false;                   // [F1] tam (written as "Tam"): the chart shown
        bool maximised = false;                    // [F1] max: the main window closed maximised
        bool hints = true;                         // [Sh] hint
        bool optionsOnLeft = true;                 // [9aw] YS: the options column on the left
        bool letterBoxBelowDisplay = false;        // [lis] box: the wide letter box or the vertical
        std::int32_t optionsColumnWidth = 200;     // [CPG] w
        std::array<bool, 6> panelsCollapsed{true, true, true, true, true, true}; // [CP1..CP6] CO
        friend bool operator==(const Main&, const Main&) = default;
    } main;

    // Fonts and colours (the colour state of the main window); changed by the settings windows.
    struct Appearance {
        std::int32_t tableFontSize = 15;                    // [F1] FZ
        std::u16string tableFontName = u"Times New Roman";  // [F1] FN
        VclColour tableTextColour = vcl::clBlack;           // [F1] SFC
        VclColour tableBackColour = vcl::clWhite;           // [F1] SC
        VclColour tableHeaderColour{0x00F6EEE6};            // [F1] SGC: both gradient ends
        VclColour displayTextColour = vcl::clBlack;         // [F1] FC (DisplayTextColour)
        VclColour displayBackColour = vcl::clWhite;         // [F1] RC (DisplayBackColour)
        std::int32_t displayFontSize = 28;                  // [sp] 1 (the small box: 8 less)
        std::int32_t tableRowHeight = 30;                   // [sp] 3
        VclColour searchTextColour = vcl::clBlack;          // [Co] 3a
        VclColour searchBackColour = vcl::clWhite;          // [Co] kha
        VclColour rootSearchTextColour = vcl::clBlack;      // [Co] jo
        VclColour rootSearchBackColour = vcl::clMoneyGreen; // [Co] joka
        VclColour hitColour = vcl::clRed;                   // [Co] lors
        VclColour infoLabelColour = vcl::clBlack;           // [Co] lab: black = transparent
        // [CoJ] 1..15: the fifteen root colours (`RootColours`).
        std::array<VclColour, 15> rootColours{
            vcl::clRed,     vcl::clBlue,   vcl::clMaroon, vcl::clLime,    vcl::clGreen,
            vcl::clYellow,  vcl::clOlive,  vcl::clPurple, vcl::clFuchsia, vcl::clAqua,
            vcl::clSkyBlue, vcl::clSilver, vcl::clTeal,   vcl::clBlack,   vcl::clInfoBk};
        bool applyToAllWindows = false;   // [Ta] alw: the appearance applies to every window
        bool manualSearchArchive = false; // [ya] daw: the search archive is filled by hand
        friend bool operator==(const Appearance&, const Appearance&) = default;
    } appearance;

    // The code table window.
    struct CodeWindow {
        std::u16string tableName;         // [F9] IS: the current code table
        bool repetitionOption = false;    // [F9] dtik: the repetition option
        bool numericOrder = false;        // [F9] Cb1: numeric order on (read back as "cb1")
        bool featureOn = false;           // [F9] n99: the code feature switched on
        std::int32_t listBoxHeight = 180; // [F9] LBh
        friend bool operator==(const CodeWindow&, const CodeWindow&) = default;
    } codeWindow;

    // The sorting window.
    struct SortingWindow {
        std::int32_t column2Width = 200; // [F3] Cw2
        bool hideOption = false;         // [F3] ik: the hide option
        bool immediateOption = true;     // [F3] fa: the immediate option
        friend bool operator==(const SortingWindow&, const SortingWindow&) = default;
    } sortingWindow;

    std::int32_t codesListColumnWidth = 500; // [KJ] Cw1: description column of the codes list
    bool modernPageNumbering = true;         // [IS] TSaf: modern (true) or older page numbers
    std::u16string elementListFile;          // [is] qa: loaded when the element list is created

    // Place and size of the windows, indexed by SavedWindow.
    std::array<WindowGeometry, kSavedWindowCount> windows = defaultGeometries();

    friend bool operator==(const Settings&, const Settings&) = default;

    WindowGeometry& geometry(SavedWindow w) { return windows[static_cast<size_t>(w)]; }
    const WindowGeometry& geometry(SavedWindow w) const { return windows[static_cast<size_t>(w)]; }
    // The section that holds a window's geometry ("F2", "KJ", "IS2" …).
    static std::u16string_view geometrySection(SavedWindow w);
    static std::array<WindowGeometry, kSavedWindowCount> defaultGeometries();

    // Reads every key; whatever is missing or unreadable keeps its default. A choice outside its
    // documented range (a rendering code other than '1'..'6', a verse number beyond 6,236 …)
    // gives the default too, so that a damaged file can never leave the program without text; so
    // does a size or place in pixels outside ±kMaxStoredPixels (a window size must be positive)
    // and a font size outside 1..kMaxStoredFontSize.
    static Settings readFrom(const IniFile& ini);

    // Writes the keys that the main window stores when it closes, in this order: the geometry of
    // each SavedWindow (with Cw2, ik, fa after F3's, IS, LBh, Cb1, dtik, n99 after F9's and Cw1
    // after KJ's); then in F1: Cw4 (only when the verse table lists verses), P6h, NR, NI, AA
    // (table lists verses) or AS (table lists surahs), neither when the table is empty, then waw,
    // BS, Nhor, Nhor2, chart, Tam, max; then IS TSaf, CPG w and CP1..CP6 CO. Saving the file is
    // left to the caller (IniFile::save).
    void writeAtExit(IniFile& ini, bool tableListsVerses, bool tableEmpty) const;

    // Writes one key by its section and name (any case), as the settings windows do when they
    // close. False when the key is not one of the settings.
    bool writeKey(IniFile& ini, std::u16string_view section, std::u16string_view key) const;

    // Writes every key (the exit keys and those of the settings windows).
    void writeAll(IniFile& ini) const;
};

} // namespace mizwar
