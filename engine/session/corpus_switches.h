#pragma once

#include "corpus/corpus_store.h"
#include "counting/counting_options.h"

#include <string>

namespace mizwar {

class Session;

// Which items of the letter box menu can be chosen: the alphabet items not while the box counts
// marks; the Nabra items neither then nor in `OneOfTheGreatest` mode; the hamza item («احتساب
// الحروف ( أ إ آ ئ ؤ ء ) همزة ...») only with `Alphabetical` or `Abjad`.
struct CountingMenuState {
    bool alphabetItemsEnabled = true;
    bool nabraItemsEnabled = true;
    bool hamzaItemEnabled = true;
};

// The switches of the text and of the counting options as the main window offers them (the
// rendering items, the waw button (F2), the basmala item, the interrogative-ma items, the
// alphabet, Nabra and counting check items, the measure of the letters column). Each command
// changes the corpus, refreshes the verse table, keeps the settings in step, and tells the
// windows what else to refresh. What the windows show of the options is read from here too.
class CorpusSwitches {
public:
    explicit CorpusSwitches(Session& session) : session_(session) {}

    // ---- The text -----------------------------------------------------------------------------
    // Each answers the corpus's account of what changed (nothing when the option already had
    // that value or is not offered); the verse table has already been refreshed in place.
    CorpusChange chooseRendering(TextRendering rendering);
    CorpusChange switchWaw(); // the waw button, F2
    CorpusChange setBasmala(bool on);
    CorpusChange chooseInterrogativeMa(InterrogativeMaMode mode);

    // ---- The counting options -----------------------------------------------------------------
    // Each answers whether the options changed; then the letters column, the table's sums and
    // its information line have been recomputed (the letter box is the caller's to refill).
    bool chooseAlphabetMode(AlphabetMode mode);
    bool chooseNabraMode(NabraMode mode);
    bool setCountingOption(bool CountingOptions::*field, bool on);
    bool chooseColumnMeasure(ColumnMeasureChoice choice);

    // ---- What the windows show ----------------------------------------------------------------
    const CorpusOptions& options() const;
    const CountingOptions& counting() const;
    std::u16string windowCaption() const; // "Mizwar - إصدار الإعراب <version> - " + rendering
    std::u16string wawButtonCaption() const; // the action the waw button will perform
    bool rootsStatisticsEnabled() const;     // the root state button (F1)
    bool interrogativeMaEnabled() const;     // the three items, when the rendering menu opens
    // Letters are drawn without their dots (rendering '2'); the text itself keeps them.
    bool dotlessDisplay() const;
    CountingMenuState countingMenuState() const;

private:
    CorpusChange finish(CorpusChange change);
    bool applyCounting(const CountingOptions& next);

    Session& session_;
};

} // namespace mizwar
