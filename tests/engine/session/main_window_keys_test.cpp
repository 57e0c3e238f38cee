#include "session/main_window_keys.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

MainKeyState allEnabled() {
    MainKeyState s;
    s.buttonEnabled.fill(true);
    s.archiveButtonEnabled.fill(true);
    return s;
}

TEST(MainWindowKeys, FunctionKeysFollowTheirButtons) {
    const struct {
        MainKey key;
        MainButton button;
        MainKeyCommand command;
    } cases[] = {
        {MainKey::F1, MainButton::RootState, MainKeyCommand::RootsStatistics},
        {MainKey::F2, MainButton::Waw, MainKeyCommand::SwitchWaw},
        {MainKey::F3, MainButton::AllVerses, MainKeyCommand::ShowAllVerses},
        {MainKey::F4, MainButton::AllSurahs, MainKeyCommand::ShowAllSurahs},
        {MainKey::F5, MainButton::GoTo, MainKeyCommand::GoToVerse},
    };
    for (const auto& c : cases) {
        MainKeyState state = allEnabled();
        const KeyDecision on = decideKeyDown(c.key, state);
        EXPECT_TRUE(on.handled && on.consumed);
        EXPECT_EQ(on.command, c.command);
        // With its button disabled the key is not the window's: it goes on to the control.
        state.buttonEnabled[static_cast<std::size_t>(c.button)] = false;
        const KeyDecision off = decideKeyDown(c.key, state);
        EXPECT_FALSE(off.handled);
        EXPECT_FALSE(off.consumed);
        EXPECT_FALSE(off.command.has_value());
    }
}

TEST(MainWindowKeys, KeysWithoutConditionAndTheRootStateKey) {
    const MainKeyState state;
    EXPECT_EQ(decideKeyDown(MainKey::ShiftPadMinus, state).command, MainKeyCommand::GoToLine);
    EXPECT_EQ(decideKeyDown(MainKey::CtrlPadMinus, state).command, MainKeyCommand::FocusTable);
    EXPECT_EQ(decideKeyDown(MainKey::CtrlPadStar, state).command, MainKeyCommand::FocusDisplayBox);
    EXPECT_EQ(decideKeyDown(MainKey::AltS, state).command, MainKeyCommand::ShowAllWords);
    EXPECT_FALSE(decideKeyDown(MainKey::CtrlAltY, state).handled);
    MainKeyState root;
    root.rootState = true;
    EXPECT_EQ(decideKeyDown(MainKey::CtrlAltY, root).command, MainKeyCommand::ShowCodesList);
}

TEST(MainWindowKeys, CharactersInTheirOrder) {
    MainKeyState table; // the focus is on the verse table
    MainKeyState searchBox;
    searchBox.focusInSearchBox = searchBox.focusInTypingField = true;
    MainKeyState archive;
    archive.focusInArchiveList = true;

    // "[" and "F" are swallowed everywhere, even in the search box.
    for (const MainKeyState* s : {&table, &searchBox}) {
        for (const char16_t c : {u'[', u'F'}) {
            const KeyDecision d = decideCharacter(c, *s);
            EXPECT_TRUE(d.consumed);
            EXPECT_FALSE(d.command.has_value());
        }
    }
    // "+" never reaches a field.
    EXPECT_TRUE(decideCharacter(u'+', searchBox).consumed);
    EXPECT_EQ(decideCharacter(u'+', searchBox).command, MainKeyCommand::FocusSearchBox);
    // Enter searches, except in an archive list.
    EXPECT_EQ(decideCharacter(u'\r', table).command, MainKeyCommand::Search);
    EXPECT_EQ(decideCharacter(u'\n', table).command, MainKeyCommand::Search);
    EXPECT_FALSE(decideCharacter(u'\r', archive).command.has_value());
    // "=" outside the search box starts a query and is typed there; inside it is just typed.
    const KeyDecision equals = decideCharacter(u'=', table);
    EXPECT_EQ(equals.command, MainKeyCommand::StartEqualsQuery);
    EXPECT_FALSE(equals.consumed);
    EXPECT_FALSE(decideCharacter(u'=', searchBox).command.has_value());
    EXPECT_FALSE(decideCharacter(u'=', searchBox).consumed);
    // Letters typed in a field are the field's; elsewhere the archive letters are swallowed.
    EXPECT_FALSE(decideCharacter(u'ب', searchBox).consumed);
    const KeyDecision first = decideCharacter(u'ب', table);
    EXPECT_TRUE(first.consumed);
    EXPECT_FALSE(first.command.has_value()); // the archive button "first" is disabled
    MainKeyState enabled = allEnabled();
    EXPECT_EQ(decideCharacter(u'ن', enabled).command, MainKeyCommand::ArchiveLast);
    EXPECT_EQ(decideCharacter(u'/', table).command, MainKeyCommand::FocusArchiveList);
    EXPECT_FALSE(decideCharacter(u'ك', table).handled);
}

} // namespace
} // namespace mizwar
