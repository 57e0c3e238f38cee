#include "session/main_window_keys.h"

namespace mizwar {

namespace {

enum class Condition {
    None,
    Button,           // `BitBtn<n>` enabled
    ArchiveButton,    // `SpeedButton<n>` enabled; the key is consumed either way
    RootState,        // the root state is on
    NotInArchiveList, // neither archive list has the focus
    NotInSearchBox,   // the search box does not have the focus
    InTypingField,    // the focus is in a field where characters are typed: not handled
};

struct KeyRule {
    MainKey key;
    Condition condition;
    int n; // the button of the condition
    std::optional<MainKeyCommand> command;
};

struct CharRule {
    char16_t c; // 0: any character
    Condition condition;
    int n;
    std::optional<MainKeyCommand> command;
    bool consumed;
};

using C = MainKeyCommand;

constexpr KeyRule kKeyRules[] = {
    {MainKey::F1, Condition::Button, 7, C::RootsStatistics},
    {MainKey::F2, Condition::Button, 5, C::SwitchWaw},
    {MainKey::F3, Condition::Button, 3, C::ShowAllVerses},
    {MainKey::F4, Condition::Button, 2, C::ShowAllSurahs},
    {MainKey::F5, Condition::Button, 4, C::GoToVerse},
    {MainKey::CtrlD, Condition::None, 0, C::ShowKeyboard},
    {MainKey::CtrlAltY, Condition::RootState, 0, C::ShowCodesList},
    {MainKey::CtrlEnter, Condition::None, 0, C::SearchInTable},
    {MainKey::CtrlPadStar, Condition::None, 0, C::FocusDisplayBox},
    {MainKey::ShiftPadMinus, Condition::None, 0, C::GoToLine},
    {MainKey::CtrlPadPlus, Condition::None, 0, C::FocusLettersSum},
    {MainKey::CtrlPadMinus, Condition::None, 0, C::FocusTable},
    {MainKey::AltS, Condition::None, 0, C::ShowAllWords},
    {MainKey::ShiftF, Condition::None, 0, C::SearchDisplayBox},
};

constexpr CharRule kCharRules[] = {
    {u'+', Condition::None, 0, C::FocusSearchBox, true},
    {u'\r', Condition::NotInArchiveList, 0, C::Search, true},
    {u'[', Condition::None, 0, std::nullopt, true},
    {u'F', Condition::None, 0, std::nullopt, true},
    // The "=" goes on into the search box, after the caret was put before it.
    {u'=', Condition::NotInSearchBox, 0, C::StartEqualsQuery, false},
    {0, Condition::InTypingField, 0, std::nullopt, false},
    {u'/', Condition::None, 0, C::FocusArchiveList, true},
    {u'ب', Condition::ArchiveButton, 3, C::ArchiveFirst, true},
    {u'س', Condition::ArchiveButton, 2, C::ArchivePrevious, true},
    {u'م', Condition::ArchiveButton, 4, C::ArchiveNext, true},
    {u'ن', Condition::ArchiveButton, 1, C::ArchiveLast, true},
};

bool holds(Condition condition, int n, const MainKeyState& s) {
    switch (condition) {
    case Condition::None:
    case Condition::ArchiveButton:
        return true;
    case Condition::Button:
        return n >= 1 && n <= 8 && s.buttonEnabled[static_cast<std::size_t>(n)];
    case Condition::RootState:
        return s.rootState;
    case Condition::NotInArchiveList:
        return !s.focusInArchiveList;
    case Condition::NotInSearchBox:
        return !s.focusInSearchBox;
    case Condition::InTypingField:
        return s.focusInTypingField;
    }
    return false;
}

} // namespace

KeyDecision decideKeyDown(MainKey key, const MainKeyState& state) {
    for (const KeyRule& rule : kKeyRules) {
        if (rule.key == key && holds(rule.condition, rule.n, state))
            return {true, true, rule.command};
    }
    return {};
}

KeyDecision decideCharacter(char16_t c, const MainKeyState& state) {
    // Enter arrives as a carriage return or a line feed.
    if (c == u'\n')
        c = u'\r';
    for (const CharRule& rule : kCharRules) {
        if ((rule.c != 0 && rule.c != c) || !holds(rule.condition, rule.n, state))
            continue;
        if (rule.condition == Condition::InTypingField)
            return {true, false, std::nullopt}; // left to the field
        std::optional<MainKeyCommand> command = rule.command;
        // An archive key does nothing while its button is disabled, but is still swallowed.
        if (rule.condition == Condition::ArchiveButton &&
            !state.archiveButtonEnabled[static_cast<std::size_t>(rule.n)])
            command.reset();
        return {true, rule.consumed, command};
    }
    return {};
}

} // namespace mizwar
