#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace mizwar {

// The keys the main window handles itself, before the focused control sees them, as two tables of
// rules: one for key-downs (function keys, keys with Ctrl, Alt or Shift) and one for the typed
// characters after them. The first rule that matches wins. A rule whose condition fails lets the
// search go on; a rule that applies decides whether the key is consumed.

// The buttons of the main window's top row, by what they do.
enum class MainButton {
    Search,        // «بحث» (Enter)
    AllSurahs,     // «عرض السور» (F4)
    AllVerses,     // «عرض الآيات» (F3)
    GoTo,          // «الانتقال لآية» (F5)
    Waw,           // «فصل الواو» / «دمج الواو» (F2)
    ButtonsToggle, // hides the other buttons to widen the search box, or shows them again
    RootState,     // «إحصاء الجذور» (F1)
    AllWords,      // «عرض الكلمات» (Alt+S)
};
inline constexpr std::size_t kMainButtonCount = 8;

// The buttons of the search archive that step through its lists.
enum class ArchiveButton {
    Last,     // key "ن"
    Previous, // key "س"
    First,    // key "ب"
    Next,     // key "م"
};
inline constexpr std::size_t kArchiveButtonCount = 4;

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
    RootsStatistics,  // as the root state button
    SwitchWaw,        // as the waw button
    ShowAllVerses,    // as the all-verses button
    ShowAllSurahs,    // as the all-surahs button
    GoToVerse,        // as the go-to button
    ShowKeyboard,     // the on-screen keyboard
    ShowCodesList,    // the list of the grammatical codes
    SearchInTable,    // as the search button, only over the rows shown
    FocusDisplayBox,  // the display box
    GoToLine,         // the go-to-line box on the verse table
    FocusLettersSum,  // the letters-sum box, its text selected
    FocusTable,       // the verse table
    ShowAllWords,     // as the all-words button
    SearchDisplayBox, // the search box text in the display box
    FocusSearchBox,   // "+": the search box, its text selected
    Search,           // Enter: as the search button
    StartEqualsQuery, // "=": the search box holds "=" with the caret before it
    FocusArchiveList, // "/": the archive's verse list or surah list
    ArchiveFirst,     // "ب"
    ArchivePrevious,  // "س"
    ArchiveNext,      // "م"
    ArchiveLast,      // "ن"
};

// The state of the window that the conditions read.
struct MainKeyState {
    // The top-row buttons enabled, indexed by MainButton.
    std::array<bool, kMainButtonCount> buttonEnabled{};
    // The archive buttons enabled, indexed by ArchiveButton.
    std::array<bool, kArchiveButtonCount> archiveButtonEnabled{};
    bool enabled(MainButton b) const { return buttonEnabled[static_cast<std::size_t>(b)]; }
    bool enabled(ArchiveButton b) const {
        return archiveButtonEnabled[static_cast<std::size_t>(b)];
    }
    bool rootState = false;          // the root search state is on
    bool focusInSearchBox = false;   // the search box
    bool focusInTypingField = false; // the search box, the letters-sum box or a letter box
    bool focusInArchiveList = false; // the archive's verse or surah list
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
