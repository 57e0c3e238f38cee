/*
 * Carries out the main window's text and counting switches on the session's corpus. A text switch
 * passes the corpus's CorpusChange through finish, which leaves the root state when needed,
 * refreshes the table texts and stores the options. A counting switch copies the current
 * CountingOptions, alters one part and goes through applyCounting, which does nothing when the
 * copy equals the current options. The read-only members answer from the corpus's current options.
 */
#include "session/corpus_switches.h"

#include "corpus/rendering_info.h"
#include "session/root_commands.h"
#include "session/session.h"
#include "session/start_up.h"

namespace mizwar {

CorpusChange CorpusSwitches::finish(CorpusChange change) {
    // An unchanged result returns before any side effect, so the table is not refreshed and the
    // settings are not rewritten.
    if (!change.changed)
        return change;
    // Without the word division of the Uthmani text the root state cannot stay on.
    if (change.switchRootStateOff || !change.rootsStatisticsEnabled)
        LeaveRootState(session_);
    if (change.refreshVerseTable)
        session_.table().RefreshTexts();
    storeCorpusOptions(session_.settings().main, session_.corpus());
    return change;
}

CorpusChange CorpusSwitches::chooseRendering(TextRendering rendering) {
    return finish(session_.corpus().SetRendering(rendering));
}

CorpusChange CorpusSwitches::switchWaw() {
    // A toggle: Merged becomes Separated, and any other mode becomes Merged.
    const WawMode next = options().waw == WawMode::Merged ? WawMode::Separated : WawMode::Merged;
    return finish(session_.corpus().SetWawMode(next));
}

CorpusChange CorpusSwitches::setBasmala(bool on) {
    return finish(session_.corpus().SetBasmala(on));
}

CorpusChange CorpusSwitches::chooseInterrogativeMa(InterrogativeMaMode mode) {
    return finish(session_.corpus().SetInterrogativeMa(mode));
}

bool CorpusSwitches::applyCounting(const CountingOptions& next) {
    if (next == counting())
        return false;
    session_.corpus().SetCountingOptions(next);
    // MeasureChange comes after SetCountingOptions, so the letters column is recomputed with the
    // new options already in place.
    session_.table().MeasureChange();
    storeCorpusOptions(session_.settings().main, session_.corpus());
    return true;
}

bool CorpusSwitches::chooseAlphabetMode(AlphabetMode mode) {
    CountingOptions next = counting();
    mizwar::chooseAlphabetMode(next, mode);
    return applyCounting(next);
}

bool CorpusSwitches::chooseNabraMode(NabraMode mode) {
    CountingOptions next = counting();
    mizwar::chooseNabraMode(next, mode);
    return applyCounting(next);
}

// field points to one bool member of CountingOptions, e.g. &CountingOptions::marksInLetterBox;
// only that member of the copy changes.
bool CorpusSwitches::setCountingOption(bool CountingOptions::*field, bool on) {
    CountingOptions next = counting();
    next.*field = on;
    return applyCounting(next);
}

bool CorpusSwitches::chooseColumnMeasure(ColumnMeasureChoice choice) {
    CountingOptions next = counting();
    mizwar::chooseColumnMeasure(next, choice);
    return applyCounting(next);
}

const CorpusOptions& CorpusSwitches::options() const {
    return session_.corpus().options();
}

const CountingOptions& CorpusSwitches::counting() const {
    return session_.corpus().countingOptions();
}

std::u16string CorpusSwitches::windowCaption() const {
    return mainWindowCaption(options().rendering);
}

std::u16string CorpusSwitches::wawButtonCaption() const {
    return session_.corpus().wawButtonCaption();
}

bool CorpusSwitches::rootsStatisticsEnabled() const {
    return session_.corpus().rootsStatisticsEnabled();
}

bool CorpusSwitches::interrogativeMaEnabled() const {
    return session_.corpus().interrogativeMaOffered();
}

bool CorpusSwitches::dotlessDisplay() const {
    return renderingInfo(options().rendering).dotlessDisplay;
}

CountingMenuState CorpusSwitches::countingMenuState() const {
    const CountingOptions& c = counting();
    CountingMenuState state;
    state.alphabetItemsEnabled = !c.marksInLetterBox;
    state.nabraItemsEnabled =
        !c.marksInLetterBox && c.alphabetMode != AlphabetMode::OneOfTheGreatest;
    // The hamza item ignores marksInLetterBox, so it can be enabled while the alphabet items are
    // not.
    state.hamzaItemEnabled =
        c.alphabetMode == AlphabetMode::Alphabetical || c.alphabetMode == AlphabetMode::Abjad;
    return state;
}

} // namespace mizwar
