/*
 * Checks how the letter-code state is loaded from and stored back into the code window's settings,
 * and how the verse table's measure column follows that state. loadCodeState reads the table in
 * use from a CodeLibrary folder and keeps a stored switch only where the library allows it.
 * storeCodeState writes the adjusted result back. In the session tests the column follows the
 * state only when CorpusSwitches, the code-window host or MeasureChange recomputes it.
 */
#include "letter_codes/code_file.h"
#include "letter_codes/code_library.h"
#include "letter_codes/code_state.h"
#include "session/code_window_host.h"
#include "session/corpus_switches.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "support/temp_home.h"
#include "table/result_row.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace mizwar {
namespace {

namespace fs = std::filesystem;

// Rows 1..28 (the letters ا .. ي) numbered 1..28, the rest 0.
CodeTable countingTable() {
    // Rows 29 and beyond keep their default 0. For example, قال gives 21 + 1 + 23 = 45.
    CodeTable t;
    for (std::size_t k = 0; k < 28; ++k)
        t.values[k] = static_cast<std::int32_t>(k + 1);
    return t;
}

// 6,236 verses: verse 1 is بسم, every other verse قال.
CorpusStore smallCorpus() {
    // Verse 1 differs from the rest, so rows 1 and 2 of the table give different measures.
    CarriedData data;
    data.uthmaniSeparated.assign(6236, u"قال");
    data.uthmaniSeparated[0] = u"بسم";
    data.standardSeparated = data.uthmaniSeparated;
    return CorpusStore(std::move(data));
}

// The first three fields are the stored n99, cb1 and dtik switches. savedTableExists decides
// whether a named table is written. The last three are the switches the loaded state must end
// with.
struct StoredCase {
    bool n99, cb1, dtik;
    bool savedTableExists;
    bool featureOn, numericOrder, distinctOnly;
};

TEST(LoadCodeState, TakesTheTableInUseAndTheSwitchesThatStillHold) {
    // In the third row cb1 is lost because n99 is off. In the fourth row, n99 and cb1 both drop
    // because there is no saved table. The fifth row keeps dtik with no saved table at all.
    const StoredCase cases[] = {
        {false, false, false, true, false, false, false},
        {true, true, true, true, true, true, true},
        // The numeric order needs the feature, and the feature a saved table.
        {false, true, false, true, false, false, false},
        {true, true, false, false, false, false, false},
        {false, false, true, false, false, false, true},
    };
    for (const StoredCase& c : cases) {
        // Each case gets a fresh home, so a table saved in one case cannot make the feature hold
        // in a later one.
        testing::TempHome home;
        const CodeLibrary library(home.base() / "shifra");
        ASSERT_TRUE(library.writeCurrent(countingTable()));
        if (c.savedTableExists) {
            ASSERT_TRUE(library.writeSaved(u"عدد", countingTable()));
        }
        Settings::CodeWindow stored;
        stored.tableName = u"الواحدات";
        stored.featureOn = c.n99;
        stored.numericOrder = c.cb1;
        stored.repetitionOption = c.dtik;
        // The stored name alone picks the scheme: الواحدات selects WordLengthOnes although no
        // table of that name is saved.
        const CodeState state = loadCodeState(stored, library);
        EXPECT_EQ(state.table, countingTable());
        EXPECT_EQ(state.scheme.name(), u"الواحدات");
        EXPECT_EQ(state.scheme.algorithm(), CodeAlgorithm::WordLengthOnes);
        EXPECT_EQ(state.featureOn, c.featureOn);
        EXPECT_EQ(state.numericOrder, c.numericOrder);
        EXPECT_EQ(state.distinctOnly, c.distinctOnly);

        Settings::CodeWindow back;
        // Storing writes the adjusted switches, so a switch dropped at load stays dropped.
        storeCodeState(state, back);
        EXPECT_EQ(back.tableName, u"الواحدات");
        EXPECT_EQ(back.featureOn, c.featureOn);
        EXPECT_EQ(back.numericOrder, c.numericOrder);
        EXPECT_EQ(back.repetitionOption, c.distinctOnly);
    }
}

TEST(LoadCodeState, AMissingOrDamagedTableGivesZeros) {
    testing::TempHome home;
    const CodeLibrary library(home.base() / "shifra");
    EXPECT_EQ(loadCodeState({}, library).table, CodeTable{});
    fs::create_directories(library.folder());
    {
        std::ofstream out(library.currentFile());
        // The file has a header, two numbers and a non-number, so it has too few lines and one
        // unreadable line.
        out << "header\n1\n2\nthree\n";
    }
    EXPECT_EQ(loadCodeState({}, library).table, CodeTable{});
}

TEST(CodeLibrary, WithoutAFolderNothingIsReadOrWrittenHere) {
    testing::TempHome home;
    // Run in an empty folder of our own, and go back whatever happens.
    struct BackHome {
        // The folder is captured before the working folder changes, so the destructor restores it
        // even if a check fails.
        fs::path here = fs::current_path();
        ~BackHome() { fs::current_path(here); }
    } back;
    // The temp home becomes the working folder, so a file written relative to it would break the
    // final emptiness check.
    fs::current_path(home.base());
    const CodeLibrary library{fs::path()};
    EXPECT_TRUE(library.currentFile().empty());
    EXPECT_FALSE(library.writeCurrent(countingTable()));
    EXPECT_FALSE(library.writeSaved(u"عدد", countingTable()));
    EXPECT_TRUE(library.savedNames().empty());
    EXPECT_EQ(library.readCurrent().state, CodeFileState::Missing);
    EXPECT_TRUE(fs::is_empty(home.base()));
}

TEST(SessionCodeMeasure, TheLettersColumnShowsCodeValuesAndFollowsTheTable) {
    ScriptedPrompts prompts;
    Session session(Settings{}, prompts, smallCorpus());
    session.table().ShowAllVerses();
    ASSERT_EQ(session.table().cell(1, col::Measure), u"3");
    session.codes().table = countingTable();

    // The first choice switches the measure and reports a change. Choosing it again reports none.
    EXPECT_TRUE(CorpusSwitches(session).chooseColumnMeasure(ColumnMeasureChoice::Code));
    EXPECT_FALSE(CorpusSwitches(session).chooseColumnMeasure(ColumnMeasureChoice::Code));
    // بسم: 2 + 12 + 24; قال: 21 + 1 + 23.
    EXPECT_EQ(session.table().cell(1, col::Measure), u"38");
    EXPECT_EQ(session.table().cell(2, col::Measure), u"45");
    EXPECT_EQ(session.table().header(col::Measure), u"الشيفرة");

    // The code window changes the table in use: the column is computed again through the host.
    int redraws = 0;
    CodeWindowViewHooks view;
    view.tableChanged = [&redraws] { ++redraws; };
    const CodeTableWindow::Host host = codeWindowHost(session, view);
    // Changing the state directly recomputes nothing. The host call does, and it redraws once
    // through the view hook. With ا at 100, قال becomes 21 + 100 + 23 = 144.
    session.codes().table.values[0] = 100; // ا
    host.recomputeLettersColumn();
    EXPECT_EQ(session.table().cell(2, col::Measure), u"144");
    EXPECT_EQ(redraws, 1);

    // The feature goes off while the code is the measure: the column returns to letters.
    host.codeFeatureOff();
    EXPECT_EQ(session.corpus().countingOptions().columnMeasure, ColumnMeasureChoice::Letters);
    EXPECT_EQ(session.table().cell(2, col::Measure), u"3");
    EXPECT_EQ(redraws, 2);
    // With another measure chosen, neither changes anything.
    host.codeFeatureOff();
    host.recomputeLettersColumn();
    // The count stays at 2, since neither call redraws once letters are the measure again.
    EXPECT_EQ(redraws, 2);
}

TEST(SessionCodeMeasure, TheDistinctSwitchAndTheSchemeApplyToTheColumn) {
    ScriptedPrompts prompts;
    CarriedData data;
    data.uthmaniSeparated.assign(6236, u"ببب قال");
    data.standardSeparated = data.uthmaniSeparated;
    Session session(Settings{}, prompts, CorpusStore(std::move(data)));
    session.table().ShowAllVerses();
    session.codes().table = countingTable();
    CorpusSwitches(session).chooseColumnMeasure(ColumnMeasureChoice::Code);
    EXPECT_EQ(session.table().cell(1, col::Measure), u"51"); // 3 × 2 + 45
    session.codes().distinctOnly = true;
    // distinctOnly on the state takes effect only after MeasureChange recomputes the column.
    session.table().MeasureChange();
    EXPECT_EQ(session.table().cell(1, col::Measure), u"47"); // ب once: 2 + 45
    // A named scheme ignores the table values and counts connected pieces instead.
    session.codes().scheme = CodeScheme(u"عدد التجزئات");
    session.table().MeasureChange();
    EXPECT_EQ(session.table().cell(1, col::Measure), u"3"); // ببب, قا, ل
}

} // namespace
} // namespace mizwar
