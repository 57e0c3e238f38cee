// The menu «نسخ البيانات» on the desktop: its captions follow the table's mode, its items are
// enabled by the table's rows, Ctrl+J copies the selected verses grouped and the information
// label's menu copies the label; the clipboard then holds the engine's texts.

#include "app/category_panel.h"
#include "app/main_frame.h"
#include "app/main_keys.h"
#include "app/qt_text.h"
#include "corpus/corpus_commands.h"
#include "letterbox/letter_box_state.h"
#include "letterbox/letter_box_view.h"
#include "output/copy_commands.h"
#include "output/verse_quotations.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace mizwar;
using namespace mizwar::desktop;

namespace {

struct Window {
    // The pointers stay null until the body has run. Each install call there takes the objects
    // installed before it, so their order cannot be changed.
    Window() : session(Settings{}, prompts) {
        installMainKeys(frame);
        table = &installVerseTable(frame, session);
        corpus = &installCorpusCommands(frame, session, *table);
        letterBox = &installLetterBox(frame, session, *table, *corpus);
        installCopyCommands(frame, session, *letterBox);
        // A fixed size, so the letter box panel has room when it is expanded in the last test.
        frame.resize(1280, 800);
        frame.show();
        QApplication::setActiveWindow(&frame);
    }
    QMenu* menu() {
        QMenu* m = frame.menu(MainMenu::CopyData);
        // Emitted on every lookup, so captions and enabled states are recomputed from the table's
        // current mode and rows.
        emit m->aboutToShow();
        return m;
    }
    QAction* item(const char* name) {
        return menu()->findChild<QAction*>(QString::fromLatin1(name));
    }

    ScriptedPrompts prompts;
    Session session;
    MainFrame frame;
    VerseTableView* table = nullptr;
    CorpusCommands* corpus = nullptr;
    LetterBoxView* letterBox = nullptr;
};

} // namespace

class CopyCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void captionsAndEnablingFollowTheTable() {
        Window w;
        w.table->showAllVerses();
        QCOMPARE(w.item("copyOneByOneItem")->text(), u"نسخ الآيات المحددة آية آية"_s);
        QVERIFY(w.item("copySelectedGroupedItem")->isEnabled());
        QVERIFY(w.item("copyTableWithTextsItem")->isEnabled());
        w.table->showAllSurahs();
        // In surah mode the captions switch to surahs, and the items that need verse texts are
        // disabled.
        QCOMPARE(w.item("copyOneByOneItem")->text(), u"نسخ السور المحددة سورة سورة"_s);
        QCOMPARE(w.item("copyTableItem")->text(), u"نسخ جدول السور"_s);
        QVERIFY(w.item("copyTableItem")->isEnabled());
        QVERIFY(!w.item("copySelectedGroupedItem")->isEnabled());
        QVERIFY(!w.item("copyTableWithTextsItem")->isEnabled());
        // The query matches nothing, so the table becomes empty. refresh then brings the view in
        // line before the items are read.
        RunSearch(w.session, u"قثقثقث"_s.toStdU16String(), false, 0, 0, 0);
        w.table->refresh();
        QVERIFY(w.session.table().isEmpty());
        QVERIFY(!w.item("copyTableItem")->isEnabled());
        QVERIFY(!w.item("copyColumnItem")->isEnabled());
        // Exporting the whole text does not depend on the table's rows, so it stays enabled on an
        // empty table.
        QVERIFY(w.item("exportWholeTextItem")->isEnabled());
    }

    void groupedCopyAndTheLabelsMenu() {
        Window w;
        w.table->showAllVerses();
        VerseTable& table = w.session.table();
        // 2:1 to 2:5 are rows 8 to 12 of all verses.
        table.setSelection(8, 12);
        // The key is sent to the frame itself, not to a focused child widget.
        QTest::keyClick(&w.frame, Qt::Key_J, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.endsWith(u"(5) }  [البقرة:1-5].\r\n"_s));
        // The expected text is produced by the engine's function for the same range, so the test
        // checks the wiring and not the formatting.
        QCOMPARE(copied, qs(CopyVersesGrouped(table, {8, 12})));
        // The copy action is a child of the label, which is where the label's own menu takes its
        // items from.
        QAction* labelCopy = w.frame.infoLabel()->findChild<QAction*>(u"copyInfoLabelItem"_s);
        QVERIFY(labelCopy);
        w.frame.infoLabel()->setText(u"الآيات 5"_s);
        labelCopy->trigger();
        // The copy takes the label's text at the moment it is triggered.
        QCOMPARE(QApplication::clipboard()->text(), u"الآيات 5"_s);
    }

    void copyAsCommandFollowsTheTablesSteps() {
        Window w;
        w.table->showAllSurahs();
        QAction* item = w.item("copyAsCommandItem");
        QVERIFY(item->isEnabled());
        item->trigger();
        // Each argument is quoted, and the surah range follows the table's current steps.
        QCOMPARE(QApplication::clipboard()->text(),
                 u"'mizwar-cli' 'table' '--surahs' '--show' 'surahs:1-114'"_s);
        // The report begins with the same command, with its format.
        w.item("copyTableItem")->trigger();
        // In the report the command becomes a comment line, with the report format appended as its
        // last argument.
        QVERIFY(QApplication::clipboard()->text().startsWith(
            u"# 'mizwar-cli' 'table' '--surahs' '--show' 'surahs:1-114' '--format' 'report'\r\n"_s));
        // Rows kept by a command the steps do not follow: no command, the reason as hint.
        w.session.table().keepRows(3, false);
        QVERIFY(!w.item("copyAsCommandItem")->isEnabled());
        // When disabled, the item's hint still names the program.
        QVERIFY(w.item("copyAsCommandItem")->toolTip().contains(u"mizwar-cli"_s));
    }

    void theLetterBoxIsCopiedBelowItsCommand() {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.frame));
        // The panel is expanded so that the letter box becomes visible and holds a counted text.
        w.frame.categoryPanel(OptionsPanel::LetterBox)->setCollapsed(false);
        w.table->showAllVerses();
        QVERIFY(w.letterBox->box()->isVisible());
        const LetterBoxState& box = w.session.letterBox();
        QVERIFY(!box.countedText().empty());
        w.item("copyLetterBoxItem")->trigger();
        const QString copied = QApplication::clipboard()->text();
        const QString lines = qs(box.copyText());
        QVERIFY(copied.startsWith(u"# 'mizwar-cli' 'letters' '--text' '"_s));
        // The copy is a command line ending in a quote and CRLF, followed exactly by the box's own
        // copy text.
        QVERIFY(copied.endsWith(u"'\r\n"_s + lines));
    }
};

QTEST_MAIN(CopyCommandsTest)
#include "copy_commands_test.moc"
