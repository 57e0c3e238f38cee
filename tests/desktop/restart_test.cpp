// The start and exit sequence of the program run twice in a fresh data folder: what the user
// switched in the first run is there again in the second, through "ini.ini".

#include "app/main_frame.h"
#include "app/main_keys.h"
#include "base/data_folder.h"
#include "base/ini_file.h"
#include "base/settings.h"
#include "corpus/corpus_commands.h"
#include "corpus/dotless_letters.h"
#include "session/session.h"
#include "session/start_up.h"
#include "support/build_info_text.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <optional>

using namespace Qt::StringLiterals;
using namespace mizwar;
using namespace mizwar::desktop;

namespace {

// Drives the program's start and exit sequence inside a temporary home folder and checks what each
// start shows. Each test builds a Run, which prepares the data folder, reads its settings file
// into Settings, starts the Session and installs the keys, verse table and corpus commands on a
// MainFrame, in that order. Run::exit writes the session into the settings file and saves it, so a
// second Run in the same test reads back what the first one switched. init gives every test its
// own empty folder and cleanup deletes it, so no test sees another's file.
QString qs(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

// One run: the main window's creation as the program does it, and its exit.
struct Run {
    // The initializer list relies on declaration order: ini is built from folder's settings file
    // and stored is read from ini, so moving those fields would read from objects not yet built.
    Run()
        : folder(DataFolder::prepare()), ini(folder.settingsFile()),
          stored(Settings::readFrom(ini)) {
        // Built in the body rather than the list because it needs stored, prompts and a started
        // corpus; the optional allows this late construction.
        session.emplace(stored, prompts, startCorpus(stored, folder.root() / "no-overrides"));
        startSession(*session, folder.codeValuesFile());
        installMainKeys(frame);
        // The verse table is installed before the corpus commands because installCorpusCommands
        // takes it.
        table = &installVerseTable(frame, *session);
        commands = &installCorpusCommands(frame, *session, *table);
    }
    // The session is written into ini before saving; the result is only save()'s, so a write
    // failure inside writeSessionAtExit is not seen here.
    bool exit() {
        writeSessionAtExit(*session, ini);
        return ini.save();
    }
    // findChild searches the frame's whole child tree by object name and yields null when no
    // action has that name.
    QAction* item(const char* name) const {
        return frame.findChild<QAction*>(QString::fromLatin1(name));
    }

    DataFolder folder;
    IniFile ini;
    Settings stored;
    ScriptedPrompts prompts;
    std::optional<Session> session; // outlives the windows, as in the program
    // Declared after session, so it is destroyed before it: the session stays alive while the
    // window and its installed parts are torn down.
    MainFrame frame;
    // Non-owning pointers to the objects the install calls returned references to; set in the
    // constructor.
    VerseTableView* table = nullptr;
    CorpusCommands* commands = nullptr;
};

} // namespace

class RestartTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function: a fresh temporary folder, checked as created, and
    // MIZWAR_HOME pointed at it before any Run exists.
    void init() {
        home_.emplace();
        QVERIFY(home_->isValid());
        qputenv("MIZWAR_HOME", home_->path().toUtf8());
    }
    // Resetting destroys the QTemporaryDir, which removes the folder and the settings file a test
    // wrote.
    void cleanup() { home_.reset(); }

    void firstStartShowsEveryDefault() {
        Run run;
        QVERIFY(run.folder.ok());
        // The folder is new, so the settings file cannot exist yet and loading reports Missing.
        QCOMPARE(run.ini.loadResult(), IniFile::LoadResult::Missing);
        QCOMPARE(run.frame.windowTitle(),
                 u"Mizwar - إصدار الإعراب %1 - الرسم العثماني"_s.arg(versionText()));
        QVERIFY(run.item("uthmaniItem")->isChecked());
        QCOMPARE(run.item("uthmaniItem")->shortcut(), QKeySequence(u"Shift+F3"_s));
        QVERIFY(run.item("interrogativeMaAsStoredItem")->isChecked());
        QVERIFY(run.item("interrogativeMaJoinedItem")->isEnabled());
        QCOMPARE(run.item("interrogativeMaJoinedItem")->shortcut(), QKeySequence(u"Ctrl+Alt+I"_s));
        QVERIFY(!run.item("basmalaItem")->isChecked());
        QVERIFY(run.item("alphabeticalItem")->isChecked());
        QVERIFY(run.item("nabraAsAlefMaqsuraItem")->isChecked());
        QVERIFY(!run.item("oneOfTheGreatestItem")->isVisible());
        QCOMPARE(run.frame.button(MainButton::Waw)->text(), u"فصل الواو\nF2"_s);
        QVERIFY(run.frame.button(MainButton::RootState)->isEnabled());
        QCOMPARE(run.frame.verseTable()->model()->rowCount(), 6236);
        // The session table counts rows from 1, so 1 is its first row.
        QCOMPARE(run.session->table().currentRow(), 1);
    }

    // The first Run lives in an inner scope so its destructor finishes before the second Run reads
    // the file it saved.
    void switchesSurviveARestart() {
        {
            Run run;
            run.item("standardItem")->trigger(); // standard orthography
            QCOMPARE(run.frame.windowTitle(),
                     u"Mizwar - إصدار الإعراب %1 - الرسم الإملائي"_s.arg(versionText()));
            QVERIFY(!run.frame.button(MainButton::RootState)->isEnabled());
            QVERIFY(!run.item("interrogativeMaJoinedItem")
                         ->isEnabled()); // not offered with the standard orthography
            QVERIFY(run.item("standardItem")->isChecked() && !run.item("uthmaniItem")->isChecked());
            // One click switches the Waw button to its other caption; the F2 line stays.
            QTest::mouseClick(run.frame.button(MainButton::Waw), Qt::LeftButton);
            QCOMPARE(run.frame.button(MainButton::Waw)->text(), u"دمج الواو\nF2"_s);
            run.item("basmalaItem")->trigger();
            QVERIFY(run.item("basmalaItem")->isChecked());
            // An alphabet item of the letter box menu.
            run.item("allFormsSeparatedItem")->trigger(); // every written form its own letter
            QVERIFY(run.item("allFormsSeparatedItem")->isChecked() &&
                    !run.item("alphabeticalItem")->isChecked());
            QCOMPARE(run.commands->letterBoxMenu()->objectName(), u"letterBoxMenu"_s);
            QCOMPARE(run.frame.verseTable()->model()->index(7, 4).data().toString(),
                     qs(run.session->corpus().ActiveLine(8)));
            // Must succeed inside the scope, or the second Run would read an older file.
            QVERIFY(run.exit());
        }
        Run again;
        QCOMPARE(again.ini.loadResult(), IniFile::LoadResult::Read);
        QVERIFY(again.item("standardItem")->isChecked());
        QVERIFY(again.item("basmalaItem")->isChecked());
        QVERIFY(again.item("allFormsSeparatedItem")->isChecked());
        QCOMPARE(again.frame.button(MainButton::Waw)->text(), u"دمج الواو\nF2"_s);
        QCOMPARE(again.frame.windowTitle(),
                 u"Mizwar - إصدار الإعراب %1 - الرسم الإملائي"_s.arg(versionText()));
        // The corpus options are checked directly, not only through the menu and title.
        const CorpusOptions& options = again.session->corpus().options();
        QCOMPARE(options.rendering, TextRendering::Standard);
        QCOMPARE(options.waw, WawMode::Separated);
        QVERIFY(options.basmala);
        // Verse 2:1 starts with the basmala of the rendering.
        const std::u16string basmala = again.session->corpus().mergedLines()[0] + u" ";
        QVERIFY(again.session->table().cell(8, col::Text).starts_with(basmala));
    }

    void aDamagedSettingsFileStartsWithTheDefaults() {
        {
            // The inner scope closes the QFile so its bytes are on disk before Run reads them.
            QFile file(home_->filePath(u"ini.ini"_s));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Bytes that do not form a well-formed settings file, with two NUL bytes appended; the
            // run must still start with every default.
            file.write(QByteArray("\x01\x02[F1\nNR=\xff\n[F1]\nNR=8\nwaw=?\nBS=yes\n") +
                       QByteArray(2, '\0'));
        }
        Run run;
        QVERIFY(run.item("uthmaniItem")->isChecked());
        QVERIFY(!run.item("basmalaItem")->isChecked());
        QCOMPARE(run.frame.button(MainButton::Waw)->text(), u"فصل الواو\nF2"_s);
        QCOMPARE(run.frame.verseTable()->model()->rowCount(), 6236);
        QVERIFY(run.exit());
        // What is written back reads cleanly.
        IniFile written(run.folder.settingsFile());
        // The value written back differs from the NR value the damaged file held, so the damaged
        // entry did not survive.
        QCOMPARE(written.readText(u"F1", u"NR", u""), std::u16string(u"3"));
    }

    void theDotlessFirstScriptIsOnlyDrawnWithoutDots() {
        Run run;
        run.item("firstScriptDotlessItem")->trigger();
        // Row 1 of the session table is the same verse as model row 0 below.
        const std::u16string& text = run.session->table().cell(1, col::Text);
        QVERIFY(text.find(u'ب') != std::u16string::npos); // the text keeps its dots
        const QString shown = run.frame.verseTable()->model()->index(0, 4).data().toString();
        // Only the shown text goes through dotlessText; the table cell still holds the dotted
        // text.
        QCOMPARE(shown, qs(dotlessText(text)));
        QVERIFY(!shown.contains(u'ب'));
        QCOMPARE(run.frame.displayBox()->toPlainText(), shown);
        // Switching back to the plain first script shows the stored text again, unchanged.
        run.item("firstScriptItem")->trigger();
        QCOMPARE(run.frame.verseTable()->model()->index(0, 4).data().toString(), qs(text));
    }

    void keysOfTheMainWindow() {
        Run run;
        run.frame.show();
        run.frame.activateWindow();
        // Shortcuts reach only an active window, so the test waits for activation before sending
        // keys.
        QVERIFY(QTest::qWaitForWindowActive(&run.frame));
        run.frame.verseTable()->setFocus();

        // F2 changes the waw mode from its default to Separated.
        QTest::keyClick(run.frame.verseTable(), Qt::Key_F2);
        QCOMPARE(run.session->corpus().options().waw, WawMode::Separated);
        QTest::keyClick(run.frame.verseTable(), Qt::Key_F4);
        QCOMPARE(run.session->table().mode(), TableMode::Surahs);
        // F4 again: its button is disabled now, so the key is not the window's.
        QVERIFY(!run.frame.button(MainButton::AllSurahs)->isEnabled());
        // F3 returns the table from the surah list to the verses.
        QTest::keyClick(run.frame.verseTable(), Qt::Key_F3);
        QCOMPARE(run.session->table().mode(), TableMode::Verses);

        // "F" and "[" never reach the search box; other letters do.
        run.frame.searchBox()->setFocus();
        QTest::keyClicks(run.frame.searchBox(), u"aF[b"_s);
        QCOMPARE(run.frame.searchBox()->text(), u"ab"_s);

        // A key held down while the header is clicked: the click asks for statistics.
        QTest::keyPress(run.frame.verseTable(), Qt::Key_A);
        // keyHeld follows the press and release of a plain key sent to the table.
        QVERIFY(MainKeys::of(run.frame).keyHeld());
        QTest::keyRelease(run.frame.verseTable(), Qt::Key_A);
        QVERIFY(!MainKeys::of(run.frame).keyHeld());

        // Ctrl + numeric-pad minus focuses the table, Ctrl + numeric-pad * the display box.
        QTest::keyClick(run.frame.searchBox(), Qt::Key_Minus,
                        Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), run.frame.verseTable());
        QTest::keyClick(run.frame.verseTable(), Qt::Key_Asterisk,
                        Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), run.frame.displayBox());
    }

private:
    // Optional so init can make a new folder for each test and cleanup can delete it.
    std::optional<QTemporaryDir> home_;
};

// QTEST_MAIN creates the application and runs each private slot, calling init before and cleanup
// after every test function.
QTEST_MAIN(RestartTest)
#include "restart_test.moc"
