// The letter box of the main window: filled with the current verse, summed in the letters-sum
// box, clicked and typed into, and moved under the display box for this run and the next.

#include "app/category_panel.h"
#include "app/main_frame.h"
#include "app/main_keys.h"
#include "app/qt_text.h"
#include "base/data_folder.h"
#include "base/ini_file.h"
#include "base/settings.h"
#include "corpus/corpus_commands.h"
#include "letterbox/letter_box_view.h"
#include "session/root_commands.h"
#include "session/session.h"
#include "session/start_up.h"
#include "statements/statement_panel.h"
#include "statements/statement_state.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <optional>

using namespace Qt::StringLiterals;
using namespace mizwar;
using namespace mizwar::desktop;

namespace {

// Types `text` into `w` one character at a time, each key pressed and released (the test keys
// know only ASCII).
void typeText(QWidget* w, const QString& text) {
    // Each character goes out as its own press and release carrying the character as event text,
    // so the receiving widget sees one typed character per pair, as it would from a keyboard.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// One run: the main window's creation as the program does it, and its exit.
struct Run {
    // Members are built in declaration order, so the data folder exists before the ini file is
    // opened and the stored settings are read from it. The session is emplaced in the body because
    // it needs those settings, the prompts and a corpus started from them. Each install after that
    // takes a reference returned by an earlier one: corpus commands need the verse table, and the
    // letter box needs both the table and the commands.
    Run()
        : folder(DataFolder::prepare()), ini(folder.settingsFile()),
          stored(Settings::readFrom(ini)) {
        session.emplace(stored, prompts, startCorpus(stored, folder.root() / "no-overrides"));
        startSession(*session, folder.codeValuesFile());
        installMainKeys(frame);
        table = &installVerseTable(frame, *session);
        commands = &installCorpusCommands(frame, *session, *table);
        installStatementPanel(frame, *session, *table);
        box = &installLetterBox(frame, *session, *table, *commands);
        frame.resize(1280, 800);
        frame.show();
    }
    // Writes the session's state into the ini object, then saves it to disk. The result of the
    // save is returned so that the restart test fails here rather than later with the wrong
    // layout.
    bool exit() {
        writeSessionAtExit(*session, ini);
        return ini.save();
    }
    // Looks the action up by object name anywhere under the frame; callers use the result without
    // a null check, so a wrong name ends the test with a crash.
    QAction* item(const char* name) const {
        return frame.findChild<QAction*>(QString::fromLatin1(name));
    }
    // box() is whichever list is the letter box at that moment, vertical or wide, so this reads
    // the current placement.
    QStringList lines() const {
        QStringList out;
        for (int i = 0; i < box->box()->count(); ++i)
            out << box->box()->item(i)->text();
        return out;
    }
    QString label() const { return frame.infoLabel()->text(); }

    DataFolder folder;
    IniFile ini;
    Settings stored;
    ScriptedPrompts prompts;
    std::optional<Session> session; // outlives the windows, as in the program
    MainFrame frame;
    VerseTableView* table = nullptr;
    CorpusCommands* commands = nullptr;
    LetterBoxView* box = nullptr;
};

} // namespace

class LetterBoxViewTest : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a fresh temporary home through MIZWAR_HOME, and cleanup deletes it. Two Runs
    // inside one test share a home, which the restart test needs.
    void init() {
        home_.emplace();
        QVERIFY(home_->isValid());
        qputenv("MIZWAR_HOME", home_->path().toUtf8());
    }
    void cleanup() { home_.reset(); }

    void firstVerseIsCountedAndSummed() {
        Run run;
        QVERIFY(QTest::qWaitForWindowExposed(&run.frame));
        QListWidget* vertical = run.frame.findChild<QListWidget*>(u"verticalLetterBox"_s);
        QVERIFY(vertical && vertical == run.box->box());
        QCOMPARE(run.lines().value(0), u"الحروف 10"_s);
        QCOMPARE(run.lines().value(2), u" 004 = ل"_s);
        QVERIFY(run.lines().contains(u"حروف لم تذكر 19"_s));

        QLineEdit* sum = run.frame.findChild<QLineEdit*>(u"lettersSumBox"_s);
        QVERIFY(sum);
        QCOMPARE(sum->placeholderText(), u"جمع الحروف"_s);
        sum->setFocus();
        typeText(sum, u"ال"_s);
        // The label lists the letters, their counts joined by +, the sum, then the sum's
        // factorisation. Here ا counts 3 and ل counts 4, giving 7, which is prime and so
        // factorises to 7 itself.
        QCOMPARE(run.label(), shownSentence(u"ا ل : 3+4 = 7 = 7"_s));
        // The open statement panel sums the chosen letters with them.
        run.frame.categoryPanel(OptionsPanel::Statements)->setCollapsed(false);
        sum->clear();
        typeText(sum, u"ل"_s);
        QCOMPARE(run.label(), shownSentence(u"ل : 4 = 2.2"_s));
        bool listed = false;
        for (const StatementLine& line : run.session->statements().lines())
            listed = listed || (line.label == u"جمع الحروف " && line.value == 4);
        QVERIFY(listed);
        run.frame.categoryPanel(OptionsPanel::Statements)->setCollapsed(true);
        sum->clear();
        // Digits are taken as a number and factorised: 360 = 2·2·2·3·3·5.
        typeText(sum, u"360"_s);
        QCOMPARE(run.label(), shownSentence(u"2.2.2.3.3.5 = 360"_s));

        // Clicks: an entry is factorised, the head line gives the row's line back.
        run.box->clickLine(2);
        QCOMPARE(run.label(), shownSentence(u"2.2 = 4"_s));
        run.box->clickLine(0);
        QCOMPARE(run.label(),
                 shownSentence(QString::fromStdU16String(run.session->table().rowInfoLine())));

        // A letter typed in the box selects its line.
        vertical->setFocus();
        // The item text starts with its count, so the typed letter is matched against the letter
        // after "= ", not against the start of the text. The label then shows 3, which is prime.
        typeText(vertical, u"م"_s);
        QCOMPARE(vertical->currentItem()->text(), u" 003 = م"_s);
        QCOMPARE(run.label(), shownSentence(u"3 = 3"_s));
    }

    // A selection in the display box becomes the box's text when it gets the focus: its
    // letters, or in the root state the roots of the selected words.
    void focusTakesTheSelectionOrItsRoots() {
        Run run;
        QVERIFY(QTest::qWaitForWindowExposed(&run.frame));
        QTextEdit* display = run.frame.displayBox();
        QLineEdit* sum = run.frame.findChild<QLineEdit*>(u"lettersSumBox"_s);
        QVERIFY(sum);
        const QString text = display->toPlainText();
        const int firstSpace = text.indexOf(u' ');
        QVERIFY(firstSpace > 0);
        QTextCursor select(display->document());
        select.setPosition(0);
        // The selection runs from the start to the first space, which is the verse's first word.
        select.setPosition(firstSpace, QTextCursor::KeepAnchor);
        display->setTextCursor(select);
        // Focus goes to the display first so that the sum box gets a real focus change; calling
        // setFocus on a widget that already has focus sends no focus event.
        display->setFocus();
        sum->setFocus();
        QCOMPARE(sum->text(), text.left(firstSpace));

        // The root state: the first word's entry of the verse's root line.
        QVERIFY(ToggleRootState(*run.session));
        const std::u16string roots = run.session->corpus().RootsOfVerse(1);
        // If the root line holds no space, find returns npos and substr takes the whole line.
        const QString firstRoot = QString::fromStdU16String(roots.substr(0, roots.find(u' ')));
        display->setTextCursor(select);
        display->setFocus();
        sum->setFocus();
        QCOMPARE(sum->text(), firstRoot);
    }

    void menuItemsFollowTheBox() {
        Run run;
        QMenu* menu = run.commands->letterBoxMenu();
        // Emitting aboutToShow by hand runs the menu's enabling code without opening the popup.
        emit menu->aboutToShow();
        for (const char* name : {"elementListAddAllItem", "elementListReplaceAllItem",
                                 "elementListClearItem", "elementListShowItem"})
            QVERIFY2(!run.item(name)->isEnabled(), name);
        QVERIFY(run.item("descendingOrderItem")->isChecked());
        QVERIFY(run.item("letterBoxOneColumnItem")->isVisible());

        run.item("firstAppearanceOrderItem")->trigger();
        QCOMPARE(run.lines().value(2), u" 001 = ب"_s);
        const QStringList before = run.lines();
        run.item("reverseOrderItem")->trigger();
        QCOMPARE(run.lines().value(2), u" 001 = ي"_s);
        // A second reverse gives back the exact list, so reversing undoes itself on this order.
        run.item("reverseOrderItem")->trigger();
        QCOMPARE(run.lines(), before);

        run.item("lettersToSearchBoxItem")->trigger();
        // Both boxes take the ten letters in first-appearance order. The per-letter counts add up
        // to 19.
        QCOMPARE(run.frame.searchBox()->text(), u"ب.س.م.ا.ل.ه.ر.ح.ن.ي"_s);
        run.item("lettersToSumBoxItem")->trigger();
        QCOMPARE(run.frame.findChild<QLineEdit*>(u"lettersSumBox"_s)->text(),
                 u"ب س م ا ل ه ر ح ن ي"_s);
        QCOMPARE(run.label(),
                 shownSentence(u"ب س م ا ل ه ر ح ن ي : 1+1+3+3+4+1+2+2+1+1 = 19 = 19"_s));

        // Another rendering: the box counts the current verse of the new text.
        run.item("standardItem")->trigger();
        // The first-appearance order picked earlier still holds after the text changes.
        QCOMPARE(run.lines().value(0), u"الحروف 10"_s);
        QCOMPARE(run.lines().value(2), u" 001 = ب"_s);
    }

    void placementAndOrderSurviveARestart() {
        {
            Run run;
            run.item("firstAppearanceOrderItem")->trigger();
            run.item("letterBoxPlacementItem")->trigger();
            QListWidget* wide = run.frame.findChild<QListWidget*>(u"wideLetterBox"_s);
            QVERIFY(wide && wide == run.box->box());
            QVERIFY(wide->isVisible());
            QVERIFY(!run.frame.findChild<QListWidget*>(u"verticalLetterBox"_s)->isVisible());
            QCOMPARE(run.lines().value(2), u" 001 = ب"_s);
            emit run.commands->letterBoxMenu()->aboutToShow();
            QCOMPARE(run.item("letterBoxPlacementItem")->text(),
                     u"إرجاع مربع الحروف إلى الوضعية العمودية"_s);
            QVERIFY(!run.item("letterBoxOneColumnItem")->isVisible());
            QVERIFY(run.exit());
        }
        Run again;
        QListWidget* wide = again.frame.findChild<QListWidget*>(u"wideLetterBox"_s);
        QVERIFY(wide == again.box->box());
        QVERIFY(wide->isVisible());
        QCOMPARE(again.lines().value(2), u" 001 = ب"_s);
        again.item("letterBoxPlacementItem")->trigger();
        QVERIFY(again.frame.findChild<QListWidget*>(u"verticalLetterBox"_s) == again.box->box());
        // Moving the box back to vertical leaves the letter box panel expanded.
        QVERIFY(!again.frame.categoryPanel(OptionsPanel::LetterBox)->isCollapsed());
    }

private:
    // Optional so that init can build a new directory for each test and cleanup can drop it.
    std::optional<QTemporaryDir> home_;
};

// QTEST_MAIN creates the application object before the slots run. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(LetterBoxViewTest)
#include "letter_box_view_test.moc"
