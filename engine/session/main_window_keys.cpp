#include "session/main_window_keys.h"

namespace mizwar {

namespace {

enum class Condition {
    None,
    Button,           // the rule's top-row button enabled
    ArchiveButton,    // the rule's archive button enabled; the key is consumed either way
    RootState,        // the root state is on
    NotInArchiveList, // neither archive list has the focus
    NotInSearchBox,   // the search box does not have the focus
    InTypingField,    // the focus is in a field where characters are typed: not handled
};

struct KeyRule {
    MainKey key;
    Condition condition;
    MainButton button; // the button of the condition
    std::optional<MainKeyCommand> command;
};

struct CharRule {
    char16_t c; // 0: any character
    Condition condition;
    ArchiveButton button; // the button of the condition
    std::optional<MainKeyCommand> command;
    bool consumed;
};

using C = MainKeyCommand;
using B = MainButton;
using A = ArchiveButton;

constexpr KeyRule kKeyRules[] = {
    {MainKey::F1, Condition::Button, B::RootState, C::RootsStatistics},
    {MainKey::F2, Condition::Button, B::Waw, C::SwitchWaw},
    {MainKey::F3, Condition::Button, B::AllVerses, C::ShowAllVerses},
    {MainKey::F4, Condition::Button, B::AllSurahs, C::ShowAllSurahs},
    {MainKey::F5, Condition::Button, B::GoTo, C::GoToVerse},
    {MainKey::CtrlD, Condition::None, {}, C::ShowKeyboard},
    {MainKey::CtrlAltY, Condition::RootState, {}, C::ShowCodesList},
    {MainKey::CtrlEnter, Condition::None, {}, C::SearchInTable},
    {MainKey::CtrlPadStar, Condition::None, {}, C::FocusDisplayBox},
    {MainKey::ShiftPadMinus, Condition::None, {}, C::GoToLine},
    {MainKey::CtrlPadPlus, Condition::None, {}, C::FocusLettersSum},
    {MainKey::CtrlPadMinus, Condition::None, {}, C::FocusTable},
    {MainKey::AltS, Condition::None, {}, C::ShowAllWords},
    {MainKey::ShiftF, Condition::None, {}, C::SearchDisplayBox},
};

constexpr CharRule kCharRules[] = {
    {u'+', Condition::None, {}, C::FocusSearchBox, true},
    {u'\r', Condition::NotInArchiveList, {}, C::Search, true},
    {u'[', Condition::None, {}, std::nullopt, true},
    {u'F', Condition::None, {}, std::nullopt, true},
    // The "=" goes on into the search box, after the caret was put before it.
    {u'=', Condition::NotInSearchBox, {}, C::StartEqualsQuery, false},
    {0, Condition::InTypingField, {}, std::nullopt, false},
    {u'/', Condition::None, {}, C::FocusArchiveList, true},
    {u'ب', Condition::ArchiveButton, A::First, C::ArchiveFirst, true},
    {u'س', Condition::ArchiveButton, A::Previous, C::ArchivePrevious, true},
    {u'م', Condition::ArchiveButton, A::Next, C::ArchiveNext, true},
    {u'ن', Condition::ArchiveButton, A::Last, C::ArchiveLast, true},
};

bool holds(Condition condition, MainButton button, const MainKeyState& s) {
    switch (condition) {
    case Condition::None:
    case Condition::ArchiveButton:
        return true;
    case Condition::Button:
        return s.enabled(button);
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
        if (rule.key == key && holds(rule.condition, rule.button, state))
            return {true, true, rule.command};
    }
    return {};
}

KeyDecision decideCharacter(char16_t c, const MainKeyState& state) {
    // Enter arrives as a carriage return or a line feed.
    if (c == u'\n')
        c = u'\r';
    for (const CharRule& rule : kCharRules) {
        if ((rule.c != 0 && rule.c != c) || !holds(rule.condition, {}, state))
            continue;
        if (rule.condition == Condition::InTypingField)
            return {true, false, std::nullopt}; // left to the field
        std::optional<MainKeyCommand> command = rule.command;
        // An archive key does nothing while its button is disabled, but is still swallowed.
        if (rule.condition == Condition::ArchiveButton && !state.enabled(rule.button))
            command.reset();
        return {true, rule.consumed, command};
    }
    return {};
}

} // namespace mizwar
