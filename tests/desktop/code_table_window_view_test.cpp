/*
 * Tests drive the code table window, where each letter row takes a number, together with the verse
 * table's measure column that sums those numbers per verse. Each test builds a Program over a tiny
 * corpus and its own emptied codes folder. Saving through the window writes "shifro" and
 * "<name>.zelvo" into that folder. Choosing the code measure then fills the measure column from
 * the table in use, and deleting the last table returns it to letter counts. Names and
 * confirmations are fed through ScriptedPrompts before the action that asks for them.
 */
#include "app/main_frame.h"
#include "corpus/carried_data.h"
#include "corpus/corpus_store.h"
#include "counting/column_measure_menu.h"
#include "letter_codes/code_commands.h"
#include "letter_codes/code_library.h"
#include "letter_codes/code_state.h"
#include "letter_codes/code_table_window.h"
#include "letter_codes/code_table_window_view.h"
#include "letter_codes/numeric_order_window_view.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

using namespace mizwar;
using namespace mizwar::desktop;

namespace fs = std::filesystem;

namespace {

// 6,236 verses: verse 1 is بسم, every other verse قال.
CorpusStore smallCorpus() {
    // The small corpus has 6,236 verses, all "قال" except the first, "بسم". The standard text is a
    // copy of the Uthmani one, so either script gives the same sums.
    CarriedData data;
    data.uthmaniSeparated.assign(6236, u"قال");
    data.uthmaniSeparated[0] = u"بسم";
    data.standardSeparated = data.uthmaniSeparated;
    return CorpusStore(std::move(data));
}

// The test's whole folder under MIZWAR_TEST_HOME is removed, so each test starts with no saved
// tables or "shifro". The returned "shifra" path is not created here.
fs::path freshFolder(const char* name) {
    const fs::path folder = fs::path(MIZWAR_TEST_HOME) / name / "shifra";
    fs::remove_all(folder.parent_path());
    return folder;
}

// The main window with its verse table, the measure menu and the code commands over a session.
struct Program {
    // The code state is loaded from the settings and the codes folder before the commands are
    // installed, so the window and menus start from it. Every command receives the same refresh
    // callback, which redraws the verse table after the codes change. The session is built from
    // prompts, which are declared before it.
    explicit Program(const fs::path& codes, Settings settings = {})
        : session(std::move(settings), prompts, smallCorpus()) {
        session.codes() = loadCodeState(session.settings().codeWindow, CodeLibrary(codes));
        VerseTableView& table = installVerseTable(frame, session);
        const auto showTable = [&table] { table.refresh(); };
        installColumnMeasureMenu(frame, session, showTable);
        installCodeCommands(frame, session, window, codes, showTable);
        installNumericOrderCommands(frame, session, numericOrder);
    }
    QAction* item(const char* name) { return frame.findChild<QAction*>(QString::fromLatin1(name)); }
    QString tableCell(int row, int column) {
        QAbstractItemModel* model = frame.verseTable()->model();
        return model->data(model->index(row, column)).toString();
    }
    // Rows are one-based as the window numbers them, and column 2 holds the value. Row r is
    // therefore grid row r−1.
    void type(int row, const QString& value) { window.grid()->item(row - 1, 2)->setText(value); }
    QString value(int row) { return window.grid()->item(row - 1, 2)->text(); }

    ScriptedPrompts prompts;
    Session session;
    MainFrame frame;
    CodeTableWindowView window;
    NumericOrderWindowView numericOrder;
};

// This is the verse table column that shows the chosen measure: the letter count by default, or
// the code sum.
constexpr int kMeasureColumn = 6;

} // namespace

class CodeTableWindowViewTest : public QObject {
    Q_OBJECT
private slots:
    // With rows 1..28 numbered 1..28, "بسم" sums to 2 + 12 + 24 = 38 and "قال" to 21 + 1 + 23 =
    // 45. Before the code measure is chosen, the column shows the letter count, 3.
    void savesATableAndTheVerseTableShowsItsValues() {
        const fs::path codes = freshFolder("saves");
        Program p(codes);
        QAction* codeTableItem = p.item("codeTableItem");
        QVERIFY(codeTableItem);
        QCOMPARE(codeTableItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
        codeTableItem->trigger();
        QVERIFY(p.window.isVisible());
        QCOMPARE(p.window.windowTitle(), QStringLiteral("جـدول الشيفرات"));
        QCOMPARE(p.window.grid()->item(0, 1)->text(), QStringLiteral("ا"));
        QVERIFY(!p.window.findChild<QCheckBox*>(QStringLiteral("codeFeatureBox"))->isEnabled());
        QVERIFY(!p.item("codeMeasureItem")->isVisible());

        // Rows 1..28 take the numbers 1..28: بسم is 2 + 12 + 24, قال is 21 + 1 + 23.
        for (int r = 1; r <= 28; ++r)
            p.type(r, QString::number(r));
        // The queued answer is the name the save asks for. Saving then writes "shifro" and
        // "عدد.zelvo" and puts the name in the title.
        p.prompts.queueAnswer(u"عدد");
        p.window.findChild<QPushButton*>(QStringLiteral("saveCodeButton"))->click();
        QVERIFY(p.prompts.notices().empty());
        QVERIFY(fs::exists(codes / "shifro"));
        QVERIFY(fs::exists(codes / "عدد.zelvo"));
        QCOMPARE(p.window.windowTitle(), QStringLiteral("جدول الشيفرات      ( عدد )"));
        QCOMPARE(p.window.list()->count(), 1);
        auto* featureBox = p.window.findChild<QCheckBox*>(QStringLiteral("codeFeatureBox"));
        QVERIFY(featureBox->isEnabled() && featureBox->isChecked());
        QVERIFY(p.window.findChild<QCheckBox*>(QStringLiteral("numericOrderBox"))->isEnabled());
        QAction* codeMeasure = p.item("codeMeasureItem");
        QVERIFY(codeMeasure->isVisible());

        QCOMPARE(p.tableCell(0, kMeasureColumn), QStringLiteral("3"));
        codeMeasure->trigger();
        QCOMPARE(p.tableCell(0, kMeasureColumn), QStringLiteral("38"));
        QCOMPARE(p.tableCell(1, kMeasureColumn), QStringLiteral("45"));
        QCOMPARE(
            p.frame.verseTable()->model()->headerData(kMeasureColumn, Qt::Horizontal).toString(),
            QStringLiteral("الشيفرة"));
        QVERIFY(codeMeasure->isChecked());

        // "دون تكرار" recomputes the column at once.
        p.window.findChild<QCheckBox*>(QStringLiteral("distinctLettersBox"))->click();
        QVERIFY(p.session.codes().distinctOnly);
        QCOMPARE(p.tableCell(0, kMeasureColumn), QStringLiteral("38"));
    }

    // The "+" key on the grid saves a new table, and "-" starts a new one. After "-", letter rows
    // are empty and mark rows such as 37 hold 0.
    void keysStartANewTableSaveItAndLoadAnother() {
        const fs::path codes = freshFolder("keys");
        Program p(codes);
        p.window.show();
        for (int r = 1; r <= 28; ++r)
            p.type(r, QString::number(r));
        p.prompts.queueAnswer(u"عدد");
        QTest::keyClick(p.window.grid(), Qt::Key_Plus);
        QCOMPARE(p.window.list()->count(), 1);
        p.item("codeMeasureItem")->trigger();

        // "-" empties the letters and zeroes the marks; a value typed into an open editor is
        // taken before "+" saves.
        QTest::keyClick(p.window.grid(), Qt::Key_Minus);
        QCOMPARE(p.value(1), QString());
        QCOMPARE(p.value(37), QStringLiteral("0"));
        for (int r = 1; r <= 35; ++r)
            p.type(r, QStringLiteral("1"));
        // The last value is left in an open editor on grid row 35 (row 36). "+" pressed in the
        // editor must commit that value before saving, and no notice is raised.
        p.window.grid()->setCurrentCell(35, 2);
        p.window.grid()->editItem(p.window.grid()->item(35, 2));
        auto* editor = p.window.grid()->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("1"));
        p.prompts.queueAnswer(u"آحاد");
        QTest::keyClick(editor, Qt::Key_Plus);
        QVERIFY(p.prompts.notices().empty());
        QCOMPARE(p.window.list()->count(), 2);
        QCOMPARE(p.session.codes().scheme.name(), u"آحاد");
        // Under "آحاد" every letter is 1, so "قال" sums to 1 + 1 + 1 = 3.
        QCOMPARE(p.tableCell(1, kMeasureColumn), QStringLiteral("3"));

        // Enter on the list loads the selected table and makes it the one in use.
        p.window.list()->setCurrentRow(1);
        QCOMPARE(p.window.list()->currentItem()->text(), QStringLiteral("عدد"));
        QTest::keyClick(p.window.list(), Qt::Key_Return);
        QCOMPARE(p.value(2), QStringLiteral("2"));
        QCOMPARE(p.session.codes().scheme.name(), u"عدد");
        QCOMPARE(p.tableCell(0, kMeasureColumn), QStringLiteral("38"));
        QCOMPARE(loadCodeFile(codes / "shifro").row(2), 2);

        // The copy button puts the table on the clipboard.
        p.window.findChild<QPushButton*>(QStringLiteral("copyTableButton"))->click();
        // The clipboard holds one line per row, made of the row number, the letter and the value,
        // separated by tabs.
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("2\tب\t2")));
    }

    // The first program lives only inside the block. storeCodeState writes its code state into
    // settings, and the second program loads that state in its constructor. This shows that a
    // restart restores the values, the title and the code measure.
    void aNewStartShowsTheSavedValuesAgain() {
        const fs::path codes = freshFolder("reload");
        Settings settings;
        {
            Program first(codes);
            for (int r = 1; r <= 28; ++r)
                first.type(r, QString::number(r));
            first.prompts.queueAnswer(u"عدد");
            first.window.save();
            storeCodeState(first.session.codes(), settings.codeWindow);
        }
        Program again(codes, settings);
        QCOMPARE(again.value(28), QStringLiteral("28"));
        QCOMPARE(again.window.windowTitle(), QStringLiteral("جدول الشيفرات      ( عدد )"));
        QAction* codeMeasure = again.item("codeMeasureItem");
        QVERIFY(codeMeasure->isVisible());
        codeMeasure->trigger();
        QCOMPARE(again.tableCell(0, kMeasureColumn), QStringLiteral("38"));
    }

    // Deleting asks for confirmation: a refusal keeps the table, and an acceptance removes its
    // file and "shifro". With no table left, the code measure is hidden, the feature box is
    // disabled and the column shows the letter count 3 again.
    void deletingTheLastTableTurnsTheCodeMeasureOff() {
        const fs::path codes = freshFolder("delete");
        Program p(codes);
        p.window.show();
        for (int r = 1; r <= 28; ++r)
            p.type(r, QString::number(r));
        p.prompts.queueAnswer(u"عدد");
        p.window.save();
        p.item("codeMeasureItem")->trigger();
        QCOMPARE(p.tableCell(0, kMeasureColumn), QStringLiteral("38"));

        p.window.list()->setCurrentRow(0);
        p.prompts.queueConfirm(false);
        QTest::keyClick(p.window.list(), Qt::Key_Delete);
        QCOMPARE(p.window.list()->count(), 1);
        p.prompts.queueConfirm(true);
        QTest::keyClick(p.window.list(), Qt::Key_Delete);
        QCOMPARE(p.prompts.questions().back().prompt,
                 std::u16string(u"هل تريد فعلا مسح هذه الشيفرة من القائمة ؟"));
        QCOMPARE(p.window.list()->count(), 0);
        QVERIFY(!fs::exists(codes / "عدد.zelvo"));
        QVERIFY(!fs::exists(codes / "shifro"));
        QVERIFY(!p.item("codeMeasureItem")->isVisible());
        QVERIFY(!p.window.findChild<QCheckBox*>(QStringLiteral("codeFeatureBox"))->isEnabled());
        QCOMPARE(p.tableCell(0, kMeasureColumn), QStringLiteral("3"));
        // The measure menu shows the letters item chosen again when it opens.
        emit p.frame.tableMenu()->aboutToShow();
        QVERIFY(p.item("lettersMeasureItem")->isChecked());
        QVERIFY(!p.item("codeMeasureItem")->isChecked());
        QCOMPARE(p.value(1), QStringLiteral("0"));
    }

    // The colours are taken when the window is shown, so it is hidden and shown again after the
    // settings change. A VCL colour is $00BBGGRR: 0x00336699 has red 0x99, green 0x66 and blue
    // 0x33, and 0x000000FF is pure red.
    void theWindowTakesTheMainWindowsColoursWhenAsked() {
        Program p(freshFolder("colours"));
        p.window.show();
        QCOMPARE(p.window.grid()->palette().color(QPalette::Base), QColor(0xF6, 0xF9, 0xFB));
        p.window.hide();
        Settings::Appearance& look = p.session.settings().appearance;
        look.applyToAllWindows = true;
        look.tableBackColour = VclColour(0x00336699); // $00BBGGRR
        look.displayTextColour = VclColour(0x000000FF);
        p.window.show();
        QCOMPARE(p.window.grid()->palette().color(QPalette::Base), QColor(0x99, 0x66, 0x33));
        QCOMPARE(p.window.list()->palette().color(QPalette::Text), QColor(0xFF, 0, 0));
    }

    // The numeric order item stays hidden until the numeric order box is checked, and the table
    // menu re-evaluates it on aboutToShow. The numeric order window's box starts at "0".
    void theNumericOrderOfTheTableIsOfferedWhileItIsOn() {
        Program p(freshFolder("numeric"));
        for (int r = 1; r <= 28; ++r)
            p.type(r, QString::number(r));
        p.prompts.queueAnswer(u"عدد");
        p.window.save();
        QAction* numericOrderItem = p.item("numericOrderWindowItem");
        QVERIFY(numericOrderItem);
        emit p.frame.tableMenu()->aboutToShow();
        QVERIFY(!numericOrderItem->isVisible());
        p.window.findChild<QCheckBox*>(QStringLiteral("numericOrderBox"))->click();
        QVERIFY(p.session.codes().numericOrder);
        emit p.frame.tableMenu()->aboutToShow();
        QVERIFY(numericOrderItem->isVisible());

        numericOrderItem->trigger();
        QVERIFY(p.numericOrder.isVisible());
        QCOMPARE(p.numericOrder.box()->toPlainText(), QStringLiteral("0"));
        p.numericOrder.findChild<QPushButton*>(QStringLiteral("orderAllButton"))->click();
        // The whole table goes into the box in batches.
        QTRY_VERIFY_WITH_TIMEOUT(!p.numericOrder.busy(), 60000);
        // بسم, then قال for every other verse, one after the other.
        QVERIFY(
            p.numericOrder.box()->toPlainText().startsWith(QStringLiteral("2.12.24.21.1.23.21")));
        // The one-verse button gives only the current verse, "2.12.24". The dots button removes
        // the dots and changes its caption; a second click restores them.
        p.numericOrder.findChild<QPushButton*>(QStringLiteral("orderOneButton"))->click();
        QCOMPARE(p.numericOrder.box()->toPlainText(), QStringLiteral("2.12.24"));
        QPushButton* dots = p.numericOrder.findChild<QPushButton*>(QStringLiteral("dotsButton"));
        dots->click();
        QCOMPARE(p.numericOrder.box()->toPlainText(), QStringLiteral("21224"));
        QCOMPARE(dots->text(), QStringLiteral("استعادة النقط"));
        dots->click();
        QCOMPARE(p.numericOrder.box()->toPlainText(), QStringLiteral("2.12.24"));
    }

    // The letter on row 5 gets "x", which is not a number. Saving gives one notice, puts the
    // cursor on grid row 4 (row 5) and writes no "shifro".
    void aValueThatIsNotANumberIsRefused() {
        const fs::path codes = freshFolder("refuse");
        Program p(codes);
        p.type(5, QStringLiteral("x"));
        p.window.save();
        QCOMPARE(p.prompts.notices().size(), std::size_t{1});
        QCOMPARE(p.prompts.notices()[0], std::u16string(u"هناك على الأقل حرف لا يحمل عددا"));
        QCOMPARE(p.window.grid()->currentRow(), 4);
        QVERIFY(!fs::exists(codes / "shifro"));
    }
};

QTEST_MAIN(CodeTableWindowViewTest)
#include "code_table_window_view_test.moc"
