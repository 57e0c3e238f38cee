/*
 * Drives CodeTableWindow over a per-test folder, checking its grid, caption, saved-table list and
 * the CodeState it shares with the fixture. Answers and confirmations come from ScriptedPrompts.
 * Changes are reported through Host callbacks, which the fixture turns into counters and flags.
 * Saving or loading a named table also rewrites the shifro file, and the tests read it back with
 * readCodeFile to see the table in use.
 */
#include "letter_codes/code_file.h"
#include "letter_codes/code_table_window.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mizwar {
namespace {

namespace fs = std::filesystem;

// Answers the questions from a script and records the notices.
class ScriptedPrompts : public Prompts {
public:
    // Notices are kept in order so a test can check the latest one with back().
    void showNotice(const std::u16string& s) override { notices.push_back(s); }
    // Number and text questions share one answer queue, taken from the front. Only text questions
    // and confirmations record their prompt.
    std::optional<std::u16string> askNumber(const std::u16string&) override { return next(); }
    std::optional<std::u16string> askText(const std::u16string& prompt) override {
        asked.push_back(prompt);
        return next();
    }
    bool confirm(const std::u16string& q) override {
        asked.push_back(q);
        return confirmAnswer;
    }
    std::optional<std::u16string> next() {
        // An empty queue answers nothing, which the window treats as a cancelled question.
        if (answers.empty())
            return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<std::u16string> answers;
    // Every confirmation gets this answer until a test changes it.
    bool confirmAnswer = true;
    std::vector<std::u16string> notices;
    std::vector<std::u16string> asked;
};

class CodeTableWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Each test gets its own folder named after it, so saved tables never carry over between
        // tests.
        folder_ = fs::path(MIZWAR_TEST_HOME) / "code_window" / info->name() / "shifra";
        // Removing the parent also clears anything written one level above the folder.
        fs::remove_all(folder_.parent_path());
        // Each hook only records its call: the last value offered or passed, or a count.
        host_.offerCodeMeasure = [this](bool on) { measureOffered = on; };
        host_.codeFeatureOff = [this] { ++featureOffCalls; };
        host_.numericOrderChanged = [this](bool on) { n160 = on; };
        host_.recomputeStatement = [this] { ++statements; };
        host_.recomputeLettersColumn = [this] { ++columns; };
    }
    CodeTableWindow makeWindow() {
        // The window works on the fixture's state_, prompts_ and host_, so their effects can be
        // checked there. create() must run before the window is used.
        CodeTableWindow w(CodeLibrary(folder_), state_, prompts_, host_);
        w.create();
        return w;
    }
    // Types the values 1..46 into the grid.
    static void typeNumbers(CodeTableWindow& w, int offset = 0) {
        // These rows cover every letter and mark row. With offset 1 the values become 2..47, which
        // is a different table.
        for (int r = 1; r <= 46; ++r) {
            const std::string v = std::to_string(r + offset);
            w.setValue(r, std::u16string(v.begin(), v.end()));
        }
    }
    void saveAs(CodeTableWindow& w, const std::u16string& name) {
        // The name is queued first because save() asks for it through askText.
        prompts_.answers.push_back(name);
        w.save();
    }

    fs::path folder_;
    CodeState state_;
    ScriptedPrompts prompts_;
    CodeTableWindow::Host host_;
    std::optional<bool> measureOffered;
    std::optional<bool> n160;
    int featureOffCalls = 0;
    int statements = 0;
    int columns = 0;
};

TEST_F(CodeTableWindowTest, GridShowsLettersAndMarkNames) {
    CodeTableWindow w = makeWindow();
    EXPECT_EQ(w.caption(), u"جـدول الشيفرات");
    EXPECT_EQ(w.rows()[0].label, u"ا");
    EXPECT_EQ(w.rows()[35].label, u"ة");
    EXPECT_EQ(w.rows()[36].label, u"فتحة");
    EXPECT_EQ(w.rows()[44].label, u"ألف خنجرية");
    // There are 46 rows. Indexes 0..35 are letters ending with ة, and 36..45 are marks.
    EXPECT_EQ(w.rows()[45].number, 46);
    // The state starts with a zero table and nothing is saved, so the feature is disabled.
    EXPECT_EQ(w.rows()[0].value, u"0"); // no table yet
    EXPECT_FALSE(w.featureEnabled());
    EXPECT_TRUE(w.listHint().empty());
}

TEST_F(CodeTableWindowTest, SavingMakesTheTableTheOneInUse) {
    CodeTableWindow w = makeWindow();
    typeNumbers(w);
    // The spaces around the name are trimmed before it becomes the scheme, the file name and the
    // caption.
    saveAs(w, u"  ترتيبي ");
    EXPECT_TRUE(prompts_.notices.empty());
    EXPECT_EQ(prompts_.asked.front(), u"اختر اسم لهذه الشيفرة");
    EXPECT_EQ(state_.scheme.name(), u"ترتيبي");
    EXPECT_EQ(state_.table.row(2), 2);
    EXPECT_EQ(state_.table.row(46), 46);
    EXPECT_EQ(w.caption(), u"جدول الشيفرات      ( ترتيبي )");
    EXPECT_EQ(w.savedNames(), std::vector<std::u16string>{u"ترتيبي"});
    EXPECT_EQ(readCodeFile(folder_ / "ترتيبي.zelvo").table, state_.table);
    // Saving writes both the named .zelvo file and shifro, the file of the table in use.
    EXPECT_EQ(readCodeFile(folder_ / "shifro").table, state_.table);
    EXPECT_TRUE(w.featureEnabled());
    EXPECT_TRUE(w.featureChecked());
    EXPECT_TRUE(w.numericOrderEnabled());
    EXPECT_EQ(measureOffered, true);
    EXPECT_FALSE(w.listHint().empty());
}

TEST_F(CodeTableWindowTest, TheListOpensOnTheTableInUse) {
    {
        CodeTableWindow first = makeWindow();
        typeNumbers(first);
        saveAs(first, u"ثاني");
        typeNumbers(first, 1);
        saveAs(first, u"أول");
        // The list is not in the order saved: أول comes first, so index 1 is ثاني.
        first.selectName(1);
        first.loadSelected();
    }
    ASSERT_EQ(state_.scheme.name(), u"ثاني");
    // The first window is gone by now. A new window on the same folder and state selects the table
    // in use.
    CodeTableWindow again = makeWindow();
    ASSERT_EQ(again.savedNames().size(), 2u);
    EXPECT_EQ(again.savedNames()[1], u"ثاني");
    EXPECT_EQ(again.selectedName(), 1u);
}

TEST_F(CodeTableWindowTest, SavingRefusesWhatCannotBeSaved) {
    CodeTableWindow w = makeWindow();
    typeNumbers(w);
    w.setValue(7, u"1a");
    // The refusal moves the grid to the bad row, and no name is asked.
    w.save();
    EXPECT_EQ(prompts_.notices.back(), u"هناك على الأقل حرف لا يحمل عددا");
    EXPECT_EQ(w.currentRow(), 7);
    EXPECT_TRUE(prompts_.asked.empty());

    // A value beyond 32 bits is refused like one that is not a number.
    w.setValue(7, u"99999999999");
    w.save();
    EXPECT_EQ(w.currentRow(), 7);

    typeNumbers(w);
    // No name is queued, so nothing is saved. The blank name and the one leading out of the folder
    // are refused too.
    w.save(); // the name box cancelled
    saveAs(w, u"   ");
    saveAs(w, u"../خارج");
    EXPECT_FALSE(fs::exists(folder_.parent_path() / "خارج.zelvo"));
    EXPECT_FALSE(fs::exists(folder_ / "shifro"));
    EXPECT_TRUE(state_.scheme.name().empty());
}

TEST_F(CodeTableWindowTest, ASavedTableIsNotSavedAgainUnderAnyName) {
    CodeTableWindow w = makeWindow();
    typeNumbers(w);
    saveAs(w, u"أ");
    saveAs(w, u"ب");
    EXPECT_EQ(prompts_.notices.back(), u"هذه الشيفرة سبق وأن حُفظت باسم ( أ )");
    // "07" is the number 7: still the same table.
    w.setValue(7, u"07");
    saveAs(w, u"ب");
    EXPECT_EQ(prompts_.notices.back(), u"هذه الشيفرة سبق وأن حُفظت باسم ( أ )");
    typeNumbers(w, 1);
    saveAs(w, u"أ");
    EXPECT_EQ(prompts_.notices.back(), u"هذا الاسم موجود سابقا");
    EXPECT_EQ(w.savedNames(), std::vector<std::u16string>{u"أ"});
}

TEST_F(CodeTableWindowTest, LoadingATableMakesItCurrentAndRecomputes) {
    CodeTableWindow w = makeWindow();
    typeNumbers(w);
    saveAs(w, u"أ");
    typeNumbers(w, 100);
    saveAs(w, u"ب");
    ASSERT_EQ(state_.table.row(1), 101);
    // The count is taken after both saves, so only the load's recomputation is measured.
    const int columnsBefore = columns;

    w.selectName(0); // أ
    w.loadSelected();
    EXPECT_EQ(state_.scheme.name(), u"أ");
    EXPECT_EQ(state_.table.row(1), 1);
    EXPECT_EQ(w.rows()[0].value, u"1");
    EXPECT_EQ(readCodeFile(folder_ / "shifro").table.row(1), 1);
    EXPECT_EQ(columns, columnsBefore + 1);
}

TEST_F(CodeTableWindowTest, ADamagedSavedTableIsNotLoaded) {
    CodeTableWindow w = makeWindow();
    typeNumbers(w);
    saveAs(w, u"أ");
    // The file has a header, one number and a non-number. show() reads the folder again and lists
    // it.
    std::ofstream(folder_ / "تالف.zelvo") << "x\n1\nfoo\n";
    w.show();
    ASSERT_EQ(w.savedNames().size(), 2u);
    w.selectName(1);
    w.loadSelected();
    EXPECT_NE(prompts_.notices.back().find(u"تالف"), std::u16string::npos);
    EXPECT_EQ(state_.scheme.name(), u"أ");
    EXPECT_EQ(state_.table.row(1), 1);
}

TEST_F(CodeTableWindowTest, DeletingTheLastTableSwitchesTheFeatureOff) {
    CodeTableWindow w = makeWindow();
    typeNumbers(w);
    saveAs(w, u"أ");
    w.setNumericOrder(true);
    EXPECT_EQ(n160, true);

    prompts_.confirmAnswer = false;
    // A refused confirmation leaves the list as it was, but the question is still recorded.
    w.deleteSelected();
    EXPECT_EQ(prompts_.asked.back(), u"هل تريد فعلا مسح هذه الشيفرة من القائمة ؟");
    EXPECT_EQ(w.savedNames().size(), 1u);

    prompts_.confirmAnswer = true;
    // Deleting the only saved table also clears the table in use and unchecks both switches. It
    // reports each change through the hooks and resets the state to no scheme and a zero table.
    w.deleteSelected();
    EXPECT_TRUE(w.savedNames().empty());
    EXPECT_FALSE(fs::exists(folder_ / "أ.zelvo"));
    EXPECT_FALSE(fs::exists(folder_ / "shifro"));
    EXPECT_FALSE(w.featureChecked());
    EXPECT_FALSE(w.featureEnabled());
    EXPECT_FALSE(w.numericOrderChecked());
    EXPECT_EQ(n160, false);
    EXPECT_EQ(measureOffered, false);
    EXPECT_EQ(featureOffCalls, 1);
    EXPECT_TRUE(state_.scheme.name().empty());
    EXPECT_EQ(state_.table, CodeTable{});
    EXPECT_TRUE(w.listHint().empty());
    EXPECT_EQ(w.caption(), u"جـدول الشيفرات");
}

TEST_F(CodeTableWindowTest, TheFeatureNeedsASavedTable) {
    // The window goes by the saved tables, not by the state. Without one, both switches show
    // unchecked and turning the feature on is refused.
    state_.featureOn = true; // as a settings file may claim
    state_.numericOrder = true;
    CodeTableWindow w = makeWindow();
    EXPECT_FALSE(w.featureChecked());
    EXPECT_FALSE(w.numericOrderChecked());
    w.setFeatureOn(true);
    EXPECT_FALSE(w.featureChecked());
}

TEST_F(CodeTableWindowTest, DistinctSwitchRecomputes) {
    CodeTableWindow w = makeWindow();
    // The distinct switch needs no saved table. It recomputes the column and the statement once
    // each.
    w.setDistinctOnly(true);
    EXPECT_TRUE(state_.distinctOnly);
    EXPECT_EQ(columns, 1);
    EXPECT_EQ(statements, 1);
}

TEST_F(CodeTableWindowTest, NewTableAndCopy) {
    CodeTableWindow w = makeWindow();
    typeNumbers(w);
    const auto text = w.copyText();
    ASSERT_TRUE(text);
    const std::u16string rule(25, u'-');
    // A rule of 25 dashes plus its newline makes 26 characters. The 21-character header of three
    // tab-separated titles follows.
    EXPECT_EQ(text->substr(0, 26 + 21), rule + u"\nالترتيب\tالحرف\tالشيفرة");
    EXPECT_NE(text->find(u"\n1\tا\t1\n2\tب\t2\n"), std::u16string::npos);
    EXPECT_NE(text->find(u"\n37\tفتحة\t37\n"), std::u16string::npos);
    EXPECT_EQ(text->substr(text->size() - 26), u"\n" + rule);

    // Blanks the 36 letter rows, keeps the mark rows at 0 and returns to row 1. The blanks make
    // copying refuse with the saving notice.
    w.startNew();
    EXPECT_EQ(w.rows()[0].value, u"");
    EXPECT_EQ(w.rows()[35].value, u"");
    EXPECT_EQ(w.rows()[36].value, u"0");
    EXPECT_EQ(w.caption(), u"جدول الشيفرات");
    EXPECT_EQ(w.currentRow(), 1);
    EXPECT_FALSE(w.copyText());
    EXPECT_EQ(prompts_.notices.back(), u"هناك على الأقل حرف لا يحمل عددا");
}

TEST_F(CodeTableWindowTest, CreationReadsAnOlderTableInUse) {
    fs::create_directories(folder_);
    // An older file holds only the 36 letter rows, so the mark rows read as 0.
    std::ofstream out(folder_ / "shifro");
    out << "x\n";
    for (int r = 1; r <= 36; ++r)
        out << r << "\n";
    out.close();
    CodeTableWindow w = makeWindow();
    EXPECT_EQ(w.rows()[35].value, u"36");
    EXPECT_EQ(w.rows()[36].value, u"0");
    EXPECT_EQ(w.rows()[45].value, u"0");
}

TEST_F(CodeTableWindowTest, ADamagedTableInUseShowsTheZerosInUseWithTheNotice) {
    // Damaged in different ways: a letter line that is not a number, too few lines, a number
    // beyond 32 bits. The file's readable numbers are not what the program counts with.
    const std::vector<std::string> damaged = {
        "x\n5\n6\nseven\n" + std::string(43 * 2, 'x'),
        "x\n5\n6\n",
        "x\n99999999999\n6\n",
    };
    // Each file is loaded into the state before the window is made. Then one notice and all zeros
    // are expected, even where a file's first lines were numbers.
    for (const std::string& bytes : damaged) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // Binary mode writes the bytes exactly as listed.
        std::ofstream(folder_ / "shifro", std::ios::binary) << bytes;
        state_.table = loadCodeFile(folder_ / "shifro");
        prompts_.notices.clear();
        CodeTableWindow w = makeWindow();
        ASSERT_EQ(prompts_.notices.size(), 1u) << bytes;
        EXPECT_EQ(prompts_.notices[0], kDamagedCodeFileNotice);
        for (std::size_t k = 0; k < kCodeRows; ++k) {
            EXPECT_EQ(state_.table.values[k], 0);
            EXPECT_EQ(w.rows()[k].value, u"0") << k;
        }
    }
    // A sound file gives no notice and shows its numbers.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    std::ofstream sound(folder_ / "shifro");
    sound << "x\n";
    for (int r = 1; r <= 46; ++r)
        sound << r << "\n";
    sound.close();
    prompts_.notices.clear();
    CodeTableWindow w = makeWindow();
    EXPECT_TRUE(prompts_.notices.empty());
    EXPECT_EQ(w.rows()[0].value, u"1");
}

} // namespace
} // namespace mizwar
