#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace mizwar {

// The keys the main window handles itself, before the focused control sees them, as two tables of
// rules: one for key-downs (function keys, keys with Ctrl, Alt or Shift) and one for the typed
// characters after them. The first rule that matches wins. A rule whose condition fails lets the
// search go on; a rule that applies decides whether the key is consumed.

// The key-downs with a rule.
enum class MainKey {
    F1,
    F2,
    F3,
    F4,
    F5,
    CtrlD,
    CtrlAltY,
    CtrlEnter,
    CtrlPadStar,   // Ctrl + numeric-pad *
    ShiftPadMinus, // Shift + numeric-pad −
    CtrlPadPlus,   // Ctrl + numeric-pad +
    CtrlPadMinus,  // Ctrl + numeric-pad −
    AltS,
    ShiftF,
};

// What a rule asks the window to do.
enum class MainKeyCommand {
    RootsStatistics,  // as `BitBtn7`
    SwitchWaw,        // as `BitBtn5`
    ShowAllVerses,    // as `BitBtn3`
    ShowAllSurahs,    // as `BitBtn2`
    GoToVerse,        // as `BitBtn4`
    ShowKeyboard,     // the on-screen keyboard `Tclavie`
    ShowCodesList,    // `Tkaimat_jodour`
    SearchInTable,    // as `BitBtn1`, only over the rows shown
    FocusDisplayBox,  // `RichEdit1`
    GoToLine,         // the go-to-line box on the verse table
    FocusLettersSum,  // `Ed2F1`, its text selected
    FocusTable,       // `StringGrid1`
    ShowAllWords,     // as `BitBtn8`
    SearchDisplayBox, // the search box text in the display box
    FocusSearchBox,   // "+": `Edit1`, its text selected
    Search,           // Enter: as `BitBtn1`
    StartEqualsQuery, // "=": the search box holds "=" with the caret before it
    FocusArchiveList, // "/": `ListBox1` (verses) or `ListBox2` (surahs)
    ArchiveFirst,     // "ب"
    ArchivePrevious,  // "س"
    ArchiveNext,      // "م"
    ArchiveLast,      // "ن"
};

// The state of the window that the conditions read.
struct MainKeyState {
    // `BitBtn1` .. `BitBtn8` enabled (index 1..8; index 0 unused).
    std::array<bool, 9> buttonEnabled{};
    // The archive buttons `SpeedButton1` .. `SpeedButton4` enabled (index 1..4).
    std::array<bool, 5> archiveButtonEnabled{};
    bool rootState = false;          // the root search state is on
    bool focusInSearchBox = false;   // `Edit1`
    bool focusInTypingField = false; // `Edit1`, `Ed2F1`, `ListBox15` or `ListBox16`
    bool focusInArchiveList = false; // `ListBox1` or `ListBox2`
};

struct KeyDecision {
    bool handled = false;                  // a rule applied
    bool consumed = false;                 // the focused control never sees the key
    std::optional<MainKeyCommand> command; // what to run (nothing for a key only swallowed)
};

// The key-down rules; a key that no rule handles goes on to the character rules.
KeyDecision decideKeyDown(MainKey key, const MainKeyState& state);

// The character rules, for the character a key typed.
KeyDecision decideCharacter(char16_t c, const MainKeyState& state);

} // namespace mizwar
